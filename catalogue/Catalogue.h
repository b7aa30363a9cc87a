#pragma once

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;
class wxSQLite3Exception;
class IReporter;

// "Si e' verificato un errore di accesso ai dati: " followed by the database's message.
wxString DataAccessMessage(const wxSQLite3Exception& e);
// The same prefix before a fault the program's own checks found.
wxString DataAccessMessage(const wxString& fault);
void ReportDataAccessError(IReporter& reporter, const wxSQLite3Exception& e);

// Every query the program runs against the catalogue, each shape once, built by the same
// functions that build it when it runs (ChoiceQueries.h, PartsList.h). A new query goes in
// here beside its builder: the start-up check prepares every one of them.
std::vector<wxString> CatalogueQueries();

// A table the program reads, with the columns its queries name, in the order a test
// catalogue creates them; also what km4 catalogue-info counts. The tests open a catalogue
// built from this list, so a query that reads more than it lists fails them.
struct CatalogueTable
{
    const char* name;
    const char* columns; // comma separated
};
const std::vector<CatalogueTable>& CatalogueTables();
// The rows of one of those tables. Throws the database's exception.
int CountRows(wxSQLite3Database& db, const CatalogueTable& table);

// Opens the file for the catalogue's readers, read-only when asked, otherwise as the library's
// default (read-write, created when missing), with every statement bounded: past a fixed count
// of SQLite's virtual-machine steps a statement fails with "interrupted", reported as any other
// data-access error, so that a catalogue built to loop for ever (a recursive view, a query
// that never ends) stops within seconds. Throws the database's exception.
void OpenCatalogueFile(wxSQLite3Database& db, const wxString& path, bool readOnly = false);
// The file an open connection reads; empty when it is closed.
wxString CatalogueFileOf(wxSQLite3Database& db);

// What is wrong with the shape of an open catalogue: a table the program reads that is
// missing, is not a real table (a view, a virtual table) or lacks a column it reads. Empty
// when each is a table with its columns. Throws the database's exception.
wxString StructureFault(wxSQLite3Database& db);

// The database file's own check: "ok", or the first fault it finds (empty when it says
// nothing). Throws the database's exception.
wxString IntegrityCheck(wxSQLite3Database& db);

// Reads the structure version of an open catalogue into serviceText and checks it, that each
// table it reads is a real table with its columns (StructureFault), and that every query of
// CatalogueQueries can run on it; the start-up check, also run on a downloaded
// catalogue before it may replace the installed one. On failure reports why.
bool CheckCatalogue(wxSQLite3Database& db, wxString& serviceText, IReporter& reporter);
// Opens the catalogue at path, reads the structure version into serviceText and checks that
// every query of CatalogueQueries can run on it. On failure reports the message to show
// before the program ends with status 1, and returns false.
bool OpenCatalogue(wxSQLite3Database& db, const wxString& path, wxString& serviceText, IReporter& reporter);
// Closes the connection and shuts the database library down.
void CloseCatalogue(wxSQLite3Database& db);
