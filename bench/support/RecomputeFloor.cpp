/*
 * Replays the catalogue reads of one recompute through SQLite's C API, and keeps what the replay
 * needs in a text file. FromTexts splits statement texts into distinct shapes and an ordered list
 * of runs that point to them by index; Run prepares the shapes and executes the runs in that
 * order. Changes and Apply carry the altered entries from one order to another. SaveCapture and
 * LoadCapture must agree on the line layout, and they share Fields and SetFields, which depend on
 * walking kSerramentoFields in the same order.
 */
#include "support/RecomputeFloor.h"

#include "catalogue/SqlShape.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"

#include <sqlite3.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

namespace
{

// Keeps the compiler from dropping a read whose value nobody uses.
void Use(const unsigned char* text)
{
    // The asm emits no instruction, but it takes the pointer as input and declares memory touched,
    // so the compiler must assume the text is used.
    asm volatile("" : : "r"(text) : "memory");
}

} // namespace

// Texts that differ only in their numbers end up as one shape with several runs. Texts of shapes
// A, B, A give shapes {A, B} and runs with shape 0, 1, 0.
CFloorStatements CFloorStatements::FromTexts(const std::vector<std::string>& texts)
{
    CFloorStatements statements;
    std::map<std::string, size_t> places;
    for (const std::string& sql : texts)
    {
        std::string shape;
        CRun run{0, {}};
        if (!SqlShape(sql, shape, run.values))
            shape = sql;
        // emplace leaves an existing entry alone, so a repeated shape returns its earlier index. A
        // new one gets the current size, which is the place push_back gives it next.
        const auto [found, added] = places.emplace(shape, statements.shapes.size());
        if (added)
            statements.shapes.push_back(shape);
        run.shape = found->second;
        statements.runs.push_back(std::move(run));
    }
    return statements;
}

bool CRecomputeFloor::Run(const char* catalogue)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(catalogue, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    // Slot i belongs to shape i and starts null, so run.shape indexes both vectors.
    std::vector<sqlite3_stmt*> prepared(m_statements.shapes.size(), nullptr);
    for (size_t i = 0; i < prepared.size(); ++i)
    {
        const std::string& shape = m_statements.shapes[i];
        // A failed prepare leaves its slot null and turns the result false, but the other shapes
        // are still prepared and run.
        if (sqlite3_prepare_v2(db, shape.c_str(), static_cast<int>(shape.size()), &prepared[i], nullptr) != SQLITE_OK)
            ok = false;
    }
    for (const CFloorStatements::CRun& run : m_statements.runs)
    {
        sqlite3_stmt* statement = prepared[run.shape];
        if (!statement)
            continue;
        // SQLite numbers parameters from 1, so values[0] is bound to parameter 1.
        for (size_t i = 0; i < run.values.size(); ++i)
            sqlite3_bind_int64(statement, static_cast<int>(i + 1), run.values[i]);
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            const int columns = sqlite3_column_count(statement);
            // Asking for text makes SQLite convert numeric columns too, so the replay also pays
            // for that conversion.
            for (int i = 0; i < columns; ++i)
                Use(sqlite3_column_text(statement, i));
        }
        // A statement that has been stepped must be reset before it accepts new bindings; the next
        // run of this shape relies on it.
        sqlite3_reset(statement);
    }
    // Statements go before the connection, since sqlite3_close refuses while any remain.
    // Finalizing a null slot does nothing.
    for (sqlite3_stmt* statement : prepared)
        sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

namespace
{

// Both markers start with a dash, while a run line starts with its shape index, so LoadCapture can
// tell the three kinds of line apart by their beginning.
const char kChanged[] = "-- entry";
const char kShape[] = "-- shape";

// Flattens an entry to one number per table row, flags as 0 or 1, in table order. Rows that are
// neither an integer nor a flag are left out.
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

// The inverse of Fields: the index moves on only when a value is used. With rows integer, flag,
// integer and the values 900 1, the first becomes 900, the flag true, and the third keeps what it
// had.
void SetFields(CSerramento& entry, const std::vector<int>& values)
{
    size_t i = 0;
    for (const SerramentoField& field : kSerramentoFields)
        if (i < values.size() && field.integer)
            entry.*field.integer = values[i++];
        else if (i < values.size() && field.flag)
            entry.*field.flag = values[i++] != 0;
}

} // namespace

void CRecomputeCapture::Changes(const CCommessa& before, const CCommessa& after)
{
    changed.clear();
    // Entries are paired by position, and only positions present in both orders are compared.
    for (size_t i = 0; i < before.Serramenti.size() && i < after.Serramenti.size(); ++i)
    {
        const CSerramento& now = after.Serramenti[i];
        if (Fields(now) != Fields(before.Serramenti[i]) || now.Articoli != before.Serramenti[i].Articoli)
            changed.emplace_back(i, now);
    }
}

// Writes only the fields in the table and the parts list, so whatever else an entry holds stays as
// the order had it.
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
        // For example "-- entry 3 2: 900 1" says that entry 3 has two article lines following, and
        // that its fields are 900 and 1.
        out << kChanged << ' ' << entry << ' ' << now.Articoli.size() << ':';
        for (const int value : Fields(now))
            out << ' ' << value;
        out << '\n';
        for (const CArticolo& a : now.Articoli)
            out << a.Codice.Utf8() << '\t' << a.DescrLunga.Utf8() << '\t' << a.DescrCorta.Utf8() << '\t' << a.NPezzi
                << '\t' << a.Finitura.Utf8() << '\t' << a.Quantita << '\n';
    }
    // Shapes must come before the runs, because LoadCapture rejects a run whose shape it has not
    // read yet.
    for (const std::string& shape : capture.statements.shapes)
        out << kShape << '\t' << shape << '\n';
    for (const CFloorStatements::CRun& run : capture.statements.runs)
    {
        // A line "0 12 5" is a run of shape 0 with 12 and 5 bound.
        out << run.shape;
        for (const long long value : run.values)
            out << ' ' << value;
        out << '\n';
    }
    // Flushing first brings out write errors still held in the buffer; an earlier failure, even of
    // the opening, stays set in the stream and gives false too.
    return static_cast<bool>(out.flush());
}

bool LoadCapture(const std::string& path, CRecomputeCapture& capture)
{
    // Read whole and taken apart in place: the floor process pays for this reading, which the
    // recompute does not do.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts from an empty capture. A malformed line met later returns false with the part read so
    // far still in it.
    capture = CRecomputeCapture();
    // The views below point into text, which must therefore outlive the parsing; whatever is kept
    // is copied out.
    std::string_view rest(text);
    const auto nextLine = [&rest](std::string_view& line)
    {
        if (rest.empty())
            return false;
        const size_t end = rest.find('\n');
        line = rest.substr(0, end);
        // A last line without a line break is still returned, and the rest becomes empty.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return true;
    };
    // The whole numbers of a line, separated by spaces, ':' or tabs, from `at`.
    const auto numbers = [](std::string_view line, std::vector<long long>& values)
    {
        const char* at = line.data();
        const char* const end = line.data() + line.size();
        while (at < end)
        {
            if (*at == ' ' || *at == ':' || *at == '\t')
            {
                ++at;
                continue;
            }
            long long value = 0;
            const std::from_chars_result read = std::from_chars(at, end, value);
            // Any other character, or a number too large for long long, fails the whole line:
            // "12x" reads 12 and then stops at x.
            if (read.ec != std::errc())
                return false;
            values.push_back(value);
            at = read.ptr;
        }
        return true;
    };
    std::string_view line;
    std::vector<long long> values;
    while (nextLine(line))
    {
        if (line.substr(0, sizeof kShape - 1) == kShape)
        {
            // sizeof counts the terminating nul, so this offset skips the marker and the tab after
            // it.
            capture.statements.shapes.emplace_back(line.substr(sizeof kShape));
            continue;
        }
        values.clear();
        if (line.substr(0, sizeof kChanged - 1) != kChanged)
        {
            // The cast makes a negative index huge, so one comparison refuses both negative and
            // too large ones.
            if (!numbers(line, values) || values.empty() ||
                static_cast<size_t>(values[0]) >= capture.statements.shapes.size())
                return false;
            capture.statements.runs.push_back(
                {static_cast<size_t>(values[0]), std::vector<long long>(values.begin() + 1, values.end())});
            continue;
        }
        // "-- entry N LINES: fields"
        if (!numbers(line.substr(sizeof kChanged - 1), values) || values.size() < 2)
            return false;
        CSerramento now;
        SetFields(now, std::vector<int>(values.begin() + 2, values.end()));
        const size_t lines = static_cast<size_t>(values[1]);
        // The count from the entry line decides how many lines are articles, so their text is
        // never tested for a marker.
        for (size_t i = 0; i < lines && nextLine(line); ++i)
        {
            std::string_view cells[6];
            size_t count = 0;
            // Cuts the line at its tabs and keeps empty cells; count ends as the number of cells
            // found, so "A", tab, "B" gives 2 and is refused below.
            for (size_t from = 0; count < 6; ++count)
            {
                const size_t tab = line.find('\t', from);
                cells[count] = line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
                if (tab == std::string_view::npos)
                {
                    ++count;
                    break;
                }
                from = tab + 1;
            }
            int pieces = 0;
            int quantity = 0;
            if (count != 6 ||
                std::from_chars(cells[3].data(), cells[3].data() + cells[3].size(), pieces).ec != std::errc() ||
                std::from_chars(cells[5].data(), cells[5].data() + cells[5].size(), quantity).ec != std::errc())
                return false;
            // The cells follow the order SaveCapture writes: code, long description, short
            // description, pieces, finish, quantity.
            now.Articoli.emplace_back(CTesto::FromUtf8(cells[0]), CTesto::FromUtf8(cells[1]),
                                      CTesto::FromUtf8(cells[2]), pieces, CTesto::FromUtf8(cells[4]), quantity);
        }
        capture.changed.emplace_back(static_cast<size_t>(values[0]), std::move(now));
    }
    return true;
}
