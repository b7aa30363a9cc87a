#pragma once

// The order totals as comma-separated text, for a spreadsheet or an ordering system.

#include "reports/TotaliArticoli.h"

#include <wx/string.h>

#include <string>

// The text in double quotes, every quote inside it doubled.
wxString QuotaCsv(const wxString& text);

// The whole file: UTF-8 without byte-order mark, the platform's line end after every line,
// the header, then one line per article in the order of the totals.
std::string CsvOrdine(const TotaliArticoli& totali);
