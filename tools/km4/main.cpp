// km4: the configurator's work without a window, for scripts and for checking orders.

#include "tools/km4/Command.h"

#include "app/AppInfo.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <cstring>

namespace {

const Km4Command kCommands[] = {
    {"catalogue-info", "km4 catalogue-info [FILE]   structure version and rows of each catalogue table", RunCatalogueInfo},
    {"show", "km4 show JOB.km4            the job order as the program reads it", RunShow},
    {"thickness", "km4 thickness HEIGHT WIDTH   largest glass of each hinge type for a sash", RunThickness},
    {"recompute", "km4 recompute JOB.km4 [-o OUT.km4] [--catalogue FILE] [--language CODE]   recompute every entry's parts list", RunRecompute},
    {"check", "km4 check JOB.km4 [--catalogue FILE] [--language CODE]   the confirmation checks of every entry", RunCheck},
    {"export", "km4 export JOB.km4 --report order|workshop --format csv|html|pdf -o OUT [--company TEXT] [--catalogue FILE] [--language CODE]   the order or workshop report as a file", RunExport},
    {"update-check", "km4 update-check [--url URL] [--catalogue FILE]   installed and available versions of catalogue and program", RunUpdateCheck},
    {"update-catalogue", "km4 update-catalogue [--url URL] [--catalogue FILE]   download, check and install a newer catalogue", RunUpdateCatalogue},
};

void PrintUsage(FILE* out)
{
    std::fprintf(out, "usage: km4 --version\n");
    for (const Km4Command& c : kCommands)
        std::fprintf(out, "       %s\n", c.usage);
}

} // namespace

void PrintLine(const wxString& text)
{
    std::printf("%s\n", text.utf8_str().data());
}

wxString DefaultCataloguePath()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    return exe.GetPathWithSep() + GetCatalogueFileName();
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "km4: cannot initialise\n");
        return 2;
    }
    // Library messages would otherwise go to a log window; stderr is the user's here.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    if (argc < 2)
    {
        PrintUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0)
    {
        std::printf("%s %s\n", GetAppTitle().utf8_str().data(), GetProgramVersion().utf8_str().data());
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0)
    {
        PrintUsage(stdout);
        return 0;
    }
    for (const Km4Command& c : kCommands)
    {
        if (std::strcmp(argv[1], c.name) == 0)
        {
            std::vector<wxString> args;
            for (int i = 2; i < argc; ++i)
                args.push_back(wxString::FromUTF8(argv[i]));
            return c.run(args);
        }
    }
    std::fprintf(stderr, "km4: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
