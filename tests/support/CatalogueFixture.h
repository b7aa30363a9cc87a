#pragma once

#include "catalogue/Catalogue.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/wxsqlite3.h>

#include <initializer_list>
#include <string>

// Builds a small catalogue file for a test: every table the program reads, empty, with the
// columns its queries name; then whatever rows or changes the test adds.
inline void BuildCatalogue(const wxString& path, std::initializer_list<const char*> statements,
                           bool withSchema = true)
{
    if (wxFileName::FileExists(path))
        wxRemoveFile(path);
    wxSQLite3Database db;
    db.Open(path, wxString());
    if (withSchema)
    {
        for (const CatalogueTable& table : CatalogueTables())
            db.ExecuteUpdate(wxString::Format(wxS("CREATE TABLE %s (%s)"), table.name, table.columns));
    }
    for (const char* sql : statements)
        db.ExecuteUpdate(wxString::FromUTF8(sql));
    db.Close();
}

// A small catalogue whose structure version (row 1 of DATI_SERVIZIO) is `version`.
inline void BuildCatalogueOfVersion(const wxString& path, const std::string& version)
{
    const std::string insert = "INSERT INTO DATI_SERVIZIO VALUES (1, '" + version + "')";
    BuildCatalogue(path, {insert.c_str()});
}
