// The catalogue module's side: what km4 finds in it when it loads it.

#include "tools/km4/CatalogueModule.h"

extern "C" __attribute__((visibility("default"))) const Km4CatalogueModule*
km4_catalogue_module(const Km4Command* commands, size_t count)
{
    UseCommandTable({commands, count});
    static const Km4CatalogueModule module{
#define KM4_MODULE_COMMAND(name) name,
        KM4_CATALOGUE_COMMANDS(KM4_MODULE_COMMAND)
#undef KM4_MODULE_COMMAND
            DefaultCataloguePath,
        NomiEstrusoreProfilo};
    return &module;
}
