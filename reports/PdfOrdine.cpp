#include "reports/PdfOrdine.h"

#include "base/NumberFormat.h"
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
    const wxString intestazioneColonne[5] = {_("Codice"), _("Finitura"), _("Pz"), _("Descrizione"), _("Conf")};
    RigaTabella(pdf, intestazioneColonne);
    // Every further page starts with the column heading, so that each sheet reads alone.
    pdf.SetHeader([&pdf, &intestazioneColonne] { RigaTabella(pdf, intestazioneColonne); });
    for (const auto& [key, t] : totali)
        RigaTabella(pdf, {TestoPagina(t.Codice), TestoPagina(t.Finitura), IntToString(t.Totale),
                          TestoPagina(t.DescrCorta), IntToString(t.NPezzi)});
    pdf.SetHeader(nullptr);
}

bool PdfOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali, const wxString& cartellaImmagini,
               std::string& bytes, std::vector<wxString>* immaginiIlleggibili)
{
    return DocumentoPdf([&](CPdfCells& pdf) { DisegnaPdfOrdine(pdf, intestazione, totali, cartellaImmagini); }, bytes,
                        immaginiIlleggibili);
}
