// "Verifica commessa" on the large order of 2,000 windows: the work the program runs behind its
// progress window, every window's confirmation checks and its stored list beside the one the
// catalogue gives today, then the status column's results. tools/bench-orderlist.sh sets it
// beside `km4 check` of the same order.

#include "entry/RicalcoloCommessa.h"
#include "mainframe/ColonneSerramenti.h"
#include "support/LargeOrder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{

void BM_VerificaCommessa(benchmark::State& state)
{
    const CCommessa& order = LargeOrder();
    wxSQLite3Database db;
    db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
    CBenchReporter reporter;
    const EntryContext context{db, reporter, 1, false, order.Estrusore, order.Profilo};
    size_t checked = 0;
    size_t refused = 0;
    size_t errors = 0;
    for (auto _ : state)
    {
        const RicalcoloCommessa ricalcolo = RicalcolaCommessa(order, context);
        std::vector<EsitoVerifica> esiti;
        EsitiDaRicalcolo(ricalcolo, order.GetCount(), esiti);
        checked = ricalcolo.serramenti.size();
        errors = ricalcolo.errori.size();
        refused = static_cast<size_t>(std::count_if(
            esiti.begin(), esiti.end(), [](const EsitoVerifica& e) { return e.stato == EsitoVerifica::Rifiutato; }));
    }
    db.Close();
    if (checked != order.GetCount() || errors > 0 || reporter.errors)
        state.SkipWithError("not every window was checked");
    state.counters["windows"] = static_cast<double>(checked);
    state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_VerificaCommessa)->Unit(benchmark::kMillisecond);

} // namespace
