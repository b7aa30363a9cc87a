#pragma once

// What the update tests serve: catalogues packed as the update server packs them, and the
// version files that name them.

#include "base/AppInfo.h"
#include "support/CatalogueFixture.h"
#include "support/FileBytes.h"

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <initializer_list>
#include <string>
#include <utility>

// A zip archive holding the given members.
inline std::string ZipBytes(std::initializer_list<std::pair<std::string, std::string>> members)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const auto& [name, bytes] : members)
        {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(bytes.data(), bytes.size());
        }
        zip.Close();
    }
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The bytes of a small catalogue with the given structure version and statements.
inline std::string CatalogueBytes(const wxString& scratch, const char* version,
                                  std::initializer_list<const char*> more = {})
{
    BuildCatalogueOfVersion(scratch, version);
    {
        wxSQLite3Database db;
        db.Open(scratch, wxString());
        for (const char* sql : more)
            db.ExecuteUpdate(wxString::FromUTF8(sql));
        db.Close();
    }
    const std::string bytes = ReadFileBytes(scratch.utf8_string());
    wxRemoveFile(scratch);
    return bytes;
}

inline std::string CatalogueZip(const std::string& catalogue)
{
    return ZipBytes({{GetCatalogueFileName().utf8_string(), catalogue}});
}
