// Saving and loading a large job order: 2,000 window entries of 30 parts-list lines each; and
// reading hostile files of 10 MB. The floor to compare with is `xmllint --noout` on the same
// files (tools/bench-jobfile.sh).

#include "job/Commessa.h"

#include "base/Reporter.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

class CBenchReporter : public IReporter
{
public:
    void ShowInfo(const wxString&) override {}
    void ShowError(const wxString& text) override { std::fprintf(stderr, "%s\n", text.utf8_str().data()); }
    bool AskYesNo(const wxString&) override { return false; }
};

CCommessa LargeOrder()
{
    CCommessa c;
    c.Cliente = wxString::FromUTF8("Serramenti Rossi & Figli s.r.l.");
    c.Descrizione = wxString::FromUTF8("Palazzina B, via dell'Università 12\nconsegna in cantiere");
    c.Estrusore = 3;
    c.Profilo = 12;
    for (int i = 0; i < 2000; ++i)
    {
        CSerramento s;
        s.Nome = wxString::Format(wxS("Finestra %d, piano %d"), i, i / 40);
        s.Quantita = 1 + i % 4;
        s.LarghezzaAnta = 600 + i % 700;
        s.AltezzaAnta = 900 + i % 1300;
        s.SpessoreVetro = 24;
        s.Tipologia = i % 2;
        s.LarghezzaAntaAffiancata = s.Tipologia ? 550 : 0;
        s.TipoCerniera = 1 + i % 6;
        s.FinituraCernieraID = 12;
        s.CodiceComandoID = 1118;
        s.FinituraComandoID = 3;
        s.Kit6PuntiChiusura = i % 3 == 0;
        s.NRostriAntiEffrazione = i % 5;
        for (int j = 0; j < 30; ++j)
        {
            s.Articoli.emplace_back(wxString::Format(wxS("47%02d.%c"), j, 'A' + j % 26),
                                    wxString::FromUTF8("Cerniera angolare per anta a ribalta, copertura in tinta"),
                                    wxString::FromUTF8("Cerniera angolare"), 5 + j % 20,
                                    wxString::FromUTF8("Argento anodizzato"), 1 + j % 3);
        }
        c.Append(s);
    }
    return c;
}

// The file of the benchmarks: KM4_BENCH_JOBFILE names it and keeps it for the floor's
// measurement; otherwise it lives in the temporary folder for the run only.
class CBenchFile
{
public:
    CBenchFile()
    {
        if (const char* kept = std::getenv("KM4_BENCH_JOBFILE"))
            m_path = wxString::FromUTF8(kept);
        else
        {
            m_path = wxFileName::CreateTempFileName(wxS("km4bench"));
            m_temporary = true;
        }
    }
    ~CBenchFile()
    {
        if (m_temporary)
            wxRemoveFile(m_path);
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
    bool m_temporary = false;
};

const CBenchFile& BenchFile()
{
    static const CBenchFile file;
    return file;
}

void BM_JobFileSave(benchmark::State& state)
{
    CCommessa order = LargeOrder();
    CBenchReporter reporter;
    for (auto _ : state)
    {
        if (!order.Save(BenchFile().Path(), reporter))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wxFileName::GetSize(BenchFile().Path()).GetValue()));
}

void BM_JobFileLoad(benchmark::State& state)
{
    CBenchReporter reporter;
    {
        CCommessa order = LargeOrder();
        if (!order.Save(BenchFile().Path(), reporter))
            state.SkipWithError("save failed");
    }
    for (auto _ : state)
    {
        CCommessa order;
        if (!order.Load(BenchFile().Path(), reporter) || order.GetCount() != 2000)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(order);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wxFileName::GetSize(BenchFile().Path()).GetValue()));
}

// About 10 MB of many small elements, or of line breaks inside one text; either in the plain
// form the fast parser reads, or behind a document type that defines an entity, which leaves it
// to the XML library.
std::string HostileText(bool lineBreaks, bool library)
{
    constexpr size_t kSize = 10 * 1000 * 1000;
    std::string xml = library ? "<!DOCTYPE km4_root [<!ENTITY e \"v\">]>" : "";
    xml += "<km4_root>";
    if (lineBreaks)
    {
        xml += "<Cliente>";
        xml.append(kSize - xml.size(), '\n');
        xml += "x</Cliente>";
    }
    else
    {
        xml.reserve(kSize + 16);
        while (xml.size() < kSize)
            xml += "<a/>";
    }
    return xml + "</km4_root>\n";
}

// The files live in KM4_BENCH_HOSTILE_DIR when it is set, so that the floor can be measured on
// them; otherwise in the temporary folder for the run only.
wxString HostileFile(bool lineBreaks, bool library)
{
    const char* kept = std::getenv("KM4_BENCH_HOSTILE_DIR");
    const wxString dir = kept ? wxString::FromUTF8(kept) : wxFileName::GetTempDir();
    const wxString path = dir + wxFILE_SEP_PATH + (lineBreaks ? wxS("breaks") : wxS("elements")) +
                          (library ? wxS("-library") : wxS("")) + (kept ? wxS(".km4") : wxS("-km4bench.km4"));
    if (!wxFileName::FileExists(path))
    {
        std::ofstream out(path.utf8_string(), std::ios::binary);
        out << HostileText(lineBreaks, library);
    }
    return path;
}

// Peak memory of the whole process: meaningful when the benchmark runs alone.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_JobFileLoadHostile(benchmark::State& state)
{
    const bool lineBreaks = state.range(0) != 0;
    const bool library = state.range(1) != 0;
    const wxString path = HostileFile(lineBreaks, library);
    const auto bytes = static_cast<int64_t>(wxFileName::GetSize(path).GetValue());
    CBenchReporter reporter;
    for (auto _ : state)
    {
        CCommessa order;
        if (!order.Load(path, reporter))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(order);
    }
    if (!std::getenv("KM4_BENCH_HOSTILE_DIR"))
        wxRemoveFile(path);
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetBytesProcessed(state.iterations() * bytes);
}

} // namespace

BENCHMARK(BM_JobFileSave)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_JobFileLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_JobFileLoadHostile)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"breaks", "library"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
