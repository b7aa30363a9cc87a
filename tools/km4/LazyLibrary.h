#pragma once

// km4 links neither cairo nor curl: most of its commands draw nothing and fetch nothing, and
// loading either library's tree of dependencies at every start would cost more than the whole
// command. Each function of theirs that the code calls is defined here instead; its first call
// loads the library and finds the real function, later calls go straight to it.

// The address of `name` in the shared library `soname`, loaded on first use. A library or
// function that cannot be found ends km4 with a message saying which, and status 1.
void* LazySymbol(const char* soname, const char* name);

// Defines the function `name` (returning `result`, with the declaration's parameter list
// `params` and the call's argument list `args`) over the real one in KM4_LAZY_LIBRARY.
#define KM4_LAZY(result, name, params, args)                                                                           \
    extern "C" result name params                                                                                      \
    {                                                                                                                  \
        using Real = result(*) params;                                                                                 \
        static const Real real = reinterpret_cast<Real>(LazySymbol(KM4_LAZY_LIBRARY, #name));                          \
        return real args;                                                                                              \
    }
