// The reports on a large order: 2,000 window entries whose parts lists the demo catalogue
// computes. tools/bench-reports.sh compares km4 export with km4 show on the same file.

#include "catalogue/PartsList.h"
#include "job/Commessa.h"
#include "reports/CsvExport.h"
#include "reports/PdfOrdine.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"

#include "support/BenchReporter.h"

#include <benchmark/benchmark.h>

#include <wx/wxsqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// Single and double windows in many sizes, both handles, both sides, with and without the
// extra kits, so that the totals gather many codes and finishes.
CSerramento Entry(int i)
{
    CSerramento e;
    e.Nome = wxString::Format(wxS("Finestra %d, piano %d"), i, i / 40);
    e.Quantita = 1 + i % 4;
    e.LarghezzaAnta = 450 + (i * 37) % 900;
    e.AltezzaAnta = 800 + (i * 53) % 1800;
    e.SpessoreVetro = 24;
    e.Tipologia = i % 2;
    e.LarghezzaAntaAffiancata = e.Tipologia ? 450 + i % 300 : 0;
    e.Manovra = (i / 2) % 2;
    e.Fulcro = 1;
    e.Apertura = (i / 4) % 2;
    e.TipoCerniera = 1 + i % 3;
    e.FinituraCernieraID = 1;
    e.TipoComando = (i / 8) % 2;
    e.CodiceComandoID = e.TipoComando == 1 ? 1132 : 1118;
    e.FinituraComandoID = 1;
    e.Kit6PuntiChiusura = i % 3 == 0;
    e.Kit8PuntiChiusura = i % 5 == 0 && e.LarghezzaAnta >= 510;
    e.NRostriAntiEffrazione = i % 4;
    e.ChiusuraAntaAffiancata = e.Tipologia && e.LarghezzaAnta >= 430 && e.LarghezzaAnta <= 849 ? i % 2 : 0;
    e.FerrogliereID = e.Tipologia ? 1768 : -1;
    e.PalettoID = e.Tipologia ? 1760 + i % 6 : -1;
    return e;
}

const CCommessa& LargeOrder()
{
    static const CCommessa order = []
    {
        CCommessa c;
        c.Cliente = wxString::FromUTF8("Serramenti Rossi & Figli s.r.l.");
        c.Descrizione = wxString::FromUTF8("Palazzina B, via dell'Università 12\nconsegna in cantiere");
        c.Estrusore = 2;
        c.Profilo = 202;
        wxSQLite3Database db;
        db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
        CBenchReporter reporter;
        const PartsListContext ctx{db, 1, false, reporter};
        const wxString finishes[] = {wxS("Argento"), wxS("Bianco"), wxS("Bronzo")};
        for (int i = 0; i < 2000; ++i)
        {
            CSerramento e = Entry(i);
            PartsListSelections s;
            s.hingeTypeCode = e.TipoCerniera;
            s.hingeFinish = finishes[i % 3];
            s.handleCodeId = e.CodiceComandoID;
            s.handleFinish = finishes[(i / 3) % 3];
            e.Articoli = CalcolaArticoli(ctx, e, s);
            c.Append(e);
        }
        db.Close();
        if (const char* path = std::getenv("KM4_BENCH_REPORTS_JOBFILE"))
            c.Save(wxString::FromUTF8(path), reporter);
        return c;
    }();
    return order;
}

IntestazioneStampa Intestazione()
{
    IntestazioneStampa i;
    i.cliente = LargeOrder().Cliente;
    i.descrizione = LargeOrder().Descrizione;
    i.estrusore = wxS("Ardeca Profili");
    i.profilo = wxS("AR 70 Sormonto");
    i.ragioneSociale = wxS("Serramenti Bianchi\nVia Po 3");
    return i;
}

void Counters(benchmark::State& state)
{
    size_t lines = 0;
    for (const CSerramento& e : LargeOrder().Serramenti)
        lines += e.Articoli.size();
    TotaliArticoli totali;
    RaggruppaArticoli(LargeOrder(), totali);
    state.counters["entries"] = static_cast<double>(LargeOrder().GetCount());
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["articles"] = static_cast<double>(totali.size());
}

void BM_ReportHtmlOfficina(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        wxString html = HtmlOfficina(intestazione, LargeOrder());
        benchmark::DoNotOptimize(html);
    }
    Counters(state);
}

void BM_ReportHtmlOrdine(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        TotaliArticoli totali;
        RaggruppaArticoli(LargeOrder(), totali);
        wxString html = HtmlOrdine(intestazione, totali);
        benchmark::DoNotOptimize(html);
    }
    Counters(state);
}

void BM_ReportCsv(benchmark::State& state)
{
    for (auto _ : state)
    {
        TotaliArticoli totali;
        RaggruppaArticoli(LargeOrder(), totali);
        std::string csv = CsvOrdine(totali);
        benchmark::DoNotOptimize(csv);
    }
    Counters(state);
}

void BM_ReportPdf(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        TotaliArticoli totali;
        RaggruppaArticoli(LargeOrder(), totali);
        std::string bytes;
        if (!PdfOrdine(intestazione, totali, wxS(KM4_PROGRAM_DIR "/images"), bytes))
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(bytes);
    }
    Counters(state);
}

} // namespace

BENCHMARK(BM_ReportHtmlOfficina)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportHtmlOrdine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportCsv)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
