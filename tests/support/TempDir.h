#pragma once

#include "support/WxStringPrint.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it.
class CTempDir
{
public:
    CTempDir()
    {
        wxString base = wxFileName::CreateTempFileName(wxS("km4test"));
        wxRemoveFile(base);
        wxFileName::Mkdir(base, 0700, wxPATH_MKDIR_FULL);
        m_path = base;
    }
    ~CTempDir()
    {
        // A test may have made the folder, or one below it, read-only: give the owner its
        // rights back first, or the clean-up would leave the folder behind.
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path root(m_path.utf8_string());
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        {
            std::error_code ignored;
            if (it->is_directory(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const { return m_path + wxFILE_SEP_PATH + name; }

private:
    wxString m_path;
};
