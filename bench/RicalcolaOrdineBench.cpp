// The recompute of the whole 2,000-window order, job file in and out, against its floor: the
// same statements, captured from the recompute itself, prepared once through SQLite's C API and
// run with each window's values bound, between the same load and save of the job file.

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"

#include "support/BenchReporter.h"
#include "support/LargeOrder.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/wxsqlite3.h>
// After wxSQLite3, whose own names the C API's macros would otherwise replace.
#include <sqlite3.h>

#include <map>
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

struct CRun
{
    sqlite3_stmt* statement;
    std::vector<long long> values;
};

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

void BM_RicalcolaOrdineFloor(benchmark::State& state)
{
    // The statements of one whole recompute, in order, with their values.
    std::vector<std::string> texts;
    {
        CBenchReporter reporter;
        CTracedDatabase db;
        OpenCatalogueFile(db, wxS(KM4_DEMO_CATALOGUE));
        CCommessa order;
        order.Load(JobFiles().in, reporter);
        sqlite3_trace_v2(db.Handle(), SQLITE_TRACE_STMT, CaptureStatement, &texts);
        wxString version;
        CheckCatalogue(db, version, reporter);
        Recompute(db, order, reporter);
        sqlite3_trace_v2(db.Handle(), 0, nullptr, nullptr);
    }
    std::map<std::string, sqlite3_stmt*> prepared;
    std::vector<CRun> runs;
    CBenchReporter reporter;
    for (auto _ : state)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(KM4_DEMO_CATALOGUE, &db, SQLITE_OPEN_READONLY, nullptr);
        prepared.clear();
        runs.clear();
        for (const std::string& sql : texts)
        {
            std::string shape;
            CRun run{nullptr, {}};
            if (!SqlShape(sql, shape, run.values))
                shape = sql; // begin, commit
            sqlite3_stmt*& statement = prepared[shape];
            if (!statement)
                sqlite3_prepare_v2(db, shape.c_str(), static_cast<int>(shape.size()), &statement, nullptr);
            run.statement = statement;
            runs.push_back(std::move(run));
        }
        CCommessa order;
        order.Load(JobFiles().in, reporter);
        for (const CRun& run : runs)
        {
            for (size_t i = 0; i < run.values.size(); ++i)
                sqlite3_bind_int64(run.statement, static_cast<int>(i + 1), run.values[i]);
            while (sqlite3_step(run.statement) == SQLITE_ROW)
            {
                const int columns = sqlite3_column_count(run.statement);
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(run.statement, i));
            }
            sqlite3_reset(run.statement);
        }
        order.Save(JobFiles().out, reporter);
        for (auto& [shape, statement] : prepared)
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    state.counters["statements"] = static_cast<double>(runs.size());
    state.counters["shapes"] = static_cast<double>(prepared.size());
}

} // namespace

BENCHMARK(BM_RicalcolaOrdine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RicalcolaOrdineFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
