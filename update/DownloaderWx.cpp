/*
 * Fetches plain http addresses through wxWidgets' own streams. The constructor readies the sockets
 * and the file system handlers that the reads rely on. LeggiTesto then goes through wxFileSystem
 * and gathers a short text up to a limit, while Scarica opens a wxURL and feeds a sink block by
 * block, checking the total against the announced size.
 */
#include "update/Download.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <wx/stream.h>
#include <wx/url.h>

#include <memory>

namespace
{

class CDownloaderWx : public IDownloader
{
public:
    // wxWidgets wants its sockets initialised from the main thread, so the first object belongs
    // there.
    CDownloaderWx()
    {
        // A console program has no event loop that would do it.
        if (!wxSocketBase::IsInitialized())
            wxSocketBase::Initialize();
        RegistraGestoriFileSystem();
    }

    EsitoScaricamento LeggiTesto(const wxString& url, std::string& bytes, std::size_t limit) override
    {
        bytes.clear();
        if (!IsHttp(url))
            return EsitoScaricamento::UrlNonValido;
        // A failure is told once, by the caller, in the user's words.
        wxLogNull quiet;
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(url, wxFS_READ));
        // The stream belongs to `file` and must not be deleted or used after it.
        wxInputStream* in = file ? file->GetStream() : nullptr;
        if (!in)
            return EsitoScaricamento::NessunoStream;
        char block[kBloccoScaricamento];
        while (bytes.size() < limit)
        {
            // Asks for no more than still fits: with a limit of 65536 and 60000 bytes held, 5536.
            in->Read(block, std::min(sizeof block, limit - bytes.size()));
            const size_t n = in->LastRead();
            bytes.append(block, n);
            // The bytes are kept before this test because the last read can bring data together
            // with the end of the stream. A read of nothing also ends the loop, which could
            // otherwise spin forever.
            if (n == 0 || in->GetLastError() != wxSTREAM_NO_ERROR)
                break;
        }
        return in->GetLastError() == wxSTREAM_READ_ERROR ? EsitoScaricamento::ErroreLettura
                                                         : EsitoScaricamento::Completo;
    }

    EsitoScaricamento Scarica(const wxString& text, IDownloadSink& sink) override
    {
        if (!IsHttp(text))
            return EsitoScaricamento::UrlNonValido;
        wxLogNull quiet;
        wxURL url(text);
        if (url.GetError() != wxURL_NOERR)
            return EsitoScaricamento::UrlNonValido;
        // Unlike the stream of a wxFSFile, this one is the caller's to delete.
        std::unique_ptr<wxInputStream> in(url.GetInputStream());
        if (!in)
            return EsitoScaricamento::NessunoStream;

        const wxFileOffset reported = in->GetSize();
        // A size that is not above zero counts as not announced, and the final count is then not
        // checked.
        const std::uint64_t size = reported > 0 ? static_cast<std::uint64_t>(reported) : 0;
        if (!sink.Dimensione(size))
            return EsitoScaricamento::Interrotto;

        char block[kBloccoScaricamento];
        std::uint64_t total = 0;
        for (;;)
        {
            in->Read(block, sizeof block);
            const size_t n = in->LastRead();
            const wxStreamError error = in->GetLastError();
            // Data goes to the sink before the error is looked at: of 25000 bytes, the last 5000
            // may arrive along with wxSTREAM_EOF.
            if (n > 0)
            {
                total += n;
                if (!sink.Blocco(block, n))
                    return EsitoScaricamento::Interrotto;
            }
            if (error == wxSTREAM_EOF || (error == wxSTREAM_NO_ERROR && n == 0))
                break;
            if (error != wxSTREAM_NO_ERROR)
                return EsitoScaricamento::ErroreLettura;
        }
        // The stream ends quietly when the connection drops; only the count tells.
        if (size > 0 && total != size)
            return EsitoScaricamento::ErroreLettura;
        return EsitoScaricamento::Completo;
    }

private:
    static bool IsHttp(const wxString& url) { return url.Lower().StartsWith(wxS("http://")); }
};

} // namespace

std::unique_ptr<IDownloader> CreaDownloaderWx()
{
    return std::make_unique<CDownloaderWx>();
}
