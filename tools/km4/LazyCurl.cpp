// curl's functions that the update commands call, loaded with the library on first use.

#include "tools/km4/LazyLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

#define KM4_LAZY_LIBRARY "libcurl.so.4"

KM4_LAZY(CURLcode, curl_global_init, (long flags), (flags))
KM4_LAZY(void, curl_global_cleanup, (void), ())
KM4_LAZY(CURL*, curl_easy_init, (void), ())
KM4_LAZY(CURLcode, curl_easy_perform, (CURL * curl), (curl))
KM4_LAZY(void, curl_easy_cleanup, (CURL * curl), (curl))
KM4_LAZY(const char*, curl_easy_strerror, (CURLcode code), (code))

// The two variadic ones take exactly one value after the option; its type follows from the
// option's number, as curl's own header lays the numbers out.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    using Real = CURLcode (*)(CURL*, CURLoption, ...);
    static const Real real = reinterpret_cast<Real>(LazySymbol(KM4_LAZY_LIBRARY, "curl_easy_setopt"));
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(curl, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(curl, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(curl, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(curl, option, va_arg(values, curl_off_t));
    else
        result = real(curl, option, va_arg(values, void*));
    va_end(values);
    return result;
}

extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    using Real = CURLcode (*)(CURL*, CURLINFO, ...);
    static const Real real = reinterpret_cast<Real>(LazySymbol(KM4_LAZY_LIBRARY, "curl_easy_getinfo"));
    va_list values;
    va_start(values, info);
    void* where = va_arg(values, void*);
    va_end(values);
    return real(curl, info, where);
}
