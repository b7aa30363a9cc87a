#pragma once

// How much of one text a report may print. A page can show only so much of a text; a customer,
// description or name pasted from a whole document must not turn a report into thousands of
// pages, nor the making of it into gigabytes.

#include "job/Testo.h"

#include <wx/string.h>

#include <cstddef>
#include <string_view>

// The most one text can fill of any report page, counted generously (the smallest type, the
// narrowest letters, a line for every line feed): a text past either bound cannot fit a page.
constexpr size_t kCaratteriPagina = 24000;
constexpr size_t kRighePagina = 100;

// What a report cuts a text to: past the last character it keeps, "...".
inline constexpr char kTestoTagliato[] = "...";

// The text's start that a page could show at most: all of it when it keeps within both bounds,
// otherwise up to the bound it passes first, at a character's end.
std::string_view InizioPagina(std::string_view utf8);

// The same as the toolkit's string, ending in "..." when the text was cut: the HTML prints it
// as it is, the PDF cuts it again where its page really ends.
wxString TestoPagina(std::string_view utf8);
inline wxString TestoPagina(const CTesto& testo)
{
    return TestoPagina(std::string_view(testo.Utf8()));
}
// A text of the settings or the command line (the company name).
wxString TestoPagina(const wxString& testo);
