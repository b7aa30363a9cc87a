#pragma once

#include "catalogue/CatalogueSql.h"
#include "catalogue/SqlShape.h"

#include <wx/wxsqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Runs one reading query of the catalogue. Inside a CReadTransaction (ReadTransaction.h) the
// query is not parsed afresh each time: each shape of query (its text with the whole numbers
// taken out) is prepared once for the whole read, and run again with that query's numbers
// bound. A recompute of an order runs thousands of queries of a few dozen shapes, and
// preparing them cost more than running them. Outside a read, or for a text that has no
// shape, the query is prepared for its run alone. Throws the database's exception.
wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const wxString& sql);
// The same for a query built with its numbers apart, whose shape is known without a parse.
wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const CCatalogueSql& sql);

// The places of a query's columns, found by name once for each shape of query in a read: the
// result set finds a name by converting it and comparing it with every column's, which the
// recompute of an order would otherwise do tens of thousands of times.
class CColumnPlaces
{
public:
    // The place of the column `name` (a literal, told apart by its address) in `rows`, a run
    // of the shape; throws the database's exception when there is no such column.
    int Of(wxSQLite3ResultSet& rows, const wxChar* name);

private:
    std::vector<std::pair<const wxChar*, int>> m_places;
};

// CatalogueQuery, also giving the column places kept for the query's shape in the read; null
// outside a read or for a query run as written, when the caller finds them on its own.
wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const CCatalogueSql& sql, CColumnPlaces*& places);

// The whole answer of a look-up, every value as text and as a whole number (as the result
// set's GetAsString and GetInt read it).
struct CatalogueAnswer
{
    struct Value
    {
        wxString text;
        int number = 0;
    };
    std::vector<wxString> columns;
    std::vector<std::vector<Value>> rows;

    // The place of the column of that name; throws the database's exception when there is none.
    int Column(const wxString& name) const;
};

// The answer of a look-up whose rows the caller takes whole. Inside a CReadTransaction the
// same query is answered from its first run, since nothing changes the catalogue under a read:
// the entries of an order ask the same look-ups again and again. Throws the database's
// exception (and then keeps nothing).
std::shared_ptr<const CatalogueAnswer> CatalogueLookup(wxSQLite3Database& db, const CCatalogueSql& sql);
