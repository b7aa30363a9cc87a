/*
 * Turns catalogue rows into pairs of label and key for two choices, where the key of an extruder
 * selects the profiles to list. Rows are added one at a time inside the try, so an error midway
 * keeps the earlier ones.
 */
#include "catalogue/ProfileChoices.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "catalogue/ChoiceQueries.h"
#include "job/Commessa.h"

#include <wx/intl.h>

namespace
{

// A profile the catalogue still lists but that must never be offered in the header.
constexpr int ProfiloEscluso = 905;

} // namespace

std::vector<ProfileChoiceItem> ListEstrusori(wxSQLite3Database& db, IReporter& reporter)
{
    std::vector<ProfileChoiceItem> items;
    // Added before the query, so the list has this item even when the database fails.
    items.push_back({_("Non specificato"), EstrusoreNonSpecificato});
    try
    {
        wxSQLite3ResultSet rows = CatalogueQuery(db, SqlEstrusori());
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
        wxSQLite3ResultSet rows = CatalogueQuery(db, SqlProfili(estrusore));
        while (rows.NextRow())
        {
            const int id = rows.GetInt(wxS("ID"));
            // Filtered here by id, so an extruder whose sole row is this one gets an empty list.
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
