/*
 * Lays out the order list as one continuous table of article totals under a block of titles,
 * breaking to new pages as the rows require. PdfOrdine passes the drawing to DocumentoPdf, which
 * may run it once to measure and again to draw, so it must give the same layout each time.
 */
#include "reports/PdfOrdine.h"

#include "reports/PdfStampa.h"
#include "reports/TestoPagina.h"

#include <wx/intl.h>

using namespace pdf_stampa;

void DisegnaPdfOrdine(CPdfCells& pdf, const IntestazioneStampa& intestazione, const TotaliArticoli& totali,
                      const wxString& cartellaImmagini)
{
    PiedeDiPagina(pdf, intestazione);
    pdf.AddPage();
    pdf.SetFont(wxS("Arial"), wxString(), 10);
    Logo(pdf, cartellaImmagini);
    pdf.SetY(37);

    RigheTitolo(pdf, TestoPagina(intestazione.ragioneSociale));
    pdf.Ln();
    RigaTitolo(pdf, _("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)"));
    pdf.Ln();
    RigaTitolo(pdf, TestoPagina(intestazione.cliente));
    if (!intestazione.descrizione.empty())
    {
        RigheTitolo(pdf, TestoPagina(intestazione.descrizione));
        pdf.Ln();
    }

    pdf.SetFont(wxS("Arial"), wxString(), 8);
    const IntestazioneTabella intestazioneColonne({_("Codice"), _("Finitura"), _("Pz"), _("Descrizione"), _("Conf")});
    // Drawn by hand because the first page is already open, and a header set now reaches only
    // later pages.
    intestazioneColonne.Disegna(pdf);
    // Every further page starts with the column heading, so that each sheet reads alone.
    pdf.SetHeader([&pdf, &intestazioneColonne] { intestazioneColonne.Disegna(pdf); });
    // Rows follow the iteration order of totali; nothing is sorted or summed here.
    for (const auto& [key, t] : totali)
        RigaTabella(pdf, {InizioPagina(t.Codice.Utf8()), InizioPagina(t.Finitura.Utf8()), Cifre(t.Totale),
                          InizioPagina(t.DescrCorta.Utf8()), Cifre(t.NPezzi)});
    // The header holds a reference to the local intestazioneColonne, so it is removed before that
    // goes out of scope.
    pdf.SetHeader(nullptr);
}

bool PdfOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali, const wxString& cartellaImmagini,
               std::string& bytes, std::vector<wxString>* immaginiIlleggibili)
{
    return DocumentoPdf([&](CPdfCells& pdf) { DisegnaPdfOrdine(pdf, intestazione, totali, cartellaImmagini); }, bytes,
                        immaginiIlleggibili);
}
