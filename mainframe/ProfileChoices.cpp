/*
 * Reads the extruders, and the profiles of one extruder, from the catalogue database as label and
 * ID pairs for the header's choices. The queries sort by the text that is shown. A database
 * exception is reported instead of passed on, and the caller gets the items gathered until then.
 */
#include "mainframe/ProfileChoices.h"

#include "app/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "job/Commessa.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

namespace
{

// A profile the catalogue still lists but that must never be offered in the header.
constexpr int ProfiloEscluso = 905;

} // namespace

std::vector<ProfileChoiceItem> ListEstrusori(wxSQLite3Database& db, IReporter& reporter)
{
    std::vector<ProfileChoiceItem> items;
    // Added before the query, so that it comes first and is there even when the query fails.
    items.push_back({_("Non specificato"), EstrusoreNonSpecificato});
    try
    {
        wxSQLite3ResultSet rows =
            db.ExecuteQuery(wxS("SELECT * FROM T_PROFILE_PRODUCERS WHERE ID <> 1 AND CAT = 'S' ORDER BY NAME"));
        while (rows.NextRow())
            items.push_back({rows.GetAsString(wxS("NAME")), rows.GetInt(wxS("ID"))});
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(reporter, e);
    }
    return items;
}

std::vector<ProfileChoiceItem> ListProfili(wxSQLite3Database& db, int estrusore, IReporter& reporter)
{
    std::vector<ProfileChoiceItem> items;
    try
    {
        wxSQLite3ResultSet rows =
            db.ExecuteQuery(wxS("SELECT * FROM T_PROFILES WHERE PROFILE_PRODUCER_ID = ") + IntToString(estrusore) +
                            wxS(" AND PR_ELIMINATO = 'N' AND CAT = 'S' ORDER BY DESCRIPTION"));
        while (rows.NextRow())
        {
            const int id = rows.GetInt(wxS("ID"));
            // Matched by ID, so a changed description does not bring the profile back.
            if (id != ProfiloEscluso)
                items.push_back({rows.GetAsString(wxS("DESCRIPTION")), id});
        }
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(reporter, e);
    }
    return items;
}
