/*
 * Runs catalogue queries, reusing prepared statements while a CReadTransaction is active on the
 * same connection. CatalogueQuery and CatalogueLookup walk the thread's chain of active reads from
 * the innermost out; a match hands the query to that read's CCatalogueStatements, otherwise it is
 * prepared for this run alone. There RunShape finds or prepares the statement for the shape, binds
 * the numbers and runs it, and Lookup also keeps the whole answer. Statements, column places and
 * answers last until the read's destructor, which drops them before it commits.
 */
#include "catalogue/CatalogueQuery.h"

#include "catalogue/ReadTransaction.h"

#include <memory>
#include <unordered_map>

// Copies every value out, so the answer stays valid after the statement is reset or ended.
std::shared_ptr<const CatalogueAnswer> ReadAnswer(wxSQLite3ResultSet rows)
{
    auto answer = std::make_shared<CatalogueAnswer>();
    const int columns = rows.GetColumnCount();
    for (int i = 0; i < columns; ++i)
        answer->columns.push_back(rows.GetColumnName(i));
    while (rows.NextRow())
    {
        std::vector<CatalogueAnswer::Value>& row = answer->rows.emplace_back(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = {rows.GetAsString(i), rows.GetInt(i)};
    }
    return answer;
}

// The statements of one read, by shape. A shape that SQLite would not prepare (a number where
// only a literal may stand) is remembered as such and its queries run as written.
class CCatalogueStatements
{
public:
    // Past this many shapes a new one runs as written, while those already kept are still reused.
    // Shapes that failed to prepare count too.
    static constexpr size_t kMaxShapes = 256;

    wxSQLite3ResultSet Run(wxSQLite3Database& db, const wxString& sql)
    {
        const wxScopedCharBuffer utf8 = sql.utf8_str();
        m_text.assign(utf8.data(), utf8.length());
        if (!SqlShape(m_text, m_shape, m_values))
            return db.ExecuteQuery(sql);
        return RunShape(db, m_shape, m_values, [&] { return sql; });
    }

    wxSQLite3ResultSet Run(wxSQLite3Database& db, const CCatalogueSql& sql, CColumnPlaces** places = nullptr)
    {
        return RunShape(
            db, sql.Shape(), sql.Values(), [&] { return sql.Text(); }, places);
    }

    std::shared_ptr<const CatalogueAnswer> Lookup(wxSQLite3Database& db, const CCatalogueSql& sql)
    {
        // The shape and its numbers name the query as its text would.
        m_key.assign(sql.Shape());
        // The shape is built from C strings and holds no zero byte, so this one marks where it
        // ends and the raw numbers begin. Two queries share a key only when shape and numbers are
        // both equal.
        m_key += '\0';
        for (const long long value : sql.Values())
            m_key.append(reinterpret_cast<const char*>(&value), sizeof value);
        const auto found = m_answers.find(m_key);
        if (found != m_answers.end())
            return found->second;
        // Throws before anything is kept.
        std::shared_ptr<const CatalogueAnswer> answer = ReadAnswer(Run(db, sql));
        m_answers.emplace(m_key, answer);
        return answer;
    }

private:
    // Runs the shape's statement with the numbers bound; `text` writes the query out for a run
    // on its own.
    template <class Text>
    wxSQLite3ResultSet RunShape(wxSQLite3Database& db, const std::string& shape, const std::vector<long long>& values,
                                const Text& text, CColumnPlaces** places = nullptr)
    {
        if (places)
            *places = nullptr;
        auto found = m_statements.find(shape);
        if (found == m_statements.end())
        {
            if (m_statements.size() >= kMaxShapes)
                return db.ExecuteQuery(text());
            CShape prepared;
            try
            {
                prepared.statement = std::make_unique<wxSQLite3Statement>(db.PrepareStatement(shape.c_str()));
            }
            catch (const wxSQLite3Exception&)
            {
            }
            // Kept even when preparing failed: the null statement sends later queries of this
            // shape straight to the plain run, without a second attempt.
            found = m_statements.emplace(shape, std::move(prepared)).first;
        }
        wxSQLite3Statement* statement = found->second.statement.get();
        if (!statement)
            return db.ExecuteQuery(text());
        // The address holds until the read ends, because an unordered_map does not move its
        // elements when it grows.
        if (places)
            *places = &found->second.places;
        // One statement serves every run of the shape, so this ends the rows of the run before. A
        // caller must finish with them before it asks the same shape again.
        statement->Reset();
        for (size_t i = 0; i < values.size(); ++i)
            statement->Bind(static_cast<int>(i + 1), wxLongLong(values[i]));
        // The bound on a statement's steps counts from this run, as for a statement prepared
        // for it alone.
        statement->Status(WXSQLITE_STMTSTATUS_VM_STEP, true);
        return statement->ExecuteQuery();
    }

private:
    struct CShape
    {
        std::unique_ptr<wxSQLite3Statement> statement;
        CColumnPlaces places;
    };
    std::unordered_map<std::string, CShape> m_statements;
    std::unordered_map<std::string, std::shared_ptr<const CatalogueAnswer>> m_answers;
    // Kept between runs for their memory.
    std::string m_key;
    std::string m_text;
    std::string m_shape;
    std::vector<long long> m_values;
};

CReadTransaction::CReadTransaction(wxSQLite3Database& db) : m_db(db)
{
    try
    {
        // SQLite has no nested BEGIN. With a transaction already open this object takes no part,
        // and queries go on using whatever enclosing read is in the chain.
        if (m_db.IsOpen() && m_db.GetAutoCommit())
        {
            m_db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
            m_active = true;
            m_statements = std::make_unique<CCatalogueStatements>();
            m_outer = Current();
            Current() = this;
        }
    }
    catch (const wxSQLite3Exception&)
    {
    }
}

CReadTransaction::~CReadTransaction()
{
    if (!m_active)
        return;
    // Reads must end in the reverse order of their start, or the chain would point at one that is
    // gone.
    Current() = m_outer;
    // Every statement ends before the read does.
    m_statements.reset();
    try
    {
        m_db.Commit();
    }
    catch (const wxSQLite3Exception&)
    {
    }
}

CReadTransaction*& CReadTransaction::Current()
{
    // One chain for each thread, so a read serves only queries made on the thread that began it.
    thread_local CReadTransaction* current = nullptr;
    return current;
}

int CatalogueAnswer::Column(const wxString& name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name)
            return static_cast<int>(i);
    throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("no column ") + name);
}

std::shared_ptr<const CatalogueAnswer> CatalogueLookup(wxSQLite3Database& db, const CCatalogueSql& sql)
{
    for (CReadTransaction* read = CReadTransaction::Current(); read; read = read->m_outer)
        if (&read->m_db == &db)
            return read->m_statements->Lookup(db, sql);
    return ReadAnswer(db.ExecuteQuery(sql.Text()));
}

wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const wxString& sql)
{
    for (CReadTransaction* read = CReadTransaction::Current(); read; read = read->m_outer)
        if (&read->m_db == &db)
            return read->m_statements->Run(db, sql);
    return db.ExecuteQuery(sql);
}

int CColumnPlaces::Of(wxSQLite3ResultSet& rows, const wxChar* name)
{
    // Compares addresses, not letters. The same name from another literal only adds a second entry
    // with the same place.
    for (const auto& [known, place] : m_places)
        if (known == name)
            return place;
    const int place = rows.FindColumnIndex(name);
    m_places.emplace_back(name, place);
    return place;
}

wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const CCatalogueSql& sql, CColumnPlaces*& places)
{
    places = nullptr;
    for (CReadTransaction* read = CReadTransaction::Current(); read; read = read->m_outer)
        if (&read->m_db == &db)
            return read->m_statements->Run(db, sql, &places);
    return db.ExecuteQuery(sql.Text());
}

wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const CCatalogueSql& sql)
{
    for (CReadTransaction* read = CReadTransaction::Current(); read; read = read->m_outer)
        if (&read->m_db == &db)
            return read->m_statements->Run(db, sql);
    return db.ExecuteQuery(sql.Text());
}
