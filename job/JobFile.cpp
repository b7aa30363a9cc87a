#include "job/Commessa.h"

#include "app/Reporter.h"
#include "job/BulkMemory.h"
#include "job/JobFileLimits.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"
#include "job/SafeFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <memory>
#include <new>

namespace {

// The whole file in memory of its own; false when it cannot be read whole.
bool ReadWholeFile(const wxString& path, std::unique_ptr<CBulkMemory>& memory, std::string_view& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || length > static_cast<wxFileOffset>(kMaxBytesFileCommessa))
        return false;
    const auto size = static_cast<size_t>(length);
    try
    {
        memory = std::make_unique<CBulkMemory>(size);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    memory->Grow(size);
    size_t done = 0;
    while (done < size)
    {
        const ssize_t got = file.Read(memory->Data() + done, size - done);
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    bytes = std::string_view(memory->Data(), size);
    return true;
}

} // namespace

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

bool CCommessa::Load(const wxString& path, IReporter& reporter, const TaskRunner& run)
{
    if (!wxFileName::FileExists(path))
    {
        reporter.ShowError(_("Il file specificato e' inesistente"));
        return false;
    }

    // Read into a fresh order, so that a refused file leaves this one as it was.
    CCommessa loaded;
    JobFileStatus status = JobFileStatus::Unreadable;
    run([&] {
        std::unique_ptr<CBulkMemory> memory;
        std::string_view bytes;
        if (ReadWholeFile(path, memory, bytes))
            status = ReadJobFile(bytes, loaded);
    });
    switch (status)
    {
    case JobFileStatus::Unreadable:
        reporter.ShowError(_("Impossibile caricare il file di dati."));
        return false;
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
    // The toolkit's string has no move: a moved order would copy its texts, however long, so
    // they are taken out first and swapped in after.
    wxString cliente;
    wxString descrizione;
    cliente.swap(loaded.Cliente);
    descrizione.swap(loaded.Descrizione);
    *this = std::move(loaded);
    Cliente.swap(cliente);
    Descrizione.swap(descrizione);
    return true;
}
