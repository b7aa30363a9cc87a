/*
 * Lays out a job entry by entry: each window starts a new page with title lines on the left and
 * its picture on the right, then a parts table that may run on to further pages. PdfOfficina hands
 * the drawing to DocumentoPdf, which may run it twice, first to count pages and then to draw, so
 * both passes must move the cursor alike. The fixed words are looked up once per pass and shared
 * by the entries, while the table heading serves as page header only during an entry's rows.
 */
#include "reports/PdfOfficina.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"
#include "job/SerramentoFacts.h"
#include "reports/FiguraOfficina.h"
#include "reports/PdfStampa.h"
#include "reports/TestoPagina.h"
#include "reports/TotaliArticoli.h"

#include <wx/intl.h>

#include <algorithm>

using namespace pdf_stampa;

namespace
{

// The texts keep left of the picture.
constexpr double kLarghezzaTesti = kFiguraOfficinaX - CPdfCells::kMargin - kRientro - 3;

// The page's fixed words, looked up once per document rather than once per page.
struct TestiPagina
{
    wxString quantita = _("Quantita':");
    wxString larghezza = _("Larghezza:");
    wxString altezza = _("Altezza:");
    wxString spessoreVetro = _("Sp. vetro:");
    wxString larghezzaAffiancata = _("Larghezza anta affiancata:");
    IntestazioneTabella colonne{{_("Codice"), _("Finitura"), _("Nr"), _("Descrizione"), _("Tot")}};
};

void PaginaSerramento(CPdfCells& pdf, const IntestazioneStampa& intestazione, const TestiPagina& testi,
                      const CSerramento& e, const wxString& cartellaImmagini)
{
    // The parts list's heading repeats only on the pages of its own entry.
    pdf.SetHeader(nullptr);
    pdf.AddPage();
    // The previous entry left the size at 8 for its table, so each entry sets it back to 10.
    pdf.SetFont(wxS("Arial"), wxString(), 10);
    Logo(pdf, cartellaImmagini);
    // Skipped while measuring. The picture has fixed coordinates and the cursor is set explicitly
    // after it, so leaving it out does not change the page count.
    if (pdf.Disegna())
        DisegnaFiguraOfficina(pdf.Context(), e, kFiguraOfficinaX, kFiguraOfficinaY, kFiguraOfficinaW, kFiguraOfficinaH,
                              pdf.Immagini(), cartellaImmagini);
    pdf.SetY(kFiguraOfficinaY);

    RigaTitolo(pdf, TestoPagina(intestazione.cliente), kLarghezzaTesti);
    pdf.Ln();
    if (!intestazione.descrizione.empty())
    {
        RigheTitolo(pdf, TestoPagina(intestazione.descrizione), kLarghezzaTesti);
        pdf.Ln();
    }
    RigaTitolo(pdf, TestoPagina(e.Nome) + wxS(" - ") + testi.quantita + wxS(" ") + IntToString(e.Quantita),
               kLarghezzaTesti);
    pdf.Ln();
    RigaTitolo(pdf, intestazione.estrusore + wxS(" - ") + intestazione.profilo, kLarghezzaTesti);
    pdf.Ln();
    RigaTitolo(pdf,
               testi.larghezza + wxS(" ") + IntToString(e.LarghezzaAnta) + wxS(" - ") + testi.altezza + wxS(" ") +
                   IntToString(e.AltezzaAnta) + wxS(" - ") + testi.spessoreVetro + wxS(" ") + IntToString(e.SpessoreVetro),
               kLarghezzaTesti);
    if (IsDoppia(e))
        RigaTitolo(pdf, testi.larghezzaAffiancata + IntToString(e.LarghezzaAntaAffiancata), kLarghezzaTesti);

    // The table starts one empty line below the texts or the picture, whichever ends lower.
    pdf.SetY(std::max(pdf.GetY(), kFiguraOfficinaY + kFiguraOfficinaH) + kAltezzaTitolo);
    // With texts ending at 90 mm the picture decides the start: it ends at 37 + 85 = 122 mm, plus
    // kAltezzaTitolo.
    pdf.SetFont(wxS("Arial"), wxString(), 8);
    const IntestazioneTabella& intestazioneColonne = testi.colonne;
    intestazioneColonne.Disegna(pdf);
    // A page header acts only on pages added later, hence the heading drawn by hand just above for
    // this one.
    pdf.SetHeader([&pdf, &intestazioneColonne] { intestazioneColonne.Disegna(pdf); });
    // The parts list's texts are UTF-8 as the job holds them.
    for (const CArticolo& l : e.Articoli)
        RigaTabella(pdf, {InizioPagina(l.Codice.Utf8()), InizioPagina(l.Finitura.Utf8()), Cifre(l.Quantita, true),
                          InizioPagina(l.DescrCorta.Utf8()), Cifre(TotaleRiga(l, e), true)});
    // The lambda refers to testi.colonne, which dies when DisegnaPdfOfficina returns while the
    // writer lives on, so the header must not stay set.
    pdf.SetHeader(nullptr);
}

} // namespace

void DisegnaPdfOfficina(CPdfCells& pdf, const IntestazioneStampa& intestazione, const CCommessa& commessa,
                        const wxString& cartellaImmagini)
{
    PiedeDiPagina(pdf, intestazione);
    const TestiPagina testi;
    for (const CSerramento& e : commessa.Serramenti)
        PaginaSerramento(pdf, intestazione, testi, e, cartellaImmagini);
}

bool PdfOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa, const wxString& cartellaImmagini,
                 std::string& bytes, std::vector<wxString>* immaginiIlleggibili)
{
    return DocumentoPdf([&](CPdfCells& pdf) { DisegnaPdfOfficina(pdf, intestazione, commessa, cartellaImmagini); },
                        bytes, immaginiIlleggibili);
}
