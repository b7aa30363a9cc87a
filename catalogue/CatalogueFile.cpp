#include "catalogue/Catalogue.h"

#include <wx/wxsqlite3.h>
// After wxSQLite3, whose enumerations reuse names that SQLite defines as macros.
#include <sqlite3.h>

namespace
{

// The most steps one statement may take. No statement of the benchmark order's recompute,
// check and exports takes 20,000 (their outputs stay the same with the bound set there), so
// this is a thousand times what a real catalogue needs; a loop without end reaches it in
// about a second.
constexpr int kPassiMassimiQuery = 20'000'000;

// wxSQLite3 keeps SQLite's handle to its subclasses; this one only lends it out.
class CCatalogueHandle : public wxSQLite3Database
{
public:
    static sqlite3* Of(wxSQLite3Database& db)
    {
        return static_cast<sqlite3*>((db.*(&CCatalogueHandle::GetDatabaseHandle))());
    }
};

// SQLite calls this whenever a statement's own count of steps reaches the next multiple of
// the interval: with the interval at the bound, the first call means the statement reached
// it. Every query is prepared afresh, so the count is that query's alone.
int StopStatement(void*)
{
    return 1;
}

} // namespace

void OpenCatalogueFile(wxSQLite3Database& db, const wxString& path, bool readOnly)
{
    if (readOnly)
        db.Open(path, wxString(), WXSQLITE_OPEN_READONLY);
    else
        db.Open(path, wxString());
    if (sqlite3* handle = CCatalogueHandle::Of(db))
        sqlite3_progress_handler(handle, kPassiMassimiQuery, &StopStatement, nullptr);
}

wxString CatalogueFileOf(wxSQLite3Database& db)
{
    sqlite3* handle = db.IsOpen() ? CCatalogueHandle::Of(db) : nullptr;
    const char* name = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}
