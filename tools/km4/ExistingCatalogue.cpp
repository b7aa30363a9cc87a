/*
 * Opens a catalogue that must already exist and looks up in it the labels of an order's extruder
 * and profile. OpenExistingCatalogue closes the database itself when opening fails, so its callers
 * close it only after a true result. NomiEstrusoreProfilo opens, reads and closes within one call.
 */
#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "base/Reporter.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"
#include "catalogue/ProfileChoices.h"
#include "job/Commessa.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/wxsqlite3.h>

wxString DefaultCataloguePath()
{
    return ScegliCatalogo(ProgramFolder()).path;
}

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

namespace {

wxString Etichetta(const std::vector<ProfileChoiceItem>& items, int value)
{
    for (const ProfileChoiceItem& item : items)
        if (item.value == value)
            return item.label;
    // A value missing from the list gives an empty label, which does not count as an error.
    return wxString();
}

} // namespace

bool NomiEstrusoreProfilo(const wxString& cataloguePath, const CCommessa& commessa, wxString& estrusore,
                          wxString& profilo, CStderrReporter& reporter)
{
    wxSQLite3Database db;
    wxString version;
    if (!OpenExistingCatalogue(db, cataloguePath, version, reporter))
        return false;
    // Only errors added from here on matter: with 2 counted before the lists are read, 2
    // afterwards means success and 3 means failure.
    const int errors = reporter.ErrorCount();
    estrusore = Etichetta(ListEstrusori(db, reporter), commessa.Estrusore);
    // The profiles are listed for one extruder; without one, profilo stays as the caller passed
    // it.
    if (commessa.HasEstrusore())
        profilo = Etichetta(ListProfili(db, commessa.Estrusore, reporter), commessa.Profilo);
    CloseCatalogue(db);
    return reporter.ErrorCount() == errors;
}
