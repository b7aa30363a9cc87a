#include "tools/km4/Command.h"

#include "app/Reporter.h"
#include "catalogue/Catalogue.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/wxsqlite3.h>

bool OpenExistingCatalogue(wxSQLite3Database& db, const wxString& path, wxString& serviceText, IReporter& reporter)
{
    // Opening a missing file would leave an empty catalogue behind.
    if (!wxFileName::FileExists(path))
    {
        reporter.ShowError(_("Il file specificato e' inesistente") + wxS(": ") + path);
        return false;
    }
    if (OpenCatalogue(db, path, serviceText, reporter))
        return true;
    CloseCatalogue(db);
    return false;
}
