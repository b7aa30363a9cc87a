#pragma once

// Measured by tools/bench-open.sh: from the start of `kolmexa4 ORDER.km4` to the order on screen.

#include "job/Commessa.h"
#include "job/JobFileProblem.h"

#include <wx/string.h>

#include <mutex>
#include <thread>

// A job file read on a thread of its own from the moment its name is known: the order named
// on the program's command line is read while the toolkit and the windows start, so that
// opening it finds it read. It serves one opening only, the first after it was started;
// after that, or for another file, reading is done afresh, so that nothing stale is ever
// handed out.
class CJobFileReadAhead
{
public:
    CJobFileReadAhead() = default;
    ~CJobFileReadAhead();
    CJobFileReadAhead(const CJobFileReadAhead&) = delete;
    CJobFileReadAhead& operator=(const CJobFileReadAhead&) = delete;

    // Starts reading `path` with `read` (an empty path reads nothing); whatever was read
    // before is dropped.
    void Start(const wxString& path, JobFileSource read = ReadJobFileAt);
    // Reads `path` into a fresh `commessa`: the order read ahead, waited for if need be, when
    // this is the first reading since Start, of the same file, and the file was accepted;
    // otherwise ReadJobFileAt. Callable from any thread.
    JobFileStatus Read(const wxString& path, CCommessa& commessa, JobFileProblem* problem = nullptr);
    // Waits for a reading still going on and forgets it.
    void Drop();

private:
    void Finish();

    std::mutex m_mutex;
    std::thread m_thread;
    wxString m_path;
    CCommessa m_commessa;
    JobFileStatus m_status = JobFileStatus::Unreadable;
};
