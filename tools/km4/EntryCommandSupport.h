#pragma once

// What the recompute and check commands share: their options and the catalogue.

#include "app/Reporter.h"

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;

struct EntryCommandOptions
{
    wxString jobPath;
    wxString outPath; // empty: write back to jobPath
    wxString cataloguePath;
    int language = 0; // wxLanguage
    int languageId = 1;
    bool isFrench = false;
};

// JOB [-o OUT] [--catalogue FILE] [--language it|fr|de|en|es|ru]; -o only when allowed.
// False on anything else; the caller prints its usage.
bool ParseEntryCommandArgs(const std::vector<wxString>& args, bool allowOutput, EntryCommandOptions& options);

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
