#pragma once

#include "support/WxStringPrint.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <string>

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
        // A test may have made the folder read-only; allow the clean-up anyway.
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const { return m_path + wxFILE_SEP_PATH + name; }

private:
    wxString m_path;
};
