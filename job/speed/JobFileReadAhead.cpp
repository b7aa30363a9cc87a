#include "job/speed/JobFileReadAhead.h"

CJobFileReadAhead::~CJobFileReadAhead()
{
    Drop();
}

void CJobFileReadAhead::Start(const wxString& path, JobFileSource read)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Finish();
    if (path.empty())
        return;
    m_path = path;
    // The thread reads into members nobody else touches until it has been joined.
    m_thread = std::thread([this, path, read = std::move(read)] { m_status = read(path, m_commessa, nullptr); });
}

JobFileStatus CJobFileReadAhead::Read(const wxString& path, CCommessa& commessa, JobFileProblem* problem)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable())
        {
            m_thread.join();
            // Only an accepted order is handed over. A refusal is confirmed by reading again:
            // the reading may have begun before the toolkit had set up how file names are
            // converted, and a good file must never be refused for that.
            const bool handedOver = path == m_path && m_status == JobFileStatus::Accepted;
            if (handedOver)
                commessa.TakeOver(m_commessa);
            Finish();
            if (handedOver)
                return JobFileStatus::Accepted;
        }
    }
    return ReadJobFileAt(path, commessa, problem);
}

void CJobFileReadAhead::Drop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Finish();
}

void CJobFileReadAhead::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
    m_path.clear();
    m_commessa = CCommessa();
    m_status = JobFileStatus::Unreadable;
}
