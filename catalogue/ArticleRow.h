#pragma once

#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

// The rows of a kit or article query as article lines. Its columns are found by name on the
// first row and read by place after that, and its texts go from the database's UTF-8 into
// the line as they are, without a round through the toolkit's string: an order's recompute
// reads tens of thousands of them.
class CArticleRows
{
public:
    explicit CArticleRows(wxSQLite3ResultSet& rows) : m_rows(rows) {}

    // The line of the current row.
    CArticolo Article(const CTesto& finish, int quantity);
    // Whether the current row's FINITURA column says the line takes the finish.
    bool TakesFinish();

private:
    // The column's text as the result set's GetAsString would give it.
    CTesto Text(int column);

    wxSQLite3ResultSet& m_rows;
    int m_code = -1;
    int m_pieces = -1;
    int m_description = -1;
    int m_finish = -1;
};
