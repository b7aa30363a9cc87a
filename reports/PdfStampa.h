#pragma once

// What the two PDF reports share: the indent and heading lines, the table of five columns,
// the logo, and the line at the foot of every page.

#include "reports/IntestazioneStampa.h"
#include "reports/PdfCells.h"

#include <wx/string.h>

namespace pdf_stampa
{

constexpr double kRientro = 5;
constexpr double kLarghezzaTitolo = 180;
constexpr double kAltezzaTitolo = 6;
constexpr double kAltezzaRiga = 5;

// The table's five columns after the indent, 178 mm: code, finish, a quantity, description,
// a quantity.
constexpr double kColonne[] = {18, 14, 6, 130, 10};

// A heading line of `larghezza` mm, wrapped when longer.
void RigaTitolo(CPdfCells& pdf, const wxString& text, double larghezza = kLarghezzaTitolo);
// One heading line per non-empty line of the text; a text of more lines than a page holds
// ends at the foot of its page with "...".
void RigheTitolo(CPdfCells& pdf, const wxString& text, double larghezza = kLarghezzaTitolo);
// A table row: the texts of code, finish, quantity, description, quantity.
void RigaTabella(CPdfCells& pdf, const wxString (&cells)[5]);

// "LogoTarvoStampe.png" of the images folder at the top right of the page.
void Logo(CPdfCells& pdf, const wxString& cartellaImmagini);

// From now on every page ends with the line of customer, job file, date and page number.
void PiedeDiPagina(CPdfCells& pdf, const IntestazioneStampa& intestazione);

} // namespace pdf_stampa
