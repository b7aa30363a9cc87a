#include "reports/PdfStampa.h"

#include "reports/Utf8Text.h"
#include "reports/TestoPagina.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <charconv>

namespace pdf_stampa
{

namespace
{

// Below the page-break line, where no row of the page reaches.
constexpr double kPiedeY = CPdfCells::kPageBreakY + 4;
// The date and page number, right-aligned at the table's right edge.
constexpr double kPiedeDestra = 58;
// Heading lines on a page with nothing else.
constexpr size_t kRigheTitoloPagina =
    static_cast<size_t>((CPdfCells::kPageBreakY - CPdfCells::kMargin) / kAltezzaTitolo);

} // namespace

void RigaTitolo(CPdfCells& pdf, const wxString& text, double larghezza)
{
    pdf.Cell(kRientro, 0, wxString());
    const std::string utf8 = Utf8Text(text);
    pdf.Row({{larghezza, utf8}}, kAltezzaTitolo);
    pdf.Ln();
}

void RigheTitolo(CPdfCells& pdf, const wxString& text, double larghezza)
{
    // A carriage return before the line feed is part of the line end, not of the text.
    wxStringTokenizer lines(text, wxS("\r\n"), wxTOKEN_STRTOK);
    // A text of more lines than a page holds stops at the foot of the page it starts on, its
    // last line there ending in "...", and the report goes on below it.
    const bool piuDiUnaPagina = lines.CountTokens() > kRigheTitoloPagina;
    while (lines.HasMoreTokens())
    {
        const wxString riga = lines.GetNextToken();
        if (piuDiUnaPagina && lines.HasMoreTokens() && pdf.GetY() + 2 * kAltezzaTitolo > CPdfCells::kPageBreakY)
        {
            RigaTitolo(pdf, riga + wxString::FromAscii(kTestoTagliato), larghezza);
            return;
        }
        RigaTitolo(pdf, riga, larghezza);
    }
}

void RigaTabella(CPdfCells& pdf, const std::string_view (&cells)[5])
{
    pdf.Cell(kRientro, 0, wxString());
    pdf.Row({{kColonne[0], cells[0]},
             {kColonne[1], cells[1]},
             {kColonne[2], cells[2], PdfAlign::Right},
             {kColonne[3], cells[3]},
             {kColonne[4], cells[4], PdfAlign::Right}},
            kAltezzaRiga);
    pdf.Ln();
}

IntestazioneTabella::IntestazioneTabella(const wxString (&colonne)[5])
{
    for (size_t i = 0; i < std::size(m_testi); ++i)
        m_testi[i] = Utf8Text(colonne[i]);
}

void IntestazioneTabella::Disegna(CPdfCells& pdf) const
{
    RigaTabella(pdf, {m_testi[0], m_testi[1], m_testi[2], m_testi[3], m_testi[4]});
}

Cifre::Cifre(int value, bool zeroVuoto)
{
    if (value == 0 && zeroVuoto)
        return;
    m_lunghezza = static_cast<size_t>(std::to_chars(m_cifre, m_cifre + sizeof m_cifre, value).ptr - m_cifre);
}

void Logo(CPdfCells& pdf, const wxString& cartellaImmagini)
{
    pdf.Image(cartellaImmagini + wxFILE_SEP_PATH + wxS("LogoTarvoStampe.png"), 143, 25, 49);
}

void PiedeDiPagina(CPdfCells& pdf, const IntestazioneStampa& intestazione)
{
    // Customer and file name are the same on every page, worked out once: the footer keeps
    // no copy of the order's long texts.
    const std::string sinistra = Utf8Text(TestiPiedePagina(intestazione, 0, 0).sinistra);
    IntestazioneStampa data;
    data.dataStampa = intestazione.dataStampa;
    pdf.SetFooter(
        [&pdf, sinistra, data](int pagina, int pagine)
        {
            const std::string destra = Utf8Text(TestiPiedePagina(data, pagina, pagine).destra);
            pdf.SetFont(wxS("Arial"), wxString(), 8);
            pdf.SetY(kPiedeY);
            pdf.Cell(kRientro, 0, wxString());
            // One line: the date and page number keep their place, the customer and file name
            // take what is left and wrap below it only when they must.
            pdf.Row({{178 - kPiedeDestra, sinistra}, {kPiedeDestra, destra, PdfAlign::Right}}, kAltezzaRiga);
        });
}

} // namespace pdf_stampa
