#include "reports/PdfStampa.h"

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
    while (lines.HasMoreTokens())
        RigaTitolo(pdf, lines.GetNextToken(), larghezza);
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
    pdf.SetFooter(
        [&pdf, intestazione](int pagina, int pagine)
        {
            const PiedePagina piede = TestiPiedePagina(intestazione, pagina, pagine);
            pdf.SetFont(wxS("Arial"), wxString(), 8);
            pdf.SetY(kPiedeY);
            pdf.Cell(kRientro, 0, wxString());
            // One line: the date and page number keep their place, the customer and file name
            // take what is left and wrap below it only when they must.
            pdf.Row({{178 - kPiedeDestra, piede.sinistra}, {kPiedeDestra, piede.destra, PdfAlign::Right}},
                    kAltezzaRiga);
        });
}

} // namespace pdf_stampa
