#pragma once

#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

// The article line of the current row of a kit or article query.
inline CArticolo ArticleFromRow(wxSQLite3ResultSet& rows, const wxString& finish, int quantity)
{
    return CArticolo(rows.GetAsString(wxS("CODE_COMPLETE")), wxString(), rows.GetAsString(wxS("DESCRIPTION")),
                     rows.GetInt(wxS("NUM_PIECES")), finish, quantity);
}
