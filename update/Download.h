#pragma once

#include <wx/string.h>

#include <atomic>
#include <chrono>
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
    NessunoStream, // no answer to read: refused, not found, silent, nothing at that address
    ErroreLettura, // the answer broke off, stalled, or ended short of the size announced
    Interrotto,    // the sink stopped it
    Annullato,     // Annulla was called
};

// How long and how much a server may make the program wait for. A user waits at most this
// long for an answer that does not come; tests lower the times to prove the bound quickly.
struct LimitiRete
{
    // A version file in all: the connection, the headers and the body.
    std::chrono::milliseconds letturaVersione{15000};
    // A download during which no byte arrives (before the headers too); one that moves,
    // however slowly, goes on.
    std::chrono::milliseconds fermo{15000};
    // The headers of one answer in all; a server that sends more is not an update server.
    std::size_t intestazioni = 64 * 1024;
};
LimitiRete& LimitiDiRete();

// Fetches addresses of the update server. The dialog and km4 share it; tests point it at a
// server on 127.0.0.1.
class IDownloader
{
public:
    virtual ~IDownloader() = default;

    // The whole answer, for the small version files; nothing past limit bytes is kept, and
    // the whole reading ends after LimitiDiRete().letturaVersione.
    EsitoScaricamento LeggiTesto(const wxString& url, std::string& bytes, std::size_t limit);
    // The answer in blocks of kBloccoScaricamento bytes, never whole in memory; it ends when
    // nothing has moved for LimitiDiRete().fermo.
    EsitoScaricamento Scarica(const wxString& url, IDownloadSink& sink);

    // Ends the transfer under way (or the next one) soon; safe from another thread and from
    // a signal handler.
    void Annulla() { m_annullato = true; }
    bool Annullato() const { return m_annullato; }

protected:
    // tempoMassimo zero: no bound on the whole, only on a stall.
    virtual EsitoScaricamento Trasferisci(const wxString& url, IDownloadSink& sink,
                                          std::chrono::milliseconds tempoMassimo) = 0;

private:
    std::atomic<bool> m_annullato{false};
};

// http and https through libcurl; certificates are checked as the system's store says.
std::unique_ptr<IDownloader> CreaDownloaderCurl();
// The downloader for an address: libcurl for http and https; any other address is not valid.
std::unique_ptr<IDownloader> CreaDownloader(const wxString& url);

// The virtual file system handlers for internet addresses and zip members, registered once.
void RegistraGestoriFileSystem();
