/*
 * Gathers the texts a report prints around its entries and turns them into the two halves of the
 * page footer. IntestazioneReport fills the structure, its longer form adding file name and date
 * to what the shorter one sets, and TestiPiedePagina then builds the footer from it for one page
 * at a time. Empty parts drop out together with their separators.
 */
#include "reports/IntestazioneStampa.h"

#include "reports/TestoPagina.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <utility>

IntestazioneStampa IntestazioneReport(CTesto cliente, CTesto descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale)
{
    IntestazioneStampa intestazione;
    intestazione.cliente = std::move(cliente);
    intestazione.descrizione = std::move(descrizione);
    intestazione.estrusore = nomi.estrusore;
    intestazione.profilo = nomi.profilo;
    intestazione.ragioneSociale = ragioneSociale;
    return intestazione;
}

IntestazioneStampa IntestazioneReport(CTesto cliente, CTesto descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale, const wxString& nomeFile, const wxDateTime& data)
{
    IntestazioneStampa intestazione =
        IntestazioneReport(std::move(cliente), std::move(descrizione), nomi, ragioneSociale);
    intestazione.nomeFile = nomeFile.empty() ? wxString() : wxFileName(nomeFile).GetFullName();
    intestazione.dataStampa = DataStampa(data);
    return intestazione;
}

wxDateTime MomentoStampa()
{
    wxString epoch;
    unsigned long seconds = 0;
    // The variable must be set and be a number as a whole; a value such as "12x" falls through to
    // the present time.
    if (wxGetEnv(wxS("SOURCE_DATE_EPOCH"), &epoch) && epoch.ToCULong(&seconds))
        return wxDateTime(static_cast<time_t>(seconds));
    return wxDateTime::Now();
}

wxString DataStampa(const wxDateTime& data)
{
    // An invalid date gives an empty text, which the footer then leaves out.
    if (!data.IsValid())
        return wxString();
    // Numbers only: the names of months and days would follow the system locale, which need
    // not be the interface language.
    return data.Format(_("%d/%m/%Y"));
}

PiedePagina TestiPiedePagina(const IntestazioneStampa& intestazione, int pagina, int pagine)
{
    PiedePagina piede;
    // A customer typed over two lines still makes one line here.
    wxString cliente = TestoPagina(intestazione.cliente);
    // The carriage return is dropped rather than replaced, so "\r\n" ends up as one space, not
    // two.
    cliente.Replace(wxS("\r"), wxString());
    cliente.Replace(wxS("\n"), wxS(" "));
    piede.sinistra = cliente;
    if (!intestazione.nomeFile.empty())
        piede.sinistra += (cliente.empty() ? wxString() : wxS(" - ")) + intestazione.nomeFile;
    // With a date, page 2 of 5 reads "16/12/2026 - Pagina 2 di 5" in the untranslated texts.
    piede.destra = wxString::Format(_("Pagina %d di %d"), pagina, pagine);
    if (!intestazione.dataStampa.empty())
        piede.destra = intestazione.dataStampa + wxS(" - ") + piede.destra;
    return piede;
}
