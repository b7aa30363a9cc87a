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
public:
    EsitoScaricamento LeggiTesto(const wxString&, std::string& bytes, std::size_t) override
    {
        bytes.clear();
        return EsitoScaricamento::UrlNonValido;
    }
    EsitoScaricamento Scarica(const wxString&, IDownloadSink&) override { return EsitoScaricamento::UrlNonValido; }
};

} // namespace

EsitoScaricamento IDownloader::LeggiTesto(const wxString& url, std::string& bytes, std::size_t limit)
{
    bytes.clear();
    CTextSink sink(bytes, limit);
    const EsitoScaricamento esito = Scarica(url, sink);
    // A version file longer than the limit is read as far as the limit.
    return esito == EsitoScaricamento::Interrotto ? EsitoScaricamento::Completo : esito;
}

std::unique_ptr<IDownloader> CreaDownloader(const wxString& url)
{
    if (url.Lower().StartsWith(wxS("http://")))
        return CreaDownloaderWx();
    if (url.Lower().StartsWith(wxS("https://")))
        return CreaDownloaderCurl();
    return std::make_unique<CNessunDownloader>();
}

void RegistraGestoriFileSystem()
{
    static bool registrati = false;
    if (registrati)
        return;
    registrati = true;
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxFileSystem::AddHandler(new wxZipFSHandler);
}
