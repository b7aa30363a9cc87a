#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Where the bytes of a download go, block by block, as they arrive.
class IDownloadSink
{
public:
    virtual ~IDownloadSink() = default;
    // The size the server announced, 0 when it announced none. False stops the download.
    virtual bool Dimensione(std::uint64_t totale) = 0;
    // One block of at most kBloccoScaricamento bytes. False stops the download.
    virtual bool Blocco(const char* data, std::size_t size) = 0;
};

constexpr std::size_t kBloccoScaricamento = 10000;

enum class EsitoScaricamento
{
    Completo,
    UrlNonValido,  // the address cannot be parsed, or its scheme is not http or https
    NessunoStream, // no answer to read: refused, not found, nothing at that address
    ErroreLettura, // the answer broke off, or ended short of the size the server announced
    Interrotto,    // the sink stopped it
};

// Fetches addresses of the update server. The dialog and km4 share it; tests point it at a
// server on 127.0.0.1.
class IDownloader
{
public:
    virtual ~IDownloader() = default;

    // The whole answer, for the small version files; nothing past limit bytes is kept.
    virtual EsitoScaricamento LeggiTesto(const wxString& url, std::string& bytes, std::size_t limit);
    // The answer in blocks of kBloccoScaricamento bytes, never whole in memory.
    virtual EsitoScaricamento Scarica(const wxString& url, IDownloadSink& sink) = 0;
};

// http through the toolkit: its virtual file system for the version files, its URL stream
// for downloads.
std::unique_ptr<IDownloader> CreaDownloaderWx();
// http and https through libcurl; certificates are checked as the system's store says.
std::unique_ptr<IDownloader> CreaDownloaderCurl();
// The downloader for an address: the toolkit for http, libcurl for https; any other address
// is not valid.
std::unique_ptr<IDownloader> CreaDownloader(const wxString& url);

// The virtual file system handlers for internet addresses and zip members, registered once.
void RegistraGestoriFileSystem();
