// The undo history on the 2,000-entry order: 100 duplicates recorded, what the history holds
// for them beside the order itself (it must stay under 10 MB), and the time to record and to
// undo them.

#include "job/Commessa.h"
#include "job/StoriaCommessa.h"
#include "mainframe/MainFrameFlows.h"
#include "support/LargeOrder.h"
#include "support/LiveBytes.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kPassi = 100;

void Duplica(CStoriaCommessa& storia, CCommessa& commessa, int i)
{
    CRegistraPasso passo(storia, commessa, wxS("Duplica serramento"));
    passo.Messi(DuplicaSerramenti(commessa, {static_cast<size_t>(i * 17) % commessa.GetCount()}));
}

void BM_UndoHistoryOfDuplicates(benchmark::State& state)
{
    double tenuti = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CCommessa commessa(LargeOrder());
        CStoriaCommessa storia;
        state.ResumeTiming();
        for (int i = 0; i < kPassi; ++i)
            Duplica(storia, commessa, i);
        state.PauseTiming();
        {
            // What the history lets go of is all it held.
            const CLiveBytesProbe probe;
            storia.Svuota();
            tenuti = static_cast<double>(-probe.Live());
        }
        state.ResumeTiming();
    }
    state.counters["history_MB"] = tenuti / (1024.0 * 1024.0);
    state.counters["steps"] = kPassi;
}
BENCHMARK(BM_UndoHistoryOfDuplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoHundredDuplicates(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        CCommessa commessa(LargeOrder());
        CStoriaCommessa storia;
        for (int i = 0; i < kPassi; ++i)
            Duplica(storia, commessa, i);
        state.ResumeTiming();
        while (storia.Annulla(commessa))
        {
        }
    }
}
BENCHMARK(BM_UndoHundredDuplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
