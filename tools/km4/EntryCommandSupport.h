#pragma once

// What the recompute and check commands share: their options and the catalogue.

#include "base/Reporter.h"
#include "entry/EntryContext.h"
#include "job/Commessa.h"

#include <wx/intl.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <vector>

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

// JOB [-o OUT] [--allow-empty] [--force] [--catalogue FILE] [--language it|fr|de|en|es|ru];
// -o, --allow-empty and --force only when output is allowed. False on anything else, an empty argument
// included; the caller prints its usage.
bool ParseEntryCommandArgs(const std::vector<wxString>& args, bool allowOutput, EntryCommandOptions& options);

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
    int Open(const std::vector<wxString>& args, bool allowOutput, const char* command, IReporter& reporter);
    // What each of the job's entries works against; database errors go to reporter.
    EntryContext Context(IReporter& reporter);
};

// Passes everything on, except the errors met while capturing, which it keeps.
class CCapturingReporter : public IReporter
{
public:
    explicit CCapturingReporter(IReporter& next) : m_next(next) {}

    void ShowInfo(const wxString& text) override { m_next.ShowInfo(text); }
    void ShowError(const wxString& text) override;
    bool AskYesNo(const wxString& text) override { return m_next.AskYesNo(text); }

    void StartCapture();
    std::vector<wxString> StopCapture();

private:
    IReporter& m_next;
    bool m_capturing = false;
    std::vector<wxString> m_captured;
};
