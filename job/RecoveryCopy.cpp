#include "job/RecoveryCopy.h"

#include "base/XdgFolders.h"
#include "job/Commessa.h"
#include "job/JobFileWriter.h"
#include "job/ProcessRunning.h"
#include "job/SafeFile.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace
{

const wxString kExtension = wxS(".km4");
// Beside each copy: the time of the last change (seconds since 1970) on the first line, the
// file the order came from on the rest.
const wxString kInfoExtension = wxS(".info");

wxString ThisHost()
{
    wxString host = wxGetHostName();
    // The name separates host and process at its last '-'; a '/' would make it a path.
    host.Replace(wxS("/"), wxS("_"));
    return host.empty() ? wxString(wxS("localhost")) : host;
}

std::string InfoText(const CCommessa& commessa, const wxDateTime& lastChange)
{
    const wxDateTime when = lastChange.IsValid() ? lastChange : wxDateTime::Now();
    return std::to_string(static_cast<long long>(when.GetTicks())) + "\n" + commessa.NomeFile.utf8_string();
}

// Host and process from "HOST-PID.km4"; process 0 for "HOST-rN.km4", a copy set aside by a
// later program that was given the same process id. False for any other name.
bool ParseName(const wxString& name, wxString& host, long& pid)
{
    if (!name.EndsWith(kExtension))
        return false;
    const wxString stem = name.Left(name.length() - kExtension.length());
    const size_t dash = stem.rfind('-');
    if (dash == wxString::npos || dash == 0)
        return false;
    wxString digits = stem.Mid(dash + 1);
    const bool setAside = digits.StartsWith(wxS("r"), &digits);
    if (digits.empty() || !digits.IsNumber() || !digits.ToLong(&pid) || pid <= 0)
        return false;
    if (setAside)
        pid = 0;
    host = stem.Left(dash);
    return true;
}

// The description beside a copy; a missing or damaged one leaves the order unnamed and
// the copy's own time.
void ReadInfo(RecoveryCopyFound& copy)
{
    wxFileName file(copy.file);
    copy.lastChange = file.GetModificationTime();
    wxFile info;
    const wxString infoPath = copy.file + kInfoExtension;
    wxLogNull quiet;
    if (!wxFileName::FileExists(infoPath) || !info.Open(infoPath))
        return;
    const wxFileOffset length = info.Length();
    if (length <= 0 || length > 64 * 1024)
        return;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (info.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return;
    const size_t newline = bytes.find('\n');
    if (newline == std::string::npos)
        return;
    try
    {
        const long long seconds = std::stoll(bytes.substr(0, newline));
        if (seconds > 0)
            copy.lastChange = wxDateTime(static_cast<time_t>(seconds));
    }
    catch (const std::exception&)
    {
    }
    copy.nomeFile = wxString::FromUTF8(bytes.data() + newline + 1, bytes.size() - newline - 1);
}

} // namespace

wxString RecoveryFolder()
{
    return XdgBaseFolder(wxS("XDG_STATE_HOME"), wxS("/.local/state")) + wxS("/kolmexa4/recovery");
}

std::vector<RecoveryCopyFound> AbandonedRecoveryCopies(const wxString& folder)
{
    std::vector<RecoveryCopyFound> found;
    wxLogNull quiet;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return found;
    const wxString host = ThisHost();
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("*") + kExtension, wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        RecoveryCopyFound copy;
        if (!ParseName(name, copy.host, copy.pid) || copy.host != host || ProcessRunning(copy.pid))
            continue;
        copy.file = folder + wxS("/") + name;
        ReadInfo(copy);
        found.push_back(copy);
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryCopyFound& a, const RecoveryCopyFound& b)
              { return a.lastChange.IsValid() && (!b.lastChange.IsValid() || a.lastChange > b.lastChange); });
    return found;
}

void SetAsideEarlierRecoveryCopy(const wxString& folder)
{
    wxLogNull quiet;
    const wxString host = ThisHost();
    const wxString file = folder + wxString::Format(wxS("/%s-%ld"), host, static_cast<long>(getpid())) + kExtension;
    if (!wxFileName::FileExists(file))
        return;
    for (long n = static_cast<long>(getpid()) * 1000 + 1; n % 1000 != 0; ++n)
    {
        const wxString aside = folder + wxString::Format(wxS("/%s-r%ld"), host, n) + kExtension;
        if (wxFileName::FileExists(aside))
            continue;
        rename(file.fn_str(), aside.fn_str());
        rename((file + kInfoExtension).fn_str(), (aside + kInfoExtension).fn_str());
        return;
    }
}

void RemoveRecoveryCopy(const wxString& file)
{
    // The description goes last: a copy without one is still offered.
    unlink(file.fn_str());
    unlink((file + kInfoExtension).fn_str());
}

CRecoveryCopy::CRecoveryCopy(const wxString& folder)
    : m_file(folder + wxS("/") + ThisHost() + wxString::Format(wxS("-%ld"), static_cast<long>(getpid())) + kExtension),
      m_thread([this]() { Run(); })
{
}

CRecoveryCopy::~CRecoveryCopy()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void CRecoveryCopy::Write(std::unique_ptr<CCommessa> snapshot, const wxDateTime& lastChange)
{
    auto job = std::make_unique<Job>();
    job->snapshot = std::move(snapshot);
    job->lastChange = lastChange;
    std::unique_ptr<Job> replaced;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The older order is freed here, outside the lock but on the caller's thread; the
        // writer never waits for it.
        replaced = std::move(m_pending);
        m_pending = std::move(job);
    }
    m_wake.notify_one();
}

void CRecoveryCopy::Remove()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = std::make_unique<Job>();
    }
    m_wake.notify_one();
}

void CRecoveryCopy::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this]() { return !m_pending && !m_busy; });
}

void CRecoveryCopy::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [this]() { return m_stop || m_pending; });
        if (!m_pending)
            return;
        std::unique_ptr<Job> job = std::move(m_pending);
        m_busy = true;
        lock.unlock();
        Do(*job);
        job.reset();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void CRecoveryCopy::Do(Job& job)
{
    if (!job.snapshot)
    {
        RemoveRecoveryCopy(m_file);
        return;
    }
    const wxFileName folder = wxFileName::DirName(wxFileName(m_file).GetPath());
    wxLogNull quiet;
    if (!folder.DirExists() && !folder.Mkdir(0700, wxPATH_MKDIR_FULL))
        return;
    // A copy that cannot be written leaves the previous one: the order itself is still in
    // the window, and the user's own save says what is wrong with the disk.
    wxString reason;
    if (ReplaceFileContents(m_file, JobFileText(*job.snapshot), reason))
        ReplaceFileContents(m_file + kInfoExtension, InfoText(*job.snapshot, job.lastChange), reason);
}
