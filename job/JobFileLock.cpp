/*
 * Marks a job file as open by creating a one-line lock file beside it, and reads such marks back
 * to learn who has the file. Taking a lock rests on exclusive creation: when a lock is already
 * there its line is parsed, and the host and process id in it decide between giving way and
 * replacing it. The check made before writing onto a job file uses the same reading and the same
 * tests but takes no lock. A held lock is remembered by its path alone, so releasing it reads the
 * file again first.
 */
#include "job/JobFileLock.h"

#include "job/ProcessRunning.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

wxString LockFilePath(const wxString& jobFile)
{
    wxFileName name(jobFile);
    // Only the name changes and the folder stays: "lavori/casa.xml" gives
    // "lavori/.~lock.casa.xml#".
    name.SetFullName(wxS(".~lock.") + name.GetFullName() + wxS("#"));
    return name.GetFullPath();
}

wxString LockFileLine(const JobFileLockHolder& holder)
{
    return holder.user + wxS(",") + holder.host + wxS(",") + wxString::Format(wxS("%ld"), holder.pid) + wxS(",") +
           holder.time;
}

bool ParseLockFileLine(const wxString& line, JobFileLockHolder& holder)
{
    wxString rest = line;
    rest.Trim();
    JobFileLockHolder parsed;
    // The fields are peeled off from the right: "a,b,pc1,42,T" gives the time T, then 42, then
    // pc1, and leaves "a,b" as the user.
    parsed.time = rest.AfterLast(',');
    rest = rest.BeforeLast(',');
    const wxString pid = rest.AfterLast(',');
    rest = rest.BeforeLast(',');
    parsed.host = rest.AfterLast(',');
    parsed.user = rest.BeforeLast(',');
    // The commas are counted because AfterLast returns the whole text when it finds none:
    // "pc1,42,T" would otherwise pass as host pc1 with no user.
    if (line.Freq(',') < 3 || parsed.host.empty() || !pid.ToLong(&parsed.pid) || parsed.pid <= 0)
        return false;
    holder = parsed;
    return true;
}

JobFileLockHolder ThisProcessHolder()
{
    JobFileLockHolder holder;
    holder.user = wxGetUserId();
    holder.host = wxGetHostName();
    holder.pid = static_cast<long>(getpid());
    holder.time = wxDateTime::Now().Format(wxS("%Y-%m-%d %H:%M:%S"));
    return holder;
}

namespace
{

// A lock file is a line; anything much longer is not one.
constexpr size_t kMaxLockBytes = 4096;

bool ReadLockFile(const wxString& lockPath, JobFileLockHolder& holder)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path turns out to be a named
    // pipe.
    const int fd = open(lockPath.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    std::string bytes(kMaxLockBytes, '\0');
    ssize_t got;
    do
        got = read(fd, bytes.data(), bytes.size());
    while (got < 0 && errno == EINTR);
    close(fd);
    if (got <= 0)
        return false;
    bytes.resize(static_cast<size_t>(got));
    // Bytes that are not valid UTF-8 convert to an empty text, which the parser refuses like any
    // other line without commas.
    return ParseLockFileLine(wxString::FromUTF8(bytes.data(), bytes.size()).BeforeFirst('\n'), holder);
}

// Both must match, since the same process id on another host is another program.
bool IsThisProcess(const JobFileLockHolder& holder)
{
    return holder.host == wxGetHostName() && holder.pid == static_cast<long>(getpid());
}

// Creates the lock only where there is none: a rename, as safe saving does, would replace
// another program's lock. A lock that cannot be written whole is removed again. 0, or the
// error met.
int CreateLockFile(const wxString& lockPath)
{
    const int fd = open(lockPath.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const std::string line = (LockFileLine(ThisProcessHolder()) + wxS("\n")).utf8_string();
    size_t done = 0;
    int error = 0;
    while (done < line.length() && error == 0)
    {
        const ssize_t put = write(fd, line.data() + done, line.length() - done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write that takes nothing yet reports no error counts as a full disk; without this the
        // loop would never end.
        if (put <= 0)
            error = put < 0 ? errno : ENOSPC;
        else
            done += static_cast<size_t>(put);
    }
    // Closing can be the first to report that the data was not stored; an error met earlier is
    // kept as the cause.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        unlink(lockPath.fn_str());
    return error;
}

} // namespace

bool ReadLockHolder(const wxString& jobFile, JobFileLockHolder& holder)
{
    return ReadLockFile(LockFilePath(jobFile), holder);
}

bool HolderIsLive(const JobFileLockHolder& holder)
{
    if (holder.host != wxGetHostName())
        return true;
    return ProcessRunning(holder.pid);
}

// A lock of this very process does not count, and `holder` is left untouched when the answer is
// false.
bool LockedByLiveProgram(const wxString& jobFile, JobFileLockHolder& holder)
{
    JobFileLockHolder found;
    if (!ReadLockHolder(jobFile, found) || IsThisProcess(found) || !HolderIsLive(found))
        return false;
    holder = found;
    return true;
}

CJobFileLock::CJobFileLock(CJobFileLock&& other) noexcept : m_lockPath(std::move(other.m_lockPath))
{
    // A moved-from string need not be empty; a path left here would make the other object's
    // destructor remove the lock that now belongs to this one.
    other.m_lockPath.clear();
}

CJobFileLock& CJobFileLock::operator=(CJobFileLock&& other) noexcept
{
    if (this != &other)
    {
        Release();
        // Release has emptied this path, so the swap leaves the other object holding nothing.
        m_lockPath.swap(other.m_lockPath);
    }
    return *this;
}

CJobFileLock::Result CJobFileLock::Acquire(const wxString& jobFile, JobFileLockHolder& holder, bool takeOver)
{
    Release();
    const wxString lockPath = LockFilePath(jobFile);
    // The second round follows the removal of a stale lock; a third program racing for the
    // same file is told about at the next open.
    for (int round = 0; round < 2; ++round)
    {
        const int error = CreateLockFile(lockPath);
        if (error == 0)
        {
            m_lockPath = lockPath;
            return Result::Acquired;
        }
        if (error != EEXIST)
            return Result::Impossible;
        JobFileLockHolder found;
        if (ReadLockFile(lockPath, found) && !IsThisProcess(found) && HolderIsLive(found) && !takeOver)
        {
            holder = found;
            return Result::HeldByOther;
        }
        // ENOENT is no failure: someone else removed the lock first, and the next round can still
        // create one.
        if (unlink(lockPath.fn_str()) != 0 && errno != ENOENT)
            return Result::Impossible;
    }
    // Both rounds met an existing lock, so a new one appeared after the first was gone.
    return Result::Impossible;
}

void CJobFileLock::Release()
{
    if (m_lockPath.empty())
        return;
    JobFileLockHolder found;
    if (ReadLockFile(m_lockPath, found) && IsThisProcess(found))
        unlink(m_lockPath.fn_str());
    // Forgotten even when the file was left in place, so a second call, or the destructor later,
    // does nothing.
    m_lockPath.clear();
}
