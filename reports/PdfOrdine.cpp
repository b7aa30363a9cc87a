#include "reports/PdfOrdine.h"

#include "base/NumberFormat.h"
#include "reports/PdfCells.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

constexpr double kRientro = 5;
constexpr double kLarghezzaTitolo = 180;
constexpr double kAltezzaTitolo = 6;
constexpr double kAltezzaRiga = 5;

struct ColonnaPdf
{
    double width;
    PdfAlign align;
};

const ColonnaPdf kColonne[] = {
    {18, PdfAlign::Left}, {14, PdfAlign::Left}, {6, PdfAlign::Right}, {130, PdfAlign::Left}, {10, PdfAlign::Right}};

void RigaTitolo(CPdfCells& pdf, const wxString& text)
{
    pdf.Cell(kRientro, 0, wxString());
    pdf.Cell(kLarghezzaTitolo, kAltezzaTitolo, text);
    pdf.Ln();
}

// One heading line per non-empty line of the text.
void RigheTitolo(CPdfCells& pdf, const wxString& text)
{
    // A carriage return before the line feed is part of the line end, not of the text.
    wxStringTokenizer lines(text, wxS("\r\n"), wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
        RigaTitolo(pdf, lines.GetNextToken());
}

void RigaTabella(CPdfCells& pdf, const wxString (&cells)[5])
{
    pdf.Cell(kRientro, 0, wxString());
    for (size_t i = 0; i < 5; ++i)
        pdf.Cell(kColonne[i].width, kAltezzaRiga, cells[i], kColonne[i].align);
    pdf.Ln();
}

} // namespace

void DisegnaPdfOrdine(CPdfCells& pdf, const IntestazioneStampa& intestazione, const TotaliArticoli& totali,
                      const wxString& cartellaImmagini)
{
    pdf.AddPage();
    pdf.SetFont(wxS("Arial"), wxString(), 10);
    pdf.Image(cartellaImmagini + wxFILE_SEP_PATH + wxS("LogoTarvoStampe.png"), 143, 25, 49);
    pdf.SetY(37);

    RigheTitolo(pdf, intestazione.ragioneSociale);
    pdf.Ln();
    RigaTitolo(pdf, _("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)"));
    pdf.Ln();
    RigaTitolo(pdf, intestazione.cliente);
    if (!intestazione.descrizione.empty())
    {
        RigheTitolo(pdf, intestazione.descrizione);
        pdf.Ln();
    }

    pdf.SetFont(wxS("Arial"), wxString(), 8);
    RigaTabella(pdf, {_("Codice"), _("Finitura"), _("Pz"), _("Descrizione"), _("Conf")});
    for (const auto& [key, t] : totali)
        RigaTabella(pdf, {t.Codice, t.Finitura, IntToString(t.Totale), t.DescrCorta, IntToString(t.NPezzi)});
}

bool PdfOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali, const wxString& cartellaImmagini,
               std::string& bytes)
{
    CPdfCells pdf;
    DisegnaPdfOrdine(pdf, intestazione, totali, cartellaImmagini);
    return pdf.Finish(bytes);
}
