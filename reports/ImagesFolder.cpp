/*
 * Builds the images path from the running program's location, not the current directory.
 */
#include "reports/ImagesFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString CartellaImmagini()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    return program.GetPathWithSep() + wxS("images");
}
