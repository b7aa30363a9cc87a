// Where the catalogues are, found without opening either: a command that only has to keep from
// writing over one needs no database.

#include "catalogue/CatalogueChoice.h"

#include "base/AppInfo.h"
#include "base/XdgFolders.h"

#include <wx/filename.h>

wxString UserCatalogueFolder()
{
    return XdgBaseFolder(wxS("XDG_DATA_HOME"), wxS("/.local/share")) + wxS("/kolmexa4");
}

wxString UserCataloguePath()
{
    return UserCatalogueFolder() + wxFILE_SEP_PATH + GetCatalogueFileName();
}

wxString ProgramCataloguePath(const wxString& programFolder)
{
    wxFileName program(programFolder, GetCatalogueFileName());
    program.MakeAbsolute();
    return program.GetFullPath();
}
