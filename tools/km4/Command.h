#pragma once

#include "app/Language.h"

#include <wx/string.h>

#include <span>
#include <vector>

class CCommessa;
class CStderrReporter;
class IReporter;
class wxLocale;
class wxSQLite3Database;

// One subcommand of km4: its arguments after the command name; returns the exit status.
struct Km4Command
{
    const char* name;
    const char* usage; // what follows "km4 NAME" on its command line
    int (*run)(const std::vector<wxString>& args);
    const char* summary = nullptr; // what it does, for the help
};

// The commands km4 knows, for the usage errors below: set once at start, in km4 and in its
// catalogue module.
void UseCommandTable(std::span<const Km4Command> commands);
std::span<const Km4Command> CommandTable();

// Tells the user how the command is called, in the words of the help, and gives the exit
// status of a usage error. Every command's usage error goes out through here.
int UsageError(const char* name);

// Whether the whole argument is a number that fits an int; then it is in value.
bool ParseInt(const wxString& text, int& value);

// Output goes to stdout as UTF-8.
void PrintLine(const wxString& text);

// The folder km4 runs from, links resolved.
wxString ProgramFolder();
// The catalogue a command uses when given none: the program folder's, or the user's copy
// when that is newer, as the program chooses at start. Choosing reads both catalogues, so a
// command asks only when it reads one or must keep from writing over the one in use.
wxString DefaultCataloguePath();

// Starts `language` (a --language choice) on `locale` with the message catalogues beside km4,
// as the program does at start-up: messages and report texts come in that language.
LanguageChoice UseLanguage(wxLocale& locale, int language);

// Opens the catalogue at path and reads its structure version into serviceText. A missing
// file is reported, never created; on any failure the connection is closed again.
bool OpenExistingCatalogue(wxSQLite3Database& db, const wxString& path, wxString& serviceText, IReporter& reporter);

// The names the main window's choices give an order's extruder and profile, read from the
// catalogue at path; a value the catalogue does not list gets the empty name. False, after
// reporting why, when the catalogue cannot be read.
bool NomiEstrusoreProfilo(const wxString& cataloguePath, const CCommessa& commessa, wxString& estrusore,
                          wxString& profilo, CStderrReporter& reporter);

// Whether a command may write onto the job file at `path`: not while another program has it
// open, unless `force`. When not, says who has it and returns false; the command then ends
// with status 1, having written nothing.
bool MayWriteJobFile(const wxString& path, bool force);

// Shared by the command files; each defines one.
int RunCatalogueInfo(const std::vector<wxString>& args);
int RunShow(const std::vector<wxString>& args);
int RunThickness(const std::vector<wxString>& args);
int RunRecompute(const std::vector<wxString>& args);
int RunCheck(const std::vector<wxString>& args);
int RunExport(const std::vector<wxString>& args);
int RunImport(const std::vector<wxString>& args);
int RunSet(const std::vector<wxString>& args);
int RunUpdateCheck(const std::vector<wxString>& args);
int RunUpdateCatalogue(const std::vector<wxString>& args);
int RunPublishCatalogue(const std::vector<wxString>& args);
