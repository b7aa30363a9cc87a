#pragma once

// What the two PDF reports share: the indent and heading lines, the table of five columns,
// the logo, and the line at the foot of every page.

#include "reports/IntestazioneStampa.h"
#include "reports/PdfCells.h"

#include <wx/string.h>

#include <string>
#include <string_view>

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
// A table row: the texts of code, finish, quantity, description, quantity, in UTF-8.
void RigaTabella(CPdfCells& pdf, const std::string_view (&cells)[5]);

// The five column headings, turned into UTF-8 once for the pages that repeat them.
class IntestazioneTabella
{
public:
    explicit IntestazioneTabella(const wxString (&colonne)[5]);
    void Disegna(CPdfCells& pdf) const;

private:
    std::string m_testi[5];
};

// A number's digits as IntToString writes them, without a string of its own; 0 as no text
// when `zeroVuoto`, as IntToStringOrEmpty.
class Cifre
{
public:
    explicit Cifre(int value, bool zeroVuoto = false);
    operator std::string_view() const { return {m_cifre, m_lunghezza}; }

private:
    char m_cifre[12];
    size_t m_lunghezza = 0;
};

// "LogoTarvoStampe.png" of the images folder at the top right of the page.
void Logo(CPdfCells& pdf, const wxString& cartellaImmagini);

// From now on every page ends with the line of customer, job file, date and page number.
void PiedeDiPagina(CPdfCells& pdf, const IntestazioneStampa& intestazione);

} // namespace pdf_stampa
