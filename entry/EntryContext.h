#pragma once

#include "job/Commessa.h"

class wxSQLite3Database;
class IReporter;

// What the window entry works against, passed in rather than read from the application:
// the catalogue connection, the catalogue language and the French variants, the job
// order's profile system, and who shows the messages.
struct EntryContext
{
    wxSQLite3Database& db;
    IReporter& reporter;
    int languageId = 1;
    bool isFrench = false;
    int estrusore = NessunaScelta; // the job's Estrusore; EstrusoreNonSpecificato lifts the profile limits
    int profilo = NessunaScelta;   // the job's Profilo

    bool NonSpecificato() const { return estrusore == EstrusoreNonSpecificato; }
};
