// km4: the configurator's work without a window, for scripts and for checking orders.

#include "tools/km4/Command.h"

#include "base/AppInfo.h"

#include <wx/init.h>
#include <wx/log.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Dispatch and the usage text both read this table, so a new command needs just one row: name,
// arguments, function and summary. The names are compared exactly, and the usage lists the rows in
// this order.
const Km4Command kCommands[] = {
    {"catalogue-info", "[FILE]", RunCatalogueInfo, "the catalogue in use and why, its version and rows of each table"},
    {"show", "JOB.km4 [--catalogue FILE]", RunShow,
     "the job order as the program reads it, the extruder and profile named from the catalogue"},
    {"thickness", "HEIGHT WIDTH", RunThickness,
     "largest glass of each hinge type for a sash (height and width in mm)"},
    {"recompute", "JOB.km4 [-o OUT.km4] [--allow-empty] [--force] [--catalogue FILE] [--language it|fr|de|en|es|ru]",
     RunRecompute, "recompute every entry's parts list"},
    {"check", "JOB.km4 [--catalogue FILE] [--language it|fr|de|en|es|ru]", RunCheck,
     "the confirmation checks of every entry"},
    {"export",
     "JOB.km4 --report order|workshop|entries --format csv|html|pdf -o OUT [--company TEXT] [--catalogue FILE] "
     "[--language it|fr|de|en|es|ru]",
     RunExport, "the order or workshop report as a file (workshop as html or pdf), or the window list (csv)"},
    {"import",
     "LIST.csv -o OUT.km4 [--into JOB.km4] [--customer TEXT] [--description TEXT] [--extruder ID] [--profile ID] "
     "[--skip-refused] [--catalogue FILE] [--language it|fr|de|en|es|ru]",
     RunImport, "the windows of a window list (CSV) as a new order or added to an order"},
    {"set",
     "JOB.km4 FIELD=VALUE... [--entries 1,3,5-9] -o OUT.km4 [--skip-refused] [--force] [--catalogue FILE] [--language "
     "it|fr|de|en|es|ru]",
     RunSet, "the same fields for many entries, each checked and recomputed"},
    {"update-check", "[--url URL] [--catalogue FILE]", RunUpdateCheck,
     "installed and available versions of catalogue and program, and which is newer"},
    {"update-catalogue", "[--url URL] [--catalogue FILE]", RunUpdateCatalogue,
     "download, check and install a newer catalogue"},
    {"publish-catalogue", "CATALOGUE -o FOLDER", RunPublishCatalogue, "check a catalogue, write its update zip"},
};

// The stream is the caller's choice: stdout when help was asked for, stderr when the usage follows
// a mistake. A null summary is printed as empty text, since %s must not be given a null pointer.
void PrintUsage(FILE* out)
{
    std::fprintf(out, "usage: km4 --version\n");
    for (const Km4Command& c : kCommands)
        std::fprintf(out, "       km4 %s %s\n           %s\n", c.name, c.usage, c.summary ? c.summary : "");
}

} // namespace

// Sets up the process, then hands the arguments to one command and returns its result as the exit
// status. Mistakes caught here, such as a missing or unknown command, give 2.
int main(int argc, char** argv)
{
    // Over a file-size limit a write then fails with its error, and the safe write removes
    // its temporary file, instead of the signal killing the process half way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lives until main returns, so the wxWidgets library stays initialised while a command runs
    // and is shut down on every return path.
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "km4: cannot initialise\n");
        return 2;
    }
    // Library messages would otherwise go to a log window; stderr is the user's here.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Done before the dispatch below, so that the table is in place when a command reports a usage
    // error.
    UseCommandTable(kCommands);

    if (argc < 2)
    {
        PrintUsage(stderr);
        return 2;
    }
    // --version and --help are compared with the first argument only; after a command name they
    // are passed on to that command.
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
            // Starts at 2 to skip the program and command names: "km4 thickness 2000 900" gives
            // the command two arguments, with 2000 as args[0]. FromUTF8 turns bytes that are not
            // valid UTF-8 into an empty string.
            for (int i = 2; i < argc; ++i)
                args.push_back(wxString::FromUTF8(argv[i]));
            return c.run(args);
        }
    }
    // Reached only when no row matched, since a match returns from inside the loop.
    std::fprintf(stderr, "km4: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
