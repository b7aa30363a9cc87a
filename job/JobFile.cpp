#include "job/Commessa.h"

#include "base/Reporter.h"
#include "job/JobFileLimits.h"
#include "job/JobFileProblem.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"
#include "job/JobFileStamp.h"
#include "job/SafeFile.h"
#include "job/speed/BulkMemory.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

namespace {

// Closes the file however the reading ends.
class COpenFile
{
public:
    explicit COpenFile(const wxString& path) : m_fd(open(path.fn_str(), O_RDONLY | O_CLOEXEC)) {}
    ~COpenFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    COpenFile(const COpenFile&) = delete;
    COpenFile& operator=(const COpenFile&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool Refuse(JobFileProblem& problem, JobFileProblem::Kind kind, int error = 0)
{
    problem.kind = kind;
    problem.error = error;
    return false;
}

// The whole file in memory of its own; false, with the reason, when it cannot be read whole.
bool ReadWholeFile(const wxString& path, std::unique_ptr<CBulkMemory>& memory, std::string_view& bytes,
                   struct stat& status, JobFileProblem& problem)
{
    const COpenFile file(path);
    const int fd = file.Get();
    if (fd < 0)
        return Refuse(problem, JobFileProblem::Kind::CannotOpen, errno);
    if (fstat(fd, &status) != 0)
        return Refuse(problem, JobFileProblem::Kind::CannotOpen, errno);
    if (!S_ISREG(status.st_mode) || status.st_size < 0)
        return Refuse(problem, JobFileProblem::Kind::NotAFile);
    if (static_cast<unsigned long long>(status.st_size) > kMaxBytesFileCommessa)
    {
        problem.limit = static_cast<long long>(kMaxBytesFileCommessa);
        return Refuse(problem, JobFileProblem::Kind::TooLarge);
    }
    const auto size = static_cast<size_t>(status.st_size);
    try
    {
        memory = std::make_unique<CBulkMemory>(size);
    }
    catch (const std::bad_alloc&)
    {
        return Refuse(problem, JobFileProblem::Kind::OutOfMemory);
    }
    memory->Grow(size);
    size_t done = 0;
    while (done < size)
    {
        const ssize_t got = read(fd, memory->Data() + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // A file that shrank while being read is not read whole.
        if (got < 0)
            return Refuse(problem, JobFileProblem::Kind::CannotOpen, errno);
        if (got == 0)
            return Refuse(problem, JobFileProblem::Kind::ChangedWhileRead);
        done += static_cast<size_t>(got);
    }
    bytes = std::string_view(memory->Data(), size);
    return true;
}

} // namespace

JobFileStatus ReadJobFileAt(const wxString& path, CCommessa& commessa, JobFileProblem* problem)
{
    JobFileProblem unused;
    JobFileProblem& why = problem ? *problem : unused;
    why = JobFileProblem();
    std::unique_ptr<CBulkMemory> memory;
    std::string_view bytes;
    struct stat status;
    if (!ReadWholeFile(path, memory, bytes, status, why))
        return JobFileStatus::Unreadable;
    const JobFileStatus read = ReadJobFile(bytes, commessa, JobFileParser::Automatic, &why);
    if (read == JobFileStatus::Accepted)
        commessa.Impronta = StampOf(bytes, status);
    return read;
}

bool CCommessa::Save(const wxString& path, IReporter& reporter)
{
    // An order the reader would refuse is not written: the file would be lost to the user.
    wxString reason = FuoriLimitiFileCommessa(*this);
    bool saved = false;
    try
    {
        if (reason.empty())
        {
            const std::string text = JobFileText(*this);
            if (text.size() > kMaxBytesFileCommessa)
                reason = _("il file di dati sarebbe troppo grande");
            else
                saved = ReplaceFileContents(path, text, reason);
            struct stat status;
            if (saved)
                Impronta = stat(path.fn_str(), &status) == 0 ? StampOf(text, status) : JobFileStamp();
        }
    }
    catch (const std::bad_alloc&)
    {
        reason = wxSysErrorMsgStr(ENOMEM);
    }
    if (!saved)
    {
        reporter.ShowError(_("Impossibile salvare la commessa: ") + path + wxS("\n") + reason);
        return false;
    }
    NomeFile = path;
    Modificata = false;
    return true;
}

bool CCommessa::Load(const wxString& path, IReporter& reporter, const JobFileSource& read)
{
    if (!wxFileName::FileExists(path))
    {
        reporter.ShowError(_("Il file specificato e' inesistente"));
        return false;
    }

    // Read into a fresh order, so that a refused file leaves this one as it was.
    CCommessa loaded;
    JobFileProblem problem;
    const JobFileStatus status = read(path, loaded, &problem);
    switch (status)
    {
    case JobFileStatus::Unreadable:
    {
        // The first line as it always was; the second says which file and what is wrong.
        const wxString motivo = DescriviProblema(problem);
        reporter.ShowError(_("Impossibile caricare il file di dati.") + wxS("\n") + path +
                           (motivo.empty() ? wxString() : wxS(": ") + motivo));
        return false;
    }
    case JobFileStatus::NotAJobFile:
        reporter.ShowError(_("Impossibile proseguire: questo non e' un file di dati valido per questo programma."));
        return false;
    case JobFileStatus::Accepted:
        break;
    }
    // Any accepted file binds the order to its path, even one without entries: whoever opened
    // it expects "Salva" to write back to it.
    loaded.NomeFile = path;
    loaded.Modificata = false;
    TakeOver(loaded);
    return true;
}
