#pragma once

// The window list: one row per window entry, a header row naming the columns with the job
// file's element names of an entry, for a building's schedule made in a spreadsheet. The
// names are the same in every interface language, so a list made in one reads in another.

#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/JobFileLimits.h"

#include <wx/fontenc.h>
#include <wx/string.h>

#include <cstddef>
#include <string_view>
#include <vector>

// A building's schedule of the most windows an order holds is a few megabytes; a larger file
// is no window list and is refused before it is read.
inline constexpr size_t kMaxBytesElenco = size_t(64) << 20;

// One window of the list and the row the spreadsheet shows it on (the header is row 1).
struct RigaElenco
{
    size_t riga = 0;
    CSerramento serramento;
};

struct ElencoSerramenti
{
    std::vector<RigaElenco> righe;
    // The code page a file that was not UTF-8 was read in ("Windows-1252"); empty for UTF-8.
    wxString codifica;
};

// The code page spreadsheets save "CSV" in under an interface language (a wxLanguage):
// Windows-1251 for Russian, Windows-1252 for the others.
wxFontEncoding CodificaFoglioDiCalcolo(int language);

// Reads a window list. Every row starts from `nuovo`, the entry a new window starts from;
// a column left out, or a cell left empty, keeps its value. UTF-8 with or without byte-order
// mark; a file that is not UTF-8 is read in the code page of `language`. False, with
// `errore` naming the row and the column, when the bytes are no window list (an unknown or
// repeated column, a value that is no number, an unclosed quote, more rows than an order
// may hold); `elenco` is then left empty.
bool LeggiElencoSerramenti(std::string_view bytes, const CSerramento& nuovo, int language, ElencoSerramenti& elenco,
                           wxString& errore, size_t maxRighe = kMaxSerramenti);

enum class LetturaElenco
{
    Letto,
    Illeggibile, // no such file, or it cannot be read whole
    Malformato,  // no window list
};

// The same for the file at `path`, `errore` saying what went wrong.
LetturaElenco LeggiFileElenco(const wxString& path, const CSerramento& nuovo, int language, ElencoSerramenti& elenco,
                              wxString& errore, size_t maxRighe = kMaxSerramenti);

// The field of the column named exactly `nome`, or null.
const SerramentoField* CampoElenco(const wxString& nome);

// Puts a cell's text into the entry's field: a whole number for a number, 0 or 1 for a flag,
// surrounding blanks ignored; an empty cell leaves the field as it is. False, with the reason
// in `errore`, when the text is no value for the field.
bool LeggiCampo(const SerramentoField& campo, const wxString& testo, CSerramento& serramento, wxString& errore);

// A text that a spreadsheet would run as a formula (it begins with "=", "+", "-" or "@",
// after any apostrophes) is written behind one more apostrophe; reading takes that one away
// again, so that every text comes back exactly as it went out.
wxString ProteggiFormula(const wxString& testo);
// Whether ProteggiFormula puts the apostrophe before this UTF-8 text.
bool ProteggereFormula(std::string_view utf8);
wxString TogliProtezioneFormula(const wxString& testo);
