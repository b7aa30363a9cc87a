#pragma once

// A comma-separated text split into records the way spreadsheets write them (RFC 4180):
// fields in double quotes may hold the separator, line breaks and doubled quotes; lines end
// in CR LF or LF. Only the splitting is done here; what the fields mean is the caller's.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord
{
    size_t riga = 0; // the row a spreadsheet shows the record on, from 1 (blank lines count)
    std::vector<std::string> campi;
};

enum class CsvProblema
{
    Nessuno,
    CarattereNullo,   // a NUL byte: no spreadsheet writes one, the file is something else
    VirgoletteAperte, // a quoted field still open at the end of the text
    TroppiRecord,     // more records than the caller takes
};

struct CsvLettura
{
    std::vector<CsvRecord> records;
    CsvProblema problema = CsvProblema::Nessuno;
    size_t rigaProblema = 0; // the row of the record the problem is in
};

// The separator of the header row: ';' when its first unquoted separator is one (what
// spreadsheets set to most European languages save), ',' otherwise.
char SeparatoreCsv(std::string_view text);

// The records of the text, blank lines skipped; reading stops at the first problem, and
// after `maxRecords` records with TroppiRecord when more follow.
CsvLettura LeggiRecordCsv(std::string_view text, char separatore, size_t maxRecords);
