/*
 * Fetches http and https addresses with one blocking libcurl transfer per call. Trasferisci sets
 * up a fresh handle and a Transfer on its stack, then libcurl calls OnHeader, OnData and
 * OnProgress on the same thread while curl_easy_perform runs. A callback can only make libcurl
 * fail, so it leaves the reason in the Transfer, and Trasferisci reads those flags before the
 * libcurl result to choose the outcome.
 */
#include "update/Download.h"

#include "base/AppInfo.h"

#include <curl/curl.h>

#include <memory>

namespace
{

using Orologio = std::chrono::steady_clock;

// State of a single transfer, shared by the callbacks through their user pointer; it must outlive
// curl_easy_perform.
struct Transfer
{
    CURL* curl = nullptr;
    IDownloadSink* sink = nullptr;
    const IDownloader* downloader = nullptr;
    bool started = false;
    bool stopped = false;
    bool refused = false;   // an answer that is not a success
    bool cancelled = false; // Annulla was called
    bool headersDone = false;
    std::uint64_t received = 0;
    std::uint64_t size = 0;
    std::size_t headerBytes = 0;
    std::size_t headerLimit = 0;
    std::chrono::milliseconds stall{0};
    // The clock starts before the connection, so a server that never answers counts as stalled
    // too.
    Orologio::time_point lastMove = Orologio::now();
    curl_off_t lastCount = 0;

    // The headers are in when the first block arrives (or the transfer ends without one).
    bool Start()
    {
        // Set before the checks, so that Start runs once even when it refuses the answer.
        started = true;
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        // Redirects are not followed, as libcurl does by default, so a 302 is refused like a 404
        // and its body never reaches the sink.
        if (code < 200 || code > 299)
        {
            refused = true;
            return false;
        }
        // libcurl gives -1 for an unknown length; that and an empty body both become 0, which
        // turns off the length check at the end.
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        size = length > 0 ? static_cast<std::uint64_t>(length) : 0;
        if (!sink->Dimensione(size))
        {
            stopped = true;
            return false;
        }
        return true;
    }
};

size_t OnData(char* data, size_t, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    if (!t->started && !t->Start())
        return CURL_WRITEFUNC_ERROR;
    t->received += count;
    if (!t->sink->Blocco(data, count))
    {
        t->stopped = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return count;
}

size_t OnHeader(char* data, size_t, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    t->headerBytes += count;
    // libcurl passes one header line per call; the empty line closes the headers.
    if ((count == 2 && data[0] == '\r' && data[1] == '\n') || (count == 1 && data[0] == '\n'))
        t->headersDone = true;
    // The count OnProgress watches covers the body only, so header lines must renew the time here.
    t->lastMove = Orologio::now();
    // Anything but `count` ends the transfer: the headers are kept by libcurl, so their
    // bound is the program's memory bound.
    return t->headerBytes > t->headerLimit ? 0 : count;
}

// Called by libcurl at least once a second, data or not: the one place where a stall and a
// cancel are seen while it waits.
int OnProgress(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->downloader->Annullato())
    {
        t->cancelled = true;
        return 1;
    }
    const Orologio::time_point time = Orologio::now();
    if (now != t->lastCount)
    {
        t->lastCount = now;
        t->lastMove = time;
    }
    // A stall sets no flag and surfaces as a plain libcurl error. With a limit of 15000 ms, a call
    // 15000 ms after the last byte goes on and one at 15400 ms aborts.
    return time - t->lastMove > t->stall ? 1 : 0;
}

class CDownloaderCurl : public IDownloader
{
protected:
    EsitoScaricamento Trasferisci(const wxString& url, IDownloadSink& sink,
                                  std::chrono::milliseconds tempoMassimo) override
    {
        // Never cleaned up: a check that a closed dialog left running may still be in libcurl
        // while the program ends.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        // The result is kept for the life of the process: after a failed initialisation every
        // transfer ends here.
        if (!initialised)
            return EsitoScaricamento::NessunoStream;
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        if (!curl)
            return EsitoScaricamento::NessunoStream;
        // A copy, so that one transfer works with the same limits from start to end.
        const LimitiRete limiti = LimitiDiRete();
        Transfer t;
        t.curl = curl.get();
        t.sink = &sink;
        t.downloader = this;
        t.headerLimit = limiti.intestazioni;
        t.stall = limiti.fermo;
        const std::string address = url.utf8_string();
        const std::string agent = (GetAppTitle() + wxS("/") + GetProgramVersion()).utf8_string();
        std::chrono::milliseconds connect = limiti.fermo;
        // Taken only when there is a total bound: a zero here would make libcurl use its own
        // default connection timeout.
        if (tempoMassimo.count() > 0)
            connect = std::min(connect, tempoMassimo);
        curl_easy_setopt(t.curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(t.curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.curl, CURLOPT_BUFFERSIZE, static_cast<long>(kBloccoScaricamento));
        curl_easy_setopt(t.curl, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(t.curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.curl, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(t.curl, CURLOPT_HEADERDATA, &t);
        // The progress callback is off by default; without this neither a cancel nor a stall would
        // be noticed.
        curl_easy_setopt(t.curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(t.curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(t.curl, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(t.curl, CURLOPT_USERAGENT, agent.c_str());
        // Keeps libcurl from using signals for its timeouts, since transfers also run outside the
        // main thread.
        curl_easy_setopt(t.curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect.count()));
        if (tempoMassimo.count() > 0)
            curl_easy_setopt(t.curl, CURLOPT_TIMEOUT_MS, static_cast<long>(tempoMassimo.count()));

        const CURLcode result = curl_easy_perform(t.curl);
        // The flags come first because a cancel and a stop by the sink both reach us as libcurl
        // errors.
        if (t.cancelled)
            return EsitoScaricamento::Annullato;
        if (t.stopped)
            return EsitoScaricamento::Interrotto;
        if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL)
            return EsitoScaricamento::UrlNonValido;
        // An answer without a body never calls OnData, so its status is judged here and the sink
        // still hears of a size of 0.
        if (result == CURLE_OK && !t.started && !t.Start())
            return t.stopped ? EsitoScaricamento::Interrotto : EsitoScaricamento::NessunoStream;
        if (t.refused)
            return EsitoScaricamento::NessunoStream;
        if (result != CURLE_OK)
        {
            // The status tells a broken answer from none: a 200 that stalls in its body is
            // ErroreLettura, a refused connection has code 0 and is NessunoStream.
            long code = 0;
            curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &code);
            // An answer whose headers never ended gave nothing to read.
            return t.headersDone && code >= 200 && code <= 299 ? EsitoScaricamento::ErroreLettura
                                                               : EsitoScaricamento::NessunoStream;
        }
        if (t.size > 0 && t.received != t.size)
            return EsitoScaricamento::ErroreLettura;
        return EsitoScaricamento::Completo;
    }
};

} // namespace

std::unique_ptr<IDownloader> CreaDownloaderCurl()
{
    return std::make_unique<CDownloaderCurl>();
}
