#pragma once

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;
class wxSQLite3Exception;
class IReporter;

// "Si e' verificato un errore di accesso ai dati: " followed by the database's message.
wxString DataAccessMessage(const wxSQLite3Exception& e);
void ReportDataAccessError(IReporter& reporter, const wxSQLite3Exception& e);

// A table the program reads, with the columns its queries name.
struct CatalogueTable
{
    const char* name;
    const char* columns; // comma separated
};
const std::vector<CatalogueTable>& CatalogueTables();

// Reads the structure version of an open catalogue into serviceText and checks it, and that
// every table and column the program reads is there; the start-up check, also run on a
// downloaded catalogue before it may replace the installed one. On failure reports why.
bool CheckCatalogue(wxSQLite3Database& db, wxString& serviceText, IReporter& reporter);
// Opens the catalogue at path, reads the structure version into serviceText and checks that
// every table and column the program reads is there. On failure reports the message to show
// before the program ends with status 1, and returns false.
bool OpenCatalogue(wxSQLite3Database& db, const wxString& path, wxString& serviceText, IReporter& reporter);
// Closes the connection and shuts the database library down.
void CloseCatalogue(wxSQLite3Database& db);
