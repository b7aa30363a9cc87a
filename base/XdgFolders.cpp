/*
 * Takes the variable only when set and absolute; an empty value also falls back to home.
 */
#include "base/XdgFolders.h"

#include <wx/filefn.h>
#include <wx/utils.h>

wxString XdgBaseFolder(const wxString& variable, const wxString& homeDefault)
{
    wxString folder;
    if (!wxGetEnv(variable, &folder) || !wxIsAbsolutePath(folder))
        folder = wxGetHomeDir() + homeDefault;
    return folder;
}
