#pragma once

// The order totals as comma-separated text, for a spreadsheet or an ordering system.

#include "job/SafeFile.h"
#include "reports/TotaliArticoli.h"

#include <wx/string.h>

#include <string>
#include <string_view>

// The text in double quotes, every quote inside it doubled.
wxString QuotaCsv(const wxString& text);
// The same for a UTF-8 text, written piece by piece: a long text is never copied whole.
// `prima` goes inside the quotes ahead of the text, as it is.
bool ScriviQuotaCsv(const AggiungiBytes& aggiungi, std::string_view utf8, std::string_view prima = {});

// The whole file: UTF-8 without byte-order mark, the platform's line end after every line,
// the header, then one line per article in the order of the totals.
std::string CsvOrdine(const TotaliArticoli& totali);
// The same written as it is made; false once a write failed.
bool CsvOrdine(const TotaliArticoli& totali, const AggiungiBytes& aggiungi);
