#pragma once

#include <wx/string.h>

#include <ostream>

// Lets GoogleTest print wxString values in failure messages.
inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.utf8_string() << '"';
}
