#include "job/SafeFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>

namespace {

wxString SystemReason(int code)
{
    return wxSysErrorMsgStr(static_cast<unsigned long>(code != 0 ? code : EIO));
}

// A symbolic link keeps pointing at the order: the new contents replace its target.
wxString FinalTarget(const wxString& path)
{
    wxFileName name(path);
    if (name.Exists(wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW))
        return name.ResolveLink().GetFullPath();
    return path;
}

// A name beside the target that no other file has; the file is created exclusively.
bool CreateSibling(const wxString& target, wxFile& file, wxString& tempPath, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        tempPath = target + wxString::Format(wxS(".%lu-%d.tmp"), wxGetProcessId(), attempt);
        errno = 0;
        if (file.Create(tempPath, false, wxS_DEFAULT))
            return true;
        error = errno;
        if (error != EEXIST)
            return false;
    }
    return false;
}

bool WriteAll(wxFile& file, const std::string& bytes, int& error)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        errno = 0;
        const size_t written = file.Write(bytes.data() + done, bytes.size() - done);
        if (written == 0)
        {
            error = file.GetLastError() != 0 ? file.GetLastError() : ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString& reason)
{
    // The caller shows one message with the reason; the library's own logging would add more.
    wxLogNull quiet;

    const wxString target = FinalTarget(path);
    wxStructStat old;
    const bool replacing = wxStat(target, &old) == 0 && !S_ISDIR(old.st_mode);
    // Writing beside a file the user may not change would replace it all the same.
    if (replacing && !wxIsWritable(target))
    {
        reason = SystemReason(EACCES);
        return false;
    }

    wxFile file;
    wxString tempPath;
    int error = 0;
    if (!CreateSibling(target, file, tempPath, error))
    {
        reason = SystemReason(error);
        return false;
    }

    bool ok = WriteAll(file, bytes, error);
    if (ok && !file.Flush())
    {
        error = errno;
        ok = false;
    }
    if (ok && !file.Close())
    {
        error = errno;
        ok = false;
    }
    if (ok && replacing)
        wxChmod(tempPath, old.st_mode & 07777);
#ifdef __WINDOWS__
    // rename() there refuses an existing target.
    if (ok && !wxRenameFile(tempPath, target, true))
#else
    if (ok && wxRename(tempPath, target) != 0)
#endif
    {
        error = errno;
        ok = false;
    }
    if (!ok)
    {
        file.Close();
        wxRemoveFile(tempPath);
        reason = SystemReason(error);
    }
    return ok;
}
