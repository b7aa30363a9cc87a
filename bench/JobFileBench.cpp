// Saving and loading a large job order: 2,000 window entries of 30 parts-list lines each. The
// floor to compare with is `xmllint --noout` on the same file (tools/bench-jobfile.sh).

#include "job/Commessa.h"

#include "app/Reporter.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>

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

} // namespace

BENCHMARK(BM_JobFileSave)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_JobFileLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
