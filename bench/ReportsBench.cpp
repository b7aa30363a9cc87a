// The reports on a large order: 2,000 window entries whose parts lists the demo catalogue
// computes. tools/bench-reports.sh compares km4 export with km4 show on the same file.

#include "job/Commessa.h"
#include "reports/CsvExport.h"
#include "reports/PdfOfficina.h"
#include "reports/PdfOrdine.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"

#include "support/BenchReporter.h"
#include "support/LargeOrder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// Customer and description come from the shared order, the rest are fixed sample values; the
// company text spans two lines.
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

// Attaches the size of the workload to a result. It walks and regroups the order itself, so the
// benchmarks call it after their timed loop, where this costs no measured time.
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

// HtmlOfficina reads the order directly, so no grouping is timed; the heading is built before the
// loop to stay out of the measurement.
void BM_ReportHtmlOfficina(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        wxString html = HtmlOfficina(intestazione, LargeOrder());
        // Keeps the compiler from dropping work whose result is otherwise unused.
        benchmark::DoNotOptimize(html);
    }
    Counters(state);
}

void BM_ReportHtmlOrdine(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        // Declared inside the loop so that each round starts from empty totals and pays for
        // filling them.
        TotaliArticoli totali;
        RaggruppaArticoli(LargeOrder(), totali);
        wxString html = HtmlOrdine(intestazione, totali);
        benchmark::DoNotOptimize(html);
    }
    Counters(state);
}

// Groups as BM_ReportHtmlOrdine does but needs no heading, so the two times set the output formats
// side by side.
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
        // The image folder is joined to KM4_PROGRAM_DIR by literal concatenation, so that macro
        // must expand to a string literal.
        if (!PdfOrdine(intestazione, totali, wxS(KM4_PROGRAM_DIR "/images"), bytes))
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(bytes);
    }
    Counters(state);
}

// The PDF counterpart of BM_ReportHtmlOfficina, with the same heading and order and again no
// totals.
void BM_ReportPdfOfficina(benchmark::State& state)
{
    const IntestazioneStampa intestazione = Intestazione();
    for (auto _ : state)
    {
        std::string bytes;
        if (!PdfOfficina(intestazione, LargeOrder(), wxS(KM4_PROGRAM_DIR "/images"), bytes))
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(bytes);
    }
    Counters(state);
}

} // namespace

// CPU time covers the whole process, so work on other threads would count too; real time decides
// how many iterations run.
BENCHMARK(BM_ReportHtmlOfficina)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportHtmlOrdine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportCsv)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportPdfOfficina)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
