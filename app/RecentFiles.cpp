/*
 * Keeps a list of paths in which the front is the newest, and mirrors it to numbered configuration
 * keys. The caller must set the configuration's path before Load or Save, because the keys are
 * relative.
 */
#include "app/RecentFiles.h"

#include <wx/confbase.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

wxString KeyFor(size_t index)
{
    return wxString::Format(wxS("file%d"), static_cast<int>(index + 1));
}

bool SamePath(const wxString& a, const wxString& b)
{
    // SameAs normalises both paths before comparing, so two spellings of one file count as a
    // single entry.
    return wxFileName(a).SameAs(wxFileName(b)) || a == b;
}

} // namespace

void CRecentFiles::AddFile(const wxString& path)
{
    auto found = std::find_if(m_files.begin(), m_files.end(), [&](const wxString& f) { return SamePath(f, path); });
    if (found != m_files.end())
        m_files.erase(found);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > MaxFiles)
        m_files.resize(MaxFiles);
}

void CRecentFiles::RemoveFile(size_t index)
{
    if (index < m_files.size())
        m_files.erase(m_files.begin() + static_cast<std::ptrdiff_t>(index));
}

void CRecentFiles::Load(wxConfigBase& config)
{
    m_files.clear();
    for (size_t i = 0; i < MaxFiles; ++i)
    {
        wxString path;
        // The first missing key ends the list, while an empty value is merely skipped.
        if (!config.Read(KeyFor(i), &path))
            break;
        if (!path.empty())
            m_files.push_back(path);
    }
}

void CRecentFiles::Save(wxConfigBase& config) const
{
    for (size_t i = 0; i < MaxFiles; ++i)
    {
        // Leftover keys are deleted: with three files, "file4" to "file9" go, or the next Load
        // would bring them back.
        if (i < m_files.size())
            config.Write(KeyFor(i), m_files[i]);
        else if (config.HasEntry(KeyFor(i)))
            config.DeleteEntry(KeyFor(i), false);
    }
}
