/*
 * Picks the catalogue a start opens by comparing the version texts stored in the two files.
 * ScegliCatalogo begins with the program folder's copy as the answer and switches to the user's
 * only when LeggiVersione could read that one and VersionePiuRecente finds it newer. Each file is
 * opened, read and closed again here, so the caller gets a path and must open it itself.
 */
#include "catalogue/CatalogueChoice.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ChoiceQueries.h"
#include "update/UpdateVersions.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

namespace
{

// The service text as the start-up check reads it; false when the file cannot be read.
bool LeggiVersione(const wxString& path, wxString& version)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    wxSQLite3Database db;
    bool ok = true;
    try
    {
        // Read-only, because the library's default mode would create a missing file.
        OpenCatalogueFile(db, path, true);
        wxSQLite3ResultSet rows = db.ExecuteQuery(SqlDatiServizio());
        while (rows.NextRow())
            version = rows.GetAsString(wxS("testo"));
        rows.Finalize();
    }
    catch (const wxSQLite3Exception&)
    {
        // A text read before the fault is dropped, so a failed read leaves no version.
        version.clear();
        ok = false;
    }
    if (db.IsOpen())
        db.Close();
    return ok;
}

} // namespace

SceltaCatalogo ScegliCatalogo(const wxString& programFolder)
{
    SceltaCatalogo scelta;
    scelta.copiaProgramma = ProgramCataloguePath(programFolder);
    scelta.copiaUtente = UserCataloguePath();
    scelta.path = scelta.copiaProgramma;
    LeggiVersione(scelta.copiaProgramma, scelta.versioneProgramma);

    if (!wxFileName::FileExists(scelta.copiaUtente))
        scelta.motivo = MotivoCatalogo::NessunaCopiaUtente;
    else if (!LeggiVersione(scelta.copiaUtente, scelta.versioneUtente))
        scelta.motivo = MotivoCatalogo::CopiaUtenteIlleggibile;
    // Compared as the update compares them, so that what an update installed is what starts.
    else if (VersionePiuRecente(scelta.versioneUtente, scelta.versioneProgramma))
    {
        scelta.motivo = MotivoCatalogo::CopiaUtentePiuRecente;
        scelta.path = scelta.copiaUtente;
    }
    else
        scelta.motivo = MotivoCatalogo::ProgrammaNonPiuVecchio;
    return scelta;
}
