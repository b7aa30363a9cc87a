#include "update/Download.h"

#include "base/AppInfo.h"

#include <curl/curl.h>

#include <memory>

namespace
{

struct CurlGlobal
{
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

struct Transfer
{
    CURL* curl = nullptr;
    IDownloadSink* sink = nullptr;
    bool started = false;
    bool stopped = false;
    bool refused = false; // an answer that is not a success
    std::uint64_t received = 0;
    std::uint64_t size = 0;

    // The headers are in when the first block arrives (or the transfer ends without one).
    bool Start()
    {
        started = true;
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        if (code < 200 || code > 299)
        {
            refused = true;
            return false;
        }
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

class CDownloaderCurl : public IDownloader
{
public:
    EsitoScaricamento Scarica(const wxString& url, IDownloadSink& sink) override
    {
        static CurlGlobal global;
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        if (!curl)
            return EsitoScaricamento::NessunoStream;
        Transfer t;
        t.curl = curl.get();
        t.sink = &sink;
        const std::string address = url.utf8_string();
        const std::string agent = (GetAppTitle() + wxS("/") + GetProgramVersion()).utf8_string();
        curl_easy_setopt(t.curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(t.curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.curl, CURLOPT_BUFFERSIZE, static_cast<long>(kBloccoScaricamento));
        curl_easy_setopt(t.curl, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(t.curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.curl, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(t.curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.curl, CURLOPT_CONNECTTIMEOUT, 30L);
        // A server that stops sending ends the download instead of hanging the program.
        curl_easy_setopt(t.curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(t.curl, CURLOPT_LOW_SPEED_TIME, 60L);

        const CURLcode result = curl_easy_perform(t.curl);
        if (t.stopped)
            return EsitoScaricamento::Interrotto;
        if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL)
            return EsitoScaricamento::UrlNonValido;
        if (result == CURLE_OK && !t.started && !t.Start())
            return t.stopped ? EsitoScaricamento::Interrotto : EsitoScaricamento::NessunoStream;
        if (t.refused)
            return EsitoScaricamento::NessunoStream;
        if (result != CURLE_OK)
        {
            long code = 0;
            curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &code);
            return code >= 200 && code <= 299 ? EsitoScaricamento::ErroreLettura : EsitoScaricamento::NessunoStream;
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
