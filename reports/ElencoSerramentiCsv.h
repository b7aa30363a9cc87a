#pragma once

// The order's window list as a spreadsheet reads it back (job/ElencoSerramenti.h).

#include "job/Commessa.h"
#include "job/SafeFile.h"

#include <string>
#include <vector>

// Every entry column in the job file's order, "," between fields, UTF-8 without byte-order
// mark, a line feed after every line; texts in quotes where they hold a separator, a quote
// or a line break, and behind an apostrophe where a spreadsheet would run them as formulas.
std::string CsvElencoSerramenti(const std::vector<CSerramento>& serramenti);
// The same written as it is made, a long name never copied whole; false once a write failed.
bool CsvElencoSerramenti(const std::vector<CSerramento>& serramenti, const AggiungiBytes& aggiungi);
