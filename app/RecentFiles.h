#pragma once

#include <wx/string.h>

#include <vector>

class wxConfigBase;

// The recent job files, newest first, as the File menu lists them (at most 9).
class CRecentFiles
{
public:
    static constexpr size_t MaxFiles = 9;

    // Moves an already listed path to the top instead of listing it twice.
    void AddFile(const wxString& path);
    // Positions count from 0; a position past the end removes nothing.
    void RemoveFile(size_t index);
    size_t GetCount() const { return m_files.size(); }
    wxString GetFile(size_t index) const { return index < m_files.size() ? m_files[index] : wxString(); }
    const std::vector<wxString>& GetFiles() const { return m_files; }

    // Keys "file1" to "file9" under the config's current path, in list order.
    void Load(wxConfigBase& config);
    void Save(wxConfigBase& config) const;

    bool operator==(const CRecentFiles&) const = default;

private:
    std::vector<wxString> m_files;
};
