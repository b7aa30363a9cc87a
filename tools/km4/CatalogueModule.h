#pragma once

// km4 itself reads job files and writes the reports; whatever reads the catalogue lives in a
// module beside it (km4catalogue.so), loaded only when a command first needs it. The catalogue's
// database library brings the whole windowing toolkit along, and loading that at every start
// would cost far more than showing an order or printing the version.

#include "tools/km4/Command.h"

#include <cstddef>

// The commands of the module, each defined there with its Run name; km4 defines the same names
// as calls into the module.
#define KM4_CATALOGUE_COMMANDS(X)                                                                                      \
    X(RunCatalogueInfo)                                                                                                \
    X(RunRecompute)                                                                                                    \
    X(RunCheck)                                                                                                        \
    X(RunImport)                                                                                                       \
    X(RunSet)                                                                                                          \
    X(RunUpdateCheck)                                                                                                  \
    X(RunUpdateCatalogue)                                                                                              \
    X(RunPublishCatalogue)

// What the module offers km4: its commands and the look-ups the other commands ask of it.
struct Km4CatalogueModule
{
#define KM4_MODULE_COMMAND(name) int (*name)(const std::vector<wxString>& args);
    KM4_CATALOGUE_COMMANDS(KM4_MODULE_COMMAND)
#undef KM4_MODULE_COMMAND
    wxString (*DefaultCataloguePath)();
    bool (*NomiEstrusoreProfilo)(const wxString& cataloguePath, const CCommessa& commessa, wxString& estrusore,
                                 wxString& profilo, CStderrReporter& reporter);
};

// The module's one exported function: takes km4's command table (for the usage errors) and
// gives the module's offer. Built from the same sources as km4, so the two always agree.
#define KM4_CATALOGUE_MODULE_ENTRY "km4_catalogue_module"
using Km4CatalogueModuleEntry = const Km4CatalogueModule* (*)(const Km4Command* commands, size_t count);

// The file name of the module in km4's folder.
#define KM4_CATALOGUE_MODULE_FILE "km4catalogue.so"
