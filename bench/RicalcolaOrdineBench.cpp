// The recompute of the whole 2,000-window order, job file in and out, against its floor
// (support/RecomputeFloor.h): the same statements, captured from the recompute itself, prepared
// once through SQLite's C API and run with each window's values bound, between the same load and
// save of the job file.

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"

#include "support/BenchReporter.h"
#include "support/LargeOrder.h"
#include "support/RecomputeFloor.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/wxsqlite3.h>
// After wxSQLite3, whose own names the C API's macros would otherwise replace.
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

struct CJobFiles
{
    wxString in;
    wxString out;
};

const CJobFiles& JobFiles()
{
    static const CJobFiles files = []
    {
        CJobFiles f;
        f.in = wxFileName::CreateTempFileName(wxS("km4-order"));
        f.out = f.in + wxS(".out");
        CBenchReporter reporter;
        CCommessa order = LargeOrder();
        order.Save(f.in, reporter);
        return f;
    }();
    return files;
}

// The connection, with its SQLite handle in reach so that the statements can be traced.
class CTracedDatabase : public wxSQLite3Database
{
public:
    sqlite3* Handle() { return static_cast<sqlite3*>(GetDatabaseHandle()); }
};

RicalcoloCommessa Recompute(wxSQLite3Database& db, const CCommessa& order, IReporter& reporter)
{
    const EntryContext context{db, reporter, 1, false, order.Estrusore, order.Profilo};
    return RicalcolaCommessa(order, context);
}

// As km4 recompute does it: the catalogue opened and checked, the order read, recomputed and
// written.
void BM_RicalcolaOrdine(benchmark::State& state)
{
    CBenchReporter reporter;
    JobFiles();
    for (auto _ : state)
    {
        wxSQLite3Database db;
        wxString version;
        OpenCatalogue(db, wxS(KM4_DEMO_CATALOGUE), version, reporter);
        CCommessa order;
        order.Load(JobFiles().in, reporter);
        const RicalcoloCommessa ricalcolo = Recompute(db, order, reporter);
        ApplicaRicalcolo(order, ricalcolo, true);
        order.Save(JobFiles().out, reporter);
        CloseCatalogue(db);
    }
    if (reporter.errors != 0)
        state.SkipWithError("the recompute reported errors");
}

int CaptureStatement(unsigned, void* context, void* statement, void*)
{
    auto* texts = static_cast<std::vector<std::string>*>(context);
    if (char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement)))
    {
        texts->push_back(sql);
        sqlite3_free(sql);
    }
    return 0;
}

// The statements of one whole recompute, in order, with their values, and what it changed of
// the order; the order as the recompute writes it goes to `written`. With
// KM4_BENCH_RECOMPUTE_CAPTURE=FILE also saved there, for the whole-process floor
// (km4_recompute_floor).
CRecomputeCapture CaptureRecompute(const wxString& written)
{
    CRecomputeCapture capture;
    CBenchReporter reporter;
    CTracedDatabase db;
    OpenCatalogueFile(db, wxS(KM4_DEMO_CATALOGUE));
    CCommessa order;
    order.Load(JobFiles().in, reporter);
    std::vector<std::string> texts;
    sqlite3_trace_v2(db.Handle(), SQLITE_TRACE_STMT, CaptureStatement, &texts);
    wxString version;
    CheckCatalogue(db, version, reporter);
    const RicalcoloCommessa ricalcolo = Recompute(db, order, reporter);
    sqlite3_trace_v2(db.Handle(), 0, nullptr, nullptr);
    capture.statements = CFloorStatements::FromTexts(texts);
    const CCommessa before = order;
    ApplicaRicalcolo(order, ricalcolo, true);
    capture.Changes(before, order);
    order.Save(written, reporter);
    if (const char* file = std::getenv("KM4_BENCH_RECOMPUTE_CAPTURE"))
        SaveCapture(file, capture);
    return capture;
}

std::string FileBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_RicalcolaOrdineFloor(benchmark::State& state)
{
    const wxString recomputed = JobFiles().out + wxS(".recomputed");
    const CRecomputeCapture capture = CaptureRecompute(recomputed);
    CRecomputeFloor floor(capture.statements);
    CBenchReporter reporter;
    // What the recompute writes, made beforehand: the floor reads and writes, computing nothing.
    CCommessa result;
    result.Load(JobFiles().in, reporter);
    capture.Apply(result);
    for (auto _ : state)
    {
        CCommessa order;
        order.Load(JobFiles().in, reporter);
        if (!floor.Run(KM4_DEMO_CATALOGUE))
            state.SkipWithError("a statement of the recompute did not run");
        result.Save(JobFiles().out, reporter);
    }
    // The floor writes what the recompute writes, or it is no floor of it.
    if (FileBytes(JobFiles().out) != FileBytes(recomputed))
        state.SkipWithError("the floor wrote another order than the recompute");
    wxRemoveFile(recomputed);
    state.counters["statements"] = static_cast<double>(floor.Statements());
    state.counters["shapes"] = static_cast<double>(floor.Shapes());
}

} // namespace

BENCHMARK(BM_RicalcolaOrdine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RicalcolaOrdineFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
