#pragma once

// The extruders and profiles offered in the job header, read from the catalogue.

#include <wx/string.h>

#include <vector>

class IReporter;
class wxSQLite3Database;

struct ProfileChoiceItem
{
    wxString label;
    int value = 0;

    bool operator==(const ProfileChoiceItem&) const = default;
};

// "Non specificato" (-1000) first, then the catalogue's extruders by name. A database error
// is reported and ends the list with the items read before it.
std::vector<ProfileChoiceItem> ListEstrusori(wxSQLite3Database& db, IReporter& reporter);

// The profiles in production of one extruder, by description; asked for -1000 too, which
// no catalogue row carries. Errors as for the extruders.
std::vector<ProfileChoiceItem> ListProfili(wxSQLite3Database& db, int estrusore, IReporter& reporter);
