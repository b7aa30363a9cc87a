/*
 * Chooses a downloader by the address's scheme and holds what downloaders share. LeggiTesto
 * collects a small answer in a string through its own sink, Scarica passes blocks to the caller's
 * sink, and both end in the Trasferisci of the object CreaDownloader made. The waiting limits are
 * one set for the whole process.
 */
#include "update/Download.h"

#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/fs_zip.h>

namespace
{

class CTextSink : public IDownloadSink
{
public:
    CTextSink(std::string& bytes, std::size_t limit) : m_bytes(bytes), m_limit(limit) {}
    bool Dimensione(std::uint64_t) override { return true; }
    bool Blocco(const char* data, std::size_t size) override
    {
        // The text starts empty and never passes m_limit, so the subtraction cannot wrap: with a
        // limit of 65536 and 60000 bytes held, a block of 10000 adds 5536 and stops the transfer.
        m_bytes.append(data, std::min(size, m_limit - m_bytes.size()));
        return m_bytes.size() < m_limit;
    }

private:
    std::string& m_bytes;
    std::size_t m_limit;
};

// An address the program cannot fetch: every request ends as an address that is not valid.
class CNessunDownloader : public IDownloader
{
protected:
    EsitoScaricamento Trasferisci(const wxString&, IDownloadSink&, std::chrono::milliseconds) override
    {
        return EsitoScaricamento::UrlNonValido;
    }
};

} // namespace

LimitiRete& LimitiDiRete()
{
    static LimitiRete limiti;
    return limiti;
}

EsitoScaricamento IDownloader::LeggiTesto(const wxString& url, std::string& bytes, std::size_t limit)
{
    bytes.clear();
    CTextSink sink(bytes, limit);
    const EsitoScaricamento esito = Trasferisci(url, sink, LimitiDiRete().letturaVersione);
    if (esito != EsitoScaricamento::Completo)
        bytes.clear();
    // A version file longer than the limit is read as far as the limit.
    return esito == EsitoScaricamento::Interrotto ? EsitoScaricamento::Completo : esito;
}

EsitoScaricamento IDownloader::Scarica(const wxString& url, IDownloadSink& sink)
{
    // Zero leaves the total time unbounded, so a large file on a slow line can still finish.
    return Trasferisci(url, sink, std::chrono::milliseconds::zero());
}

std::unique_ptr<IDownloader> CreaDownloader(const wxString& url)
{
    const wxString lower = url.Lower();
    if (lower.StartsWith(wxS("http://")) || lower.StartsWith(wxS("https://")))
        return CreaDownloaderCurl();
    // Never null: the refusal shows as UrlNonValido at the first request.
    return std::make_unique<CNessunDownloader>();
}

void RegistraGestoriFileSystem()
{
    static bool registrati = false;
    if (registrati)
        return;
    registrati = true;
    // wxFileSystem takes ownership of the handlers.
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxFileSystem::AddHandler(new wxZipFSHandler);
}
