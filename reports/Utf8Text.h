#pragma once

#include <wx/string.h>

#include <string>

// The text as UTF-8 bytes, with every code point that UTF-8 cannot carry (a lone surrogate,
// a value past U+10FFFF) shown as U+FFFD: one bad character must not lose the whole text.
std::string Utf8Text(const wxString& text);
