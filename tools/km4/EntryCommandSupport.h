#pragma once

// What the recompute and check commands share: their options and the catalogue.

#include "base/CapturingReporter.h"
#include "base/Reporter.h"
#include "entry/EntryContext.h"
#include "entry/SerramentiInBlocco.h"
#include "job/Commessa.h"

#include <wx/intl.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <vector>

class CStderrReporter;

struct EntryCommandOptions
{
    wxString jobPath;
    wxString outPath; // empty: write back to jobPath
    bool allowEmpty = false; // write even when entries lose their parts list
    bool force = false;      // write even onto a job file another program has open
    wxString cataloguePath;
    int language = 0; // wxLanguage
    int languageId = 1;
    bool isFrench = false;
};

// A command's own options: takes args[i] (and moves i past the values it consumes) and returns
// true, or returns false for an argument that is not one of them.
using ExtraOptions = std::function<bool(const std::vector<wxString>& args, size_t& i)>;

// JOB [-o OUT] [--allow-empty] [--force] [--catalogue FILE] [--language it|fr|de|en|es|ru],
// and whatever `extra` takes; -o, --allow-empty and --force only when output is allowed. False
// on anything else, an empty argument included; the caller prints its usage.
bool ParseEntryCommandArgs(const std::vector<wxString>& args, bool allowOutput, EntryCommandOptions& options,
                           const ExtraOptions& extra = {});

// The job order and the catalogue an entry command works on, opened as its arguments say.
struct EntryCommandJob
{
    // The --language asked for, started before anything is read so that every message and
    // every text of the parts lists comes in it.
    wxLocale locale;
    EntryCommandOptions options;
    CCommessa commessa;
    wxSQLite3Database db;

    // Reads the arguments of `command`, starts its language, loads the job and opens the
    // catalogue. 0 when all is ready; otherwise the exit status to end with, the reason
    // already told (2 for a usage error, 1 when the job or the catalogue cannot be read).
    int Open(const std::vector<wxString>& args, bool allowOutput, const char* command, IReporter& reporter,
             const ExtraOptions& extra = {});
    // What each of the job's entries works against; database errors go to reporter.
    EntryContext Context(IReporter& reporter);
};

// Lists the windows a command refused on stderr, one a line: "row 3 (Cucina): message", with
// `what` naming the number ("row" of a list, "entry" of an order).
void PrintRifiutati(const char* what, const std::vector<SerramentoRifiutato>& rifiutati);

// Writes the order to `out` as a command that changed it does: never while the catalogue could
// not be read completely (a parts list cut short would be stored), nor onto a job file another
// program has open. The exit status.
int SaveChangedJob(CCommessa& commessa, const wxString& out, bool force, CStderrReporter& reporter);
