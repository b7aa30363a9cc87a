#include "job/SafeFile.h"

#include "job/ProcessRunning.h"
#include "job/SameFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <limits>
#include <string>
#ifdef __UNIX__
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

wxString SystemReason(int code)
{
    return wxSysErrorMsgStr(static_cast<unsigned long>(code != 0 ? code : EIO));
}

#ifdef __UNIX__
// The temporary files of a write that was cut short (a killed process, a power cut) would
// stay beside the target for good: the next write there removes those whose process is gone.
// Only names this function's own writes make are touched, and never a live process's.
void RemoveStaleTemporaries(const wxString& target)
{
    const std::string path(target.fn_str());
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    const std::string suffix = ".tmp";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // PID-N between the two.
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        const size_t dash = middle.find('-');
        const auto digits = [](const std::string& s)
        { return !s.empty() && s.size() < 12 && s.find_first_not_of("0123456789") == std::string::npos; };
        if (dash == std::string::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)))
            continue;
        const long pid = std::stol(middle.substr(0, dash));
        // Ids that name no process are left alone, as a live one's file is.
        if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || ProcessRunning(pid))
            continue;
        const std::string stale = folder + (slash == std::string::npos ? "/" : "") + name;
        struct stat st;
        if (lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(stale.c_str());
    }
    closedir(dir);
}
#else
void RemoveStaleTemporaries(const wxString&) {}
#endif

// Only a plain file is replaced: a folder, a pipe or a device in its place is no saved file,
// and putting a file there would take it away from whoever uses it.
wxString NotAFile(const wxStructStat& st)
{
    if (S_ISDIR(st.st_mode))
        return _("il percorso indica una cartella, non un file");
    return _("il percorso indica un file speciale (pipe, dispositivo o socket), non un file normale");
}

} // namespace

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

namespace
{

bool WriteAll(wxFile& file, std::string_view bytes, int& error)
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

bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString& reason, bool sostituisciSolaLettura)
{
    return ReplaceFileContents(
        path, [&bytes](const AggiungiBytes& aggiungi) { return aggiungi(bytes); }, reason, sostituisciSolaLettura);
}

bool ReplaceFileContents(const wxString& path, const ScriviContenuto& scrivi, wxString& reason,
                         bool sostituisciSolaLettura)
{
    // The caller shows one message with the reason; the library's own logging would add more.
    wxLogNull quiet;

    wxString target;
    int error = 0;
    if (!ResolveLinks(path, target, error))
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
    const bool solaLettura = replacing && !wxIsWritable(target);
    if (solaLettura && !sostituisciSolaLettura)
    {
        reason = SystemReason(EACCES);
        return false;
    }

    RemoveStaleTemporaries(target);
    wxFile file;
    wxString tempPath;
    if (!CreateSibling(target, file, tempPath, error))
    {
        reason = SystemReason(error);
        return false;
    }

    // Small pieces are gathered into writes of a useful size.
    constexpr size_t kBlocco = 256 * 1024;
    std::string blocco;
    bool scritto = true;
    const AggiungiBytes aggiungi = [&](std::string_view bytes)
    {
        if (!scritto)
            return false;
        if (blocco.size() + bytes.size() > kBlocco)
        {
            scritto = WriteAll(file, blocco, error) && WriteAll(file, bytes, error);
            blocco.clear();
        }
        else
            blocco.append(bytes);
        return scritto;
    };
    const bool fatto = scrivi(aggiungi);
    bool ok = fatto && scritto && WriteAll(file, blocco, error);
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
    if (ok && replacing && !solaLettura)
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
        if (fatto || !scritto)
            reason = SystemReason(error);
    }
    return ok;
}
