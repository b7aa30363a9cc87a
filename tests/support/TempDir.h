#pragma once

#include "support/WxStringPrint.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// The names of the files in `folder` (hidden ones too, none below it), sorted.
inline std::vector<wxString> FileNamesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    std::vector<wxString> names;
    for (const wxString& f : files)
        names.push_back(wxFileName(f).GetFullName());
    std::sort(names.begin(), names.end());
    return names;
}
