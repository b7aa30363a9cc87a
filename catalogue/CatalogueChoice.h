#pragma once

#include <wx/string.h>

// Where a user's own catalogue lives when the program folder's cannot be replaced:
// $XDG_DATA_HOME/kolmexa4, ~/.local/share/kolmexa4 when the variable is unset or relative.
wxString UserCatalogueFolder();
// The catalogue file in that folder.
wxString UserCataloguePath();
// The catalogue file of the program folder, as an absolute path.
wxString ProgramCataloguePath(const wxString& programFolder);

// Which of the two catalogues a start uses, and why.
enum class MotivoCatalogo
{
    NessunaCopiaUtente,     // there is no user copy
    CopiaUtenteIlleggibile, // the user copy cannot be read: it never hides the program folder's
    CopiaUtentePiuRecente,  // the user copy's version is newer
    ProgrammaNonPiuVecchio, // the program folder's version is the same or newer
};

struct SceltaCatalogo
{
    wxString path; // the one to open
    MotivoCatalogo motivo = MotivoCatalogo::NessunaCopiaUtente;
    wxString copiaProgramma; // the program folder's catalogue
    wxString copiaUtente;
    wxString versioneProgramma; // as DATI_SERVIZIO says; empty when it cannot be read
    wxString versioneUtente;
};

// The program folder's catalogue, unless the user's copy is newer (versions compared as the
// update compares them): a user copy left over from an earlier update never hides a later
// update of the whole machine. Both the program and km4 start from here. Nothing is created
// or changed; a catalogue that cannot be read counts as having no version.
SceltaCatalogo ScegliCatalogo(const wxString& programFolder);
