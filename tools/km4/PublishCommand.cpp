/*
 * Checks a catalogue and writes its update zip and version file into a folder, for the
 * publish-catalogue command. The arguments give one catalogue and one -o FOLDER; PubblicaCatalogo
 * does the work and fills pubblicato with the version and zip name printed afterwards. A missing
 * program version file brings only a note, and the result is still 0.
 */
#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "update/PubblicaCatalogo.h"
#include "update/UpdateVersions.h"

#include <wx/filename.h>

int RunPublishCatalogue(const std::vector<wxString>& args)
{
    wxString catalogue;
    wxString folder;
    for (size_t i = 0; i < args.size(); ++i)
    {
        // A second -o fails this test because folder is already set, and its dash keeps it from
        // passing as the catalogue, so it ends in the usage error.
        if (args[i] == wxS("-o") && i + 1 < args.size() && folder.empty())
            folder = args[++i];
        else if (catalogue.empty() && !args[i].StartsWith(wxS("-")))
            catalogue = args[i];
        else
            return UsageError("publish-catalogue");
    }
    if (catalogue.empty() || folder.empty())
        return UsageError("publish-catalogue");

    CStderrReporter reporter;
    CatalogoPubblicato pubblicato;
    if (!PubblicaCatalogo(catalogue, folder, pubblicato, reporter))
        return 1;
    const wxString sep = wxString(wxFILE_SEP_PATH);
    PrintLine(wxS("Published catalogue ") + pubblicato.versione + wxS(" as ") + folder + sep + pubblicato.zip);
    PrintLine(wxS("Version file: ") + folder + sep + FileVersioneArchivi());
    // The update check reads both version files and stops when one is missing.
    if (!wxFileName::FileExists(folder + sep + FileVersioneProgramma()))
        PrintLine(wxS("Note: ") + folder + wxS(" has no ") + FileVersioneProgramma() +
                  wxS(" yet; the update check needs it (\"VERSION FILE\", e.g. the program's package)"));
    return 0;
}
