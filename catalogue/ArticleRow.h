#pragma once

#include "catalogue/CatalogueQuery.h"
#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

// The rows of a kit or article query as article lines. Its columns are found by name when the
// first row is read (once for each shape of query in a read) and read by place, and its texts
// go from the database's UTF-8 into the line as they are, without a round through the toolkit's
// string: an order's recompute reads tens of thousands of them.
class CArticleRows
{
public:
    // The query's rows and the column places of its shape, or null.
    CArticleRows(wxSQLite3ResultSet& rows, CColumnPlaces* places) : m_rows(rows), m_places(places ? *places : m_own) {}

    // The line of the current row.
    CArticolo Article(const CTesto& finish, int quantity);
    // Whether the current row's FINITURA column says the line takes the finish.
    bool TakesFinish();

private:
    // The column's text as the result set's GetAsString would give it.
    CTesto Text(int column);

    wxSQLite3ResultSet& m_rows;
    CColumnPlaces m_own;
    CColumnPlaces& m_places;
};

// Runs an article query: its rows and their columns' places.
struct CArticleQuery
{
    CArticleQuery(wxSQLite3Database& db, const CCatalogueSql& sql)
        : rows(CatalogueQuery(db, sql, places)), articles(rows, places)
    {
    }

    CColumnPlaces* places = nullptr;
    wxSQLite3ResultSet rows;
    CArticleRows articles;
};
