#pragma once

// The mark that a job file is open in a program, as office suites leave one beside a document
// in use: ".~lock.NAME#" in the job file's folder, holding one line
//     user,host,pid,time
// (the login name, the host name, the process id, and the local time the file was opened as
// "YYYY-MM-DD HH:MM:SS"). The user name is read as everything before the last three commas,
// so a comma in it does no harm.

#include <wx/string.h>

struct JobFileLockHolder
{
    wxString user;
    wxString host;
    long pid = 0;
    wxString time;
};

// The lock file's path for the job file at `jobFile`.
wxString LockFilePath(const wxString& jobFile);
// The line the lock file holds for `holder`, and back. Parsing fails on anything that does
// not name a host and a positive process id.
wxString LockFileLine(const JobFileLockHolder& holder);
bool ParseLockFileLine(const wxString& line, JobFileLockHolder& holder);
// This process, now.
JobFileLockHolder ThisProcessHolder();

// Who the lock beside `jobFile` names; false when there is none or it names nobody.
bool ReadLockHolder(const wxString& jobFile, JobFileLockHolder& holder);
// Whether the holder may still have the file open: a live process on this host, or anyone on
// another host, whose processes cannot be looked at from here.
bool HolderIsLive(const JobFileLockHolder& holder);
// Whether a program other than this one has `jobFile` open; `holder` then says who. The one
// check every command that writes onto a job file makes first.
bool LockedByLiveProgram(const wxString& jobFile, JobFileLockHolder& holder);

// The lock this program holds on one job file; removed when released or destroyed, and only
// while it still names this process (another program may have taken it over meanwhile).
class CJobFileLock
{
public:
    enum class Result
    {
        Acquired,
        // Another live program holds it; `holder` says who.
        HeldByOther,
        // No lock can be made there (a read-only folder, a full disk): the file still opens.
        Impossible,
    };

    CJobFileLock() = default;
    ~CJobFileLock() { Release(); }
    CJobFileLock(CJobFileLock&& other) noexcept;
    CJobFileLock& operator=(CJobFileLock&& other) noexcept;
    CJobFileLock(const CJobFileLock&) = delete;
    CJobFileLock& operator=(const CJobFileLock&) = delete;

    // Locks `jobFile`, first releasing what this held. A lock left by a process of this host
    // that is gone, or one that names nobody, is replaced; with `takeOver` a live one is too.
    Result Acquire(const wxString& jobFile, JobFileLockHolder& holder, bool takeOver = false);
    void Release();
    bool IsHeld() const { return !m_lockPath.empty(); }
    // Whether this holds the lock of `jobFile`.
    bool Holds(const wxString& jobFile) const { return IsHeld() && m_lockPath == LockFilePath(jobFile); }

private:
    wxString m_lockPath;
};
