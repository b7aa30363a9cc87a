#pragma once

#include <wx/string.h>

#include <string_view>

// Decimal text as "%d" gives it, independent of the locale: used for SQL, files and lists.
wxString IntToString(int value);
// The empty text for 0, otherwise IntToString.
wxString IntToStringOrEmpty(int value);

// The leading base-10 integer of a text: leading whitespace skipped, an optional sign, then
// digits up to the first other character. No digits give 0; values beyond the 32-bit range
// are clamped to it.
int LeadingInt(const wxString& text);
int LeadingInt(std::string_view utf8);
