/*
 * Turns a job into a report of the requested type and format and passes its contents to a
 * callback. ScriviReport is the dispatcher: it first rejects pairs that FormatoOfferto refuses,
 * then hands over to the CSV, HTML or PDF maker, and ReportBytes runs it to fill a string.
 * DocumentoHtml and DocumentoStampa give the same HTML for preview and printing, with FigureHtml
 * listing the picture files to go with it. Order reports, whatever the format, start from totals
 * that RaggruppaArticoli works out anew.
 */
#include "reports/ReportBytes.h"

#include "base/Reporter.h"
#include "graphics/WindowDrawing.h"
#include "job/Commessa.h"
#include "reports/CsvExport.h"
#include "reports/ElencoSerramentiCsv.h"
#include "reports/PdfOfficina.h"
#include "reports/PdfOrdine.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

bool FormatoOfferto(TipoStampa tipo, FormatoReport formato)
{
    // Tested first, since the rule below would let HTML and PDF through for the window list. That
    // rule refuses just one pair, the workshop report as CSV.
    if (tipo == TipoElencoSerramenti)
        return formato == FormatoReport::Csv;
    return tipo == TipoOrdine || formato != FormatoReport::Csv;
}

bool RiportaProfilo(TipoStampa tipo)
{
    return tipo == TipoOfficina;
}

wxString DocumentoHtml(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione)
{
    if (tipo == TipoOfficina)
        return HtmlOfficina(intestazione, commessa);
    TotaliArticoli totali;
    RaggruppaArticoli(commessa, totali);
    return HtmlOrdine(intestazione, totali);
}

StampaHtml DocumentoStampa(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione)
{
    StampaHtml stampa;
    stampa.documento = DocumentoHtml(tipo, commessa, intestazione);
    if (tipo == TipoOrdine)
        stampa.ripetiInCima = HtmlColonneOrdine();
    stampa.intestazione = intestazione;
    return stampa;
}

std::vector<wxString> FigureHtml(TipoStampa tipo, const CCommessa& commessa, const wxString& cartellaImmagini)
{
    std::vector<wxString> nomi{wxS("LogoTarvoStampe")};
    // FiguraSerramento has four possible results, so with the logo the list stays within five
    // names and a linear search is enough.
    if (tipo == TipoOfficina)
        for (const CSerramento& e : commessa.Serramenti)
            // A drawn entry needs no fixed picture.
            if (!CanDrawWindow(e) && std::find(nomi.begin(), nomi.end(), FiguraSerramento(e)) == nomi.end())
                nomi.push_back(FiguraSerramento(e));
    std::vector<wxString> paths;
    for (const wxString& nome : nomi)
        paths.push_back(cartellaImmagini + wxFILE_SEP_PATH + nome + wxS(".gif"));
    return paths;
}

void SegnalaImmaginiIlleggibili(const std::vector<wxString>& immagini, IReporter& reporter)
{
    if (immagini.empty())
        return;
    wxString text = _("Queste immagini non si possono leggere: il report viene creato senza di esse.");
    for (const wxString& path : immagini)
        text += wxS("\n") + path;
    reporter.ShowInfo(text);
}

bool ScriviReport(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                  const IntestazioneStampa& intestazione, const wxString& cartellaImmagini,
                  const AggiungiBytes& aggiungi, IReporter& reporter)
{
    if (!FormatoOfferto(tipo, formato))
        return false;
    if (tipo == TipoElencoSerramenti)
        return CsvElencoSerramenti(commessa.Serramenti, aggiungi);
    if (formato == FormatoReport::Html && tipo == TipoOfficina)
    {
        // HtmlOfficina cannot be stopped from its callback: after a failure the remaining sections
        // are still built, but none is handed on, and the failure is what gets returned.
        bool scritto = true;
        HtmlOfficina(intestazione, commessa,
                     [&](const wxString& parte)
                     {
                         if (scritto)
                             scritto = aggiungi(Utf8Text(parte));
                     });
        return scritto;
    }
    if (formato == FormatoReport::Html)
        return aggiungi(Utf8Text(DocumentoHtml(tipo, commessa, intestazione)));
    std::vector<wxString> illeggibili;
    std::string bytes;
    bool made = false;
    if (tipo == TipoOfficina)
        made = PdfOfficina(intestazione, commessa, cartellaImmagini, bytes, &illeggibili);
    else
    {
        TotaliArticoli totali;
        RaggruppaArticoli(commessa, totali);
        // Only the order report gets here as CSV: the window list has returned already and
        // FormatoOfferto has refused the workshop one.
        if (formato == FormatoReport::Csv)
            return CsvOrdine(totali, aggiungi);
        made = PdfOrdine(intestazione, totali, cartellaImmagini, bytes, &illeggibili);
    }
    // The message says the report is created without the pictures, so it is shown only once the
    // PDF exists.
    if (made)
        SegnalaImmaginiIlleggibili(illeggibili, reporter);
    return made && aggiungi(bytes);
}

bool ReportBytes(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                 const IntestazioneStampa& intestazione, const wxString& cartellaImmagini, std::string& bytes,
                 IReporter& reporter)
{
    bytes.clear();
    const bool made = ScriviReport(tipo, formato, commessa, intestazione, cartellaImmagini, AccodaA(bytes), reporter);
    // Pieces may have been added before a later one failed; a caller must not take them for a
    // report.
    if (!made)
        bytes.clear();
    return made;
}
