#include "support/RecomputeFloor.h"

#include "catalogue/SqlShape.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{

struct CRun
{
    sqlite3_stmt* statement;
    std::vector<long long> values;
};

// Keeps the compiler from dropping a read whose value nobody uses.
void Use(const unsigned char* text)
{
    asm volatile("" : : "r"(text) : "memory");
}

} // namespace

bool CRecomputeFloor::Run(const char* catalogue)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(catalogue, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    std::map<std::string, sqlite3_stmt*> prepared;
    std::vector<CRun> runs;
    runs.reserve(m_texts.size());
    for (const std::string& sql : m_texts)
    {
        std::string shape;
        CRun run{nullptr, {}};
        if (!SqlShape(sql, shape, run.values))
            shape = sql; // begin, commit
        sqlite3_stmt*& statement = prepared[shape];
        if (!statement &&
            sqlite3_prepare_v2(db, shape.c_str(), static_cast<int>(shape.size()), &statement, nullptr) != SQLITE_OK)
            ok = false;
        run.statement = statement;
        runs.push_back(std::move(run));
    }
    for (const CRun& run : runs)
    {
        if (!run.statement)
            continue;
        for (size_t i = 0; i < run.values.size(); ++i)
            sqlite3_bind_int64(run.statement, static_cast<int>(i + 1), run.values[i]);
        while (sqlite3_step(run.statement) == SQLITE_ROW)
        {
            const int columns = sqlite3_column_count(run.statement);
            for (int i = 0; i < columns; ++i)
                Use(sqlite3_column_text(run.statement, i));
        }
        sqlite3_reset(run.statement);
    }
    m_shapes = prepared.size();
    for (auto& [shape, statement] : prepared)
        sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

namespace
{

const char kChanged[] = "-- entry";

std::vector<int> Fields(const CSerramento& entry)
{
    std::vector<int> values;
    for (const SerramentoField& field : kSerramentoFields)
        if (field.integer)
            values.push_back(entry.*field.integer);
        else if (field.flag)
            values.push_back(entry.*field.flag ? 1 : 0);
    return values;
}

void SetFields(CSerramento& entry, const std::vector<int>& values)
{
    size_t i = 0;
    for (const SerramentoField& field : kSerramentoFields)
        if (i < values.size() && field.integer)
            entry.*field.integer = values[i++];
        else if (i < values.size() && field.flag)
            entry.*field.flag = values[i++] != 0;
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : line)
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

} // namespace

void CRecomputeCapture::Changes(const CCommessa& before, const CCommessa& after)
{
    changed.clear();
    for (size_t i = 0; i < before.Serramenti.size() && i < after.Serramenti.size(); ++i)
    {
        const CSerramento& now = after.Serramenti[i];
        if (Fields(now) != Fields(before.Serramenti[i]) || now.Articoli != before.Serramenti[i].Articoli)
            changed.emplace_back(i, now);
    }
}

void CRecomputeCapture::Apply(CCommessa& order) const
{
    for (const auto& [entry, now] : changed)
    {
        if (entry >= order.Serramenti.size())
            continue;
        SetFields(order.Serramenti[entry], Fields(now));
        order.Serramenti[entry].Articoli = now.Articoli;
    }
}

bool SaveCapture(const std::string& path, const CRecomputeCapture& capture)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& [entry, now] : capture.changed)
    {
        out << kChanged << ' ' << entry << ' ' << now.Articoli.size() << ':';
        for (const int value : Fields(now))
            out << ' ' << value;
        out << '\n';
        for (const CArticolo& a : now.Articoli)
            out << a.Codice.Utf8() << '\t' << a.DescrLunga.Utf8() << '\t' << a.DescrCorta.Utf8() << '\t' << a.NPezzi
                << '\t' << a.Finitura.Utf8() << '\t' << a.Quantita << '\n';
    }
    for (const std::string& sql : capture.statements)
        out << sql << '\n';
    return static_cast<bool>(out.flush());
}

bool LoadCapture(const std::string& path, CRecomputeCapture& capture)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    capture = CRecomputeCapture();
    std::string line;
    while (std::getline(in, line))
    {
        if (line.rfind(kChanged, 0) != 0)
        {
            capture.statements.push_back(line);
            continue;
        }
        std::istringstream values(line.substr(sizeof kChanged - 1));
        size_t entry = 0;
        size_t lines = 0;
        char colon = 0;
        values >> entry >> lines >> colon;
        std::vector<int> fields;
        for (int value; values >> value;)
            fields.push_back(value);
        CSerramento now;
        SetFields(now, fields);
        for (size_t i = 0; i < lines && std::getline(in, line); ++i)
        {
            const std::vector<std::string> cells = Split(line, '\t');
            if (cells.size() != 6)
                return false;
            now.Articoli.emplace_back(CTesto::FromUtf8(cells[0]), CTesto::FromUtf8(cells[1]),
                                      CTesto::FromUtf8(cells[2]), std::atoi(cells[3].c_str()),
                                      CTesto::FromUtf8(cells[4]), std::atoi(cells[5].c_str()));
        }
        capture.changed.emplace_back(entry, std::move(now));
    }
    return true;
}
