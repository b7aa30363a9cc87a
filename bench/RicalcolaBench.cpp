// The recompute of a window entry's parts list on the shipped catalogue, against a floor: the
// same SQL texts, captured from the recompute itself, run back to back through SQLite's C API.

#include "catalogue/PartsList.h"

#include "support/BenchReporter.h"
#include "support/BenchWindows.h"

#include <benchmark/benchmark.h>

#include <wx/wxsqlite3.h>
// After wxSQLite3, whose own names the C API's macros would otherwise replace.
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

PartsListSelections Selections(const CSerramento& e)
{
    PartsListSelections s;
    s.hingeTypeCode = e.TipoCerniera;
    s.hingeFinish = wxS("F1");
    s.handleCodeId = e.CodiceComandoID;
    s.handleFinish = wxS("F1");
    return s;
}

// The connection, with its SQLite handle in reach so that the statements can be traced.
class CTracedDatabase : public wxSQLite3Database
{
public:
    using wxSQLite3Database::GetDatabaseHandle;
};

struct CBenchCatalogue
{
    CBenchCatalogue() { db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY); }
    CTracedDatabase db;
    CBenchReporter reporter;
    PartsListContext Context() { return PartsListContext{db, 1, false, reporter}; }
};

int CaptureStatement(unsigned, void* context, void* statement, void*)
{
    auto* texts = static_cast<std::vector<std::string>*>(context);
    texts->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
}

// The SQL texts one recompute runs, in order; without its read transaction when asked.
std::vector<std::string> CapturedTexts(int tipoComando, bool withTransaction = true)
{
    CBenchCatalogue cat;
    std::vector<std::string> texts;
    auto* handle = static_cast<sqlite3*>(cat.db.GetDatabaseHandle());
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, CaptureStatement, &texts);
    const CSerramento e = DoubleWindow(tipoComando);
    CalcolaArticoli(cat.Context(), e, Selections(e));
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    if (!withTransaction)
        std::erase_if(texts,
                      [](const std::string& sql) { return sql.starts_with("begin") || sql.starts_with("commit"); });
    return texts;
}

void BM_CalcolaArticoli(benchmark::State& state)
{
    const int tipoComando = static_cast<int>(state.range(0));
    CBenchCatalogue cat;
    const CSerramento e = DoubleWindow(tipoComando);
    const PartsListSelections s = Selections(e);
    size_t lines = 0;
    for (auto _ : state)
    {
        std::vector<CArticolo> list = CalcolaArticoli(cat.Context(), e, s);
        lines = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["queries"] = static_cast<double>(CapturedTexts(tipoComando).size());
    if (cat.reporter.errors != 0)
        state.SkipWithError("the recompute reported errors");
}

// range(1) 0: the texts without the read transaction, each query on its own lock.
void BM_SqlFloor(benchmark::State& state)
{
    const std::vector<std::string> texts = CapturedTexts(static_cast<int>(state.range(0)), state.range(1) != 0);
    sqlite3* db = nullptr;
    sqlite3_open_v2(KM4_DEMO_CATALOGUE, &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state)
    {
        for (const std::string& sql : texts)
        {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                const int columns = sqlite3_column_count(statement);
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    state.counters["queries"] = static_cast<double>(texts.size());
}

// How much of the floor is preparing: the same statements prepared once and only reset.
void BM_SqlPreparedOnce(benchmark::State& state)
{
    const std::vector<std::string> texts = CapturedTexts(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(KM4_DEMO_CATALOGUE, &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<sqlite3_stmt*> statements;
    for (const std::string& sql : texts)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
        statements.push_back(statement);
    }
    for (auto _ : state)
    {
        for (sqlite3_stmt* statement : statements)
        {
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                const int columns = sqlite3_column_count(statement);
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
            }
            sqlite3_reset(statement);
        }
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

} // namespace

// 1: lever handle (with its accessory), 0: espagnolette handle.
BENCHMARK(BM_CalcolaArticoli)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlFloor)->ArgsProduct({{1, 0}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlPreparedOnce)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
