#pragma once

#include <wx/string.h>

#include <vector>

class IReporter;
class wxSQLite3Database;

// One subcommand of km4: its arguments after the command name; returns the exit status.
struct Km4Command
{
    const char* name;
    const char* usage;
    int (*run)(const std::vector<wxString>& args);
};

// Output goes to stdout as UTF-8.
void PrintLine(const wxString& text);

// The catalogue beside the km4 program, used when a command is given none.
wxString DefaultCataloguePath();

// Opens the catalogue at path and reads its structure version. A missing file is reported,
// never created; on any failure the connection is closed again.
bool OpenExistingCatalogue(wxSQLite3Database& db, const wxString& path, wxString& version, IReporter& reporter);

// Shared by the command files; each defines one.
int RunCatalogueInfo(const std::vector<wxString>& args);
int RunShow(const std::vector<wxString>& args);
int RunThickness(const std::vector<wxString>& args);
int RunRecompute(const std::vector<wxString>& args);
int RunCheck(const std::vector<wxString>& args);
int RunExport(const std::vector<wxString>& args);
int RunUpdateCheck(const std::vector<wxString>& args);
int RunUpdateCatalogue(const std::vector<wxString>& args);
