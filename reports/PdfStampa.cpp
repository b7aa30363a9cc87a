#include "reports/PdfStampa.h"

#include "reports/TestoPagina.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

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
    pdf.Row({{larghezza, text}}, kAltezzaTitolo);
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

void RigaTabella(CPdfCells& pdf, const wxString (&cells)[5])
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

void Logo(CPdfCells& pdf, const wxString& cartellaImmagini)
{
    pdf.Image(cartellaImmagini + wxFILE_SEP_PATH + wxS("LogoTarvoStampe.png"), 143, 25, 49);
}

void PiedeDiPagina(CPdfCells& pdf, const IntestazioneStampa& intestazione)
{
    // Customer and file name are the same on every page, worked out once: the footer keeps
    // no copy of the order's long texts.
    const wxString sinistra = TestiPiedePagina(intestazione, 0, 0).sinistra;
    IntestazioneStampa data;
    data.dataStampa = intestazione.dataStampa;
    pdf.SetFooter(
        [&pdf, sinistra, data](int pagina, int pagine)
        {
            const PiedePagina piede = TestiPiedePagina(data, pagina, pagine);
            pdf.SetFont(wxS("Arial"), wxString(), 8);
            pdf.SetY(kPiedeY);
            pdf.Cell(kRientro, 0, wxString());
            // One line: the date and page number keep their place, the customer and file name
            // take what is left and wrap below it only when they must.
            pdf.Row({{178 - kPiedeDestra, sinistra}, {kPiedeDestra, piede.destra, PdfAlign::Right}}, kAltezzaRiga);
        });
}

} // namespace pdf_stampa
