/*
 * Finds functions in shared libraries at run time, opening each library once and keeping its
 * handle for later lookups. The mutex covers the whole search.
 */
#include "tools/km4/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{

struct CLoaded
{
    // Only the pointer is kept, so the name must last as long as the program, as a string literal
    // does.
    const char* soname;
    void* handle;
};

} // namespace

void* LazySymbol(const char* soname, const char* name)
{
    static std::mutex mutex;
    static CLoaded loaded[4] = {};
    const std::lock_guard<std::mutex> lock(mutex);
    void* handle = nullptr;
    for (CLoaded& library : loaded)
    {
        if (library.soname && std::strcmp(library.soname, soname) == 0)
        {
            handle = library.handle;
            break;
        }
        // Slots fill in order and are never emptied, so the first free one proves the library is
        // not loaded yet.
        if (!library.soname)
        {
            handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
            if (!handle)
            {
                std::fprintf(stderr, "km4: cannot load %s: %s\n", soname, dlerror());
                std::exit(1);
            }
            library = {soname, handle};
            break;
        }
    }
    // Searching by handle finds the library's own function, not km4's wrapper of the same name.
    void* symbol = handle ? dlsym(handle, name) : nullptr;
    if (!symbol)
    {
        std::fprintf(stderr, "km4: %s has no function %s\n", soname, name);
        std::exit(1);
    }
    return symbol;
}
