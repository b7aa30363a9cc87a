// km4's side of the catalogue module: each of the module's functions, called through the module
// loaded on its first call.

#include "tools/km4/CatalogueModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// A module that cannot be loaded ends km4 with a message saying why, and status 1: every
// caller needs the catalogue to go on.
const Km4CatalogueModule& Module()
{
    static const Km4CatalogueModule* const module = []
    {
        // Beside the real file, links resolved: /usr/bin/km4 is a link into the program folder.
        const wxString path = ProgramFolder() + wxS("/" KM4_CATALOGUE_MODULE_FILE);
        // Bound lazily: the toolkit's libraries that come along have far more functions than
        // a command calls.
        void* handle = dlopen(path.fn_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
        {
            std::fprintf(stderr, "km4: cannot load %s\n", dlerror());
            std::exit(1);
        }
        const auto entry = reinterpret_cast<Km4CatalogueModuleEntry>(dlsym(handle, KM4_CATALOGUE_MODULE_ENTRY));
        if (!entry)
        {
            std::fprintf(stderr, "km4: %s is no catalogue module of km4\n", path.utf8_str().data());
            std::exit(1);
        }
        const std::span<const Km4Command> commands = CommandTable();
        return entry(commands.data(), commands.size());
    }();
    return *module;
}

} // namespace

#define KM4_CALL_MODULE(name)                                                                                          \
    int name(const std::vector<wxString>& args)                                                                        \
    {                                                                                                                  \
        return Module().name(args);                                                                                    \
    }
KM4_CATALOGUE_COMMANDS(KM4_CALL_MODULE)
#undef KM4_CALL_MODULE

wxString DefaultCataloguePath()
{
    return Module().DefaultCataloguePath();
}

bool NomiEstrusoreProfilo(const wxString& cataloguePath, const CCommessa& commessa, wxString& estrusore,
                          wxString& profilo, CStderrReporter& reporter)
{
    return Module().NomiEstrusoreProfilo(cataloguePath, commessa, estrusore, profilo, reporter);
}
