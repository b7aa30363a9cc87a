#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"

#include <wx/wxsqlite3.h>

int RunCatalogueInfo(const std::vector<wxString>& args)
{
    if (args.size() > 1 || (args.size() == 1 && args[0].empty()))
        return UsageError("catalogue-info");
    CStderrReporter reporter;
    const wxString path = args.empty() ? DefaultCataloguePath() : args[0];
    wxSQLite3Database db;
    wxString serviceText;
    if (!OpenExistingCatalogue(db, path, serviceText, reporter))
        return 1;

    int status = 0;
    PrintLine(wxS("Catalogue: ") + path);
    PrintLine(wxS("Structure version: ") + serviceText);
    for (const CatalogueTable& table : CatalogueTables())
    {
        try
        {
            const int rows = CountRows(db, table);
            PrintLine(wxString::FromUTF8(table.name) + wxS(": ") + IntToString(rows));
        }
        catch (const wxSQLite3Exception& e)
        {
            ReportDataAccessError(reporter, e);
            status = 1;
        }
    }
    CloseCatalogue(db);
    return status;
}
