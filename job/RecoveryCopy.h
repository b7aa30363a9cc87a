#pragma once

// Unsaved work kept on disk while the program runs, so that a crash or a power cut loses at
// most the last few seconds. Each running program keeps one copy of its order, named after
// its host and process; a copy whose process is gone is what a later start offers back.

#include <wx/datetime.h>
#include <wx/string.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CCommessa;

// $XDG_STATE_HOME/kolmexa4/recovery, with ~/.local/state when the variable is unset or not
// an absolute path.
wxString RecoveryFolder();

// A copy found on disk.
struct RecoveryCopyFound
{
    wxString file;     // the copy itself, a job file
    wxString nomeFile; // the file the order came from; empty for an order never saved
    wxString host;
    long pid = 0;
    wxDateTime lastChange;
};

// The copies in `folder` left by programs of this host that are no longer running, the most
// recently changed first. Copies of live programs and of other hosts (whose processes cannot
// be seen from here) are never listed.
std::vector<RecoveryCopyFound> AbandonedRecoveryCopies(const wxString& folder);
// Once at start-up, before this program writes its copy: a copy under its name was left by an
// earlier run given the same process id (after a restart the ids come round again). It is
// moved aside, where the search above finds it, instead of being overwritten.
void SetAsideEarlierRecoveryCopy(const wxString& folder);
// Removes a copy and what describes it.
void RemoveRecoveryCopy(const wxString& file);

// This program's own copy. Writing and removing happen on a thread of their own, in the order
// asked; a write asked while another waits replaces it. The destructor finishes what was asked.
class CRecoveryCopy
{
public:
    explicit CRecoveryCopy(const wxString& folder);
    ~CRecoveryCopy();
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // `snapshot` is the order as it is now, taken over by the writer.
    void Write(std::unique_ptr<CCommessa> snapshot, const wxDateTime& lastChange);
    void Remove();
    // Waits until everything asked so far is done.
    void Flush();

    const wxString& File() const { return m_file; }

private:
    struct Job
    {
        std::unique_ptr<CCommessa> snapshot; // null: remove
        wxDateTime lastChange;
    };
    void Run();
    void Do(Job& job);

    wxString m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::unique_ptr<Job> m_pending;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};
