#include "job/SafeFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <string>
#ifdef __UNIX__
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

wxString SystemReason(int code)
{
    return wxSysErrorMsgStr(static_cast<unsigned long>(code != 0 ? code : EIO));
}

#ifdef __UNIX__
// Links keep pointing at the order: the file at the end of the chain of links takes the new
// contents, and every link stays a link. The end may not exist yet; then it is created there.
bool FinalTarget(const wxString& path, wxString& target, int& error)
{
    std::string current(path.fn_str());
    // The system's own bound on a chain of links.
    for (int hop = 0; hop < 40; ++hop)
    {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            target = wxString(current.c_str(), *wxConvFileName);
            return true;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<size_t>(length) >= link.size())
        {
            error = length < 0 ? errno : EIO;
            return false;
        }
        link.resize(static_cast<size_t>(length));
        // A relative link is relative to the folder that holds it.
        const size_t slash = current.rfind('/');
        current = link[0] == '/' || slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
    }
    error = ELOOP;
    return false;
}
#else
bool FinalTarget(const wxString& path, wxString& target, int&)
{
    target = path;
    return true;
}
#endif

// Only a plain file is replaced: a folder, a pipe or a device in its place is no saved file,
// and putting a file there would take it away from whoever uses it.
wxString NotAFile(const wxStructStat& st)
{
    if (S_ISDIR(st.st_mode))
        return _("il percorso indica una cartella, non un file");
    return _("il percorso indica un file speciale (pipe, dispositivo o socket), non un file normale");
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

    wxString target;
    int error = 0;
    if (!FinalTarget(path, target, error))
    {
        reason = SystemReason(error);
        return false;
    }
    wxStructStat old;
    const bool replacing = wxStat(target, &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
    {
        reason = NotAFile(old);
        return false;
    }
    // Writing beside a file the user may not change would replace it all the same.
    if (replacing && !wxIsWritable(target))
    {
        reason = SystemReason(EACCES);
        return false;
    }

    wxFile file;
    wxString tempPath;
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
