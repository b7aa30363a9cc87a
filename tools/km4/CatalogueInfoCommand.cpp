/*
 * Prints which catalogue is in use and why, then its structure version and the row count of each
 * table. With no argument the choice comes from ScegliCatalogo and Perche puts its motive into
 * words; a path given as argument skips that choice. Exit status is 1 if the catalogue cannot be
 * opened or a count fails.
 */
#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"

#include <wx/wxsqlite3.h>

namespace
{

wxString Versione(const wxString& version)
{
    return version.empty() ? wxString(wxS("no version")) : wxS("version ") + version;
}

// Why the start takes this catalogue, in the words a user checking an installation needs.
wxString Perche(const SceltaCatalogo& scelta)
{
    const wxString programma = wxS("the program folder's (") + Versione(scelta.versioneProgramma) + wxS(")");
    const wxString utente = wxS("the user copy ") + scelta.copiaUtente;
    // No default case: a motive outside these four falls through to the empty string at the end.
    switch (scelta.motivo)
    {
    case MotivoCatalogo::NessunaCopiaUtente:
        return programma + wxS("; there is no user copy at ") + scelta.copiaUtente;
    case MotivoCatalogo::CopiaUtenteIlleggibile:
        return programma + wxS("; ") + utente + wxS(" cannot be read");
    case MotivoCatalogo::CopiaUtentePiuRecente:
        return utente + wxS(" (") + Versione(scelta.versioneUtente) + wxS(") is newer than ") + programma +
               wxS(" at ") + scelta.copiaProgramma;
    case MotivoCatalogo::ProgrammaNonPiuVecchio:
        return programma + wxS(" is not older than ") + utente + wxS(" (") + Versione(scelta.versioneUtente) + wxS(")");
    }
    return wxString();
}

} // namespace

int RunCatalogueInfo(const std::vector<wxString>& args)
{
    // An empty argument is a usage error too, so it is neither opened as a path nor taken as "no
    // argument".
    if (args.size() > 1 || (args.size() == 1 && args[0].empty()))
        return UsageError("catalogue-info");
    CStderrReporter reporter;
    wxString path;
    wxString why;
    if (args.empty())
    {
        const SceltaCatalogo scelta = ScegliCatalogo(ProgramFolder());
        path = scelta.path;
        why = Perche(scelta);
    }
    else
    {
        path = args[0];
        why = wxS("named on the command line");
    }
    // Printed before opening, so the user still learns which file was meant when opening fails.
    PrintLine(wxS("Catalogue: ") + path);
    PrintLine(wxS("Chosen because: ") + why);
    wxSQLite3Database db;
    wxString serviceText;
    // No CloseCatalogue on this path: OpenExistingCatalogue closes the connection itself when it
    // fails.
    if (!OpenExistingCatalogue(db, path, serviceText, reporter))
        return 1;

    int status = 0;
    PrintLine(wxS("Structure version: ") + serviceText);
    for (const CatalogueTable& table : CatalogueTables())
    {
        // Caught per table: one failed count sets status 1, and the remaining tables are still
        // listed.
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
