// Many windows at once: a window list in from a spreadsheet and out again, and one change made
// to the windows selected in the list. The work is the core's; here are the file dialogs and
// the boxes that tell what came of it.

#include "mainframe/ui/MainFrame.h"

#include "app/Language.h"
#include "app/ui/Kolmexa4App.h"
#include "base/NumberFormat.h"
#include "base/WindowIds.h"
#include "entry/SerramentiInBlocco.h"
#include "job/Commessa.h"
#include "job/ElencoSerramenti.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ModificaGruppo.h"
#include "mainframe/ui/ModificaGruppoDialog.h"
#include "mainframe/ui/RiepilogoElencoDialog.h"
#include "mainframe/ui/SerramentiList.h"
#include "reports/FileDestination.h"
#include "reports/ReportBytes.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

namespace
{

// Brings a file of windows into the open order, writes the order out as such a file, and makes one
// change to two or more selected windows. Each command first takes its path or its fields from a
// dialog and gives up, with the order untouched, if the user cancels. The two commands that change
// the order do so while a CRegistraPasso on m_storia is alive; once it is gone they call
// SegnaModifica() and refresh the list with m_storia.UltimoCambio(). The update handlers keep
// export and group change disabled while there is nothing for them to work on.
wxString ElencoWildcard()
{
    return _("Elenchi serramenti (*.csv)|*.csv|Tutti i file (*.*)|*.*");
}

// The messages take their counts as text, through %s; the cast means that a count must fit in an
// int.
wxString Numero(size_t n)
{
    return IntToString(static_cast<int>(n));
}

} // namespace

// The file is read completely into elenco before the order is touched, so one that cannot be read
// leaves the order, the history and the list as they were.
void CMainFrame::OnImportaElenco(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    Kolmexa4App& app = GetApp();
    if (!commessa || !PuoAggiungere(*commessa, app.GetReporter()))
        return;
    wxFileDialog dialog(this, _("Importa elenco serramenti"), CartellaDialoghi(), wxString(), ElencoWildcard(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;

    // Columns the list leaves out take what the entry dialog would start a new window from.
    CSerramento nuovo;
    ApplyDefaults(app.m_settings, nuovo);
    ElencoSerramenti elenco;
    wxString errore;
    // The interface language as the catalogue's follows it: the locale itself may be missing on
    // a system that has not generated it.
    const int lingua = app.m_settings.LanguageID == CatalogueLanguageId(wxLANGUAGE_RUSSIAN) ? wxLANGUAGE_RUSSIAN
                                                                                             : wxLANGUAGE_ITALIAN;
    // The last argument is the room left in the order: with 10 windows already there it is
    // kMaxSerramenti - 10. A result other than Letto ends the command, and errore holds the text
    // to show.
    if (LeggiFileElenco(dialog.GetPath(), nuovo, lingua, elenco, errore,
                        kMaxSerramenti - commessa->GetCount()) != LetturaElenco::Letto)
    {
        app.GetReporter().ShowError(errore);
        return;
    }
    // Empty when the reader names no encoding, otherwise a notice followed by a blank line, ready
    // to stand in front of the message that comes next.
    const wxString codifica =
        elenco.codifica.empty()
            ? wxString()
            : wxString::Format(_("Il file non e' in UTF-8: e' stato letto nella codifica %s"), elenco.codifica) +
                  wxS("\n\n");

    // The old count is also the index of the first new window, since the new ones go at the end:
    // with 12 windows before and 3 added, they are 12, 13 and 14.
    const size_t prima = commessa->GetCount();
    EsitoImportazione esito;
    {
        // Created before the order changes and destroyed at the end of this block, so the step is
        // closed before UltimoCambio() is asked for below.
        const CRegistraPasso passo(m_storia, *commessa, _("Importa elenco serramenti"));
        wxBusyCursor busy;
        esito = ImportaSerramenti(
            *commessa, elenco.righe, app.GetEntryContext(),
            [&](size_t accettati, const std::vector<SerramentoRifiutato>& rifiutati)
            {
                // Gives the normal cursor back while the user is being asked something; the busy
                // one returns when the callback ends.
                wxBusyCursorSuspender suspend;
                // The second number is accepted and rejected rows together: 8 accepted and 2
                // rejected read as 8 out of 10.
                const wxString testo =
                    codifica + wxString::Format(_("%s serramenti su %s possono essere aggiunti alla "
                                                  "commessa; queste righe sono state rifiutate:"),
                                                Numero(accettati), Numero(accettati + rifiutati.size()));
                std::vector<wxString> risposte = {_("Aggiungi gli altri"), _("Non aggiungere nulla")};
                if (accettati == 0)
                    risposte = {_("OK")};
                CRiepilogoElencoDialog riepilogo(this, _("Importa elenco serramenti"), testo,
                                                 TestoRifiutati(rifiutati, true), risposte);
                return accettati > 0 && riepilogo.Chiedi() == 0;
            });
    }
    if (esito.aggiunti > 0)
    {
        SegnaModifica();
        std::vector<long> nuove;
        for (size_t i = prima; i < commessa->GetCount(); ++i)
            nuove.push_back(static_cast<long>(i));
        // The windows just added become the list's selection.
        m_serramentiList->Aggiorna(nuove, m_storia.UltimoCambio());
        // A window's index in the order and its row in the list can differ, so RigaDi()
        // translates; a negative result leaves nothing to scroll to.
        if (const long riga = m_serramentiList->RigaDi(static_cast<long>(prima)); riga >= 0)
            m_serramentiList->EnsureVisible(riga);
        m_profiloBloccato = true;
    }
    if (esito.rifiutati.empty())
        app.GetReporter().ShowInfo(codifica + wxString::Format(_("%s serramenti importati."), Numero(esito.aggiunti)));
}

// Exports the order as it stands in memory, saved or not. The order is only read, so there is no
// history step and no modified mark.
void CMainFrame::OnEsportaElenco(wxCommandEvent&)
{
    const CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    Kolmexa4App& app = GetApp();
    // Proposes the order's own name with the list's extension: lavoro.km4 gives lavoro.csv. An
    // order without a file leaves the name blank.
    const wxString nome =
        commessa->NomeFile.empty() ? wxString() : wxFileName(commessa->NomeFile).GetName() + wxS(".csv");
    wxFileDialog dialog(this, _("Esporta elenco serramenti"), CartellaDialoghi(), nome, ElencoWildcard(), wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    wxString path = dialog.GetPath();
    // The extension is added only under the first filter, and upper or lower case makes no
    // difference: lista becomes lista.csv, lista.txt becomes lista.txt.csv, LISTA.CSV stays as it
    // is.
    if (dialog.GetFilterIndex() == 0 && wxFileName(path).GetExt().CmpNoCase(wxS("csv")) != 0)
        path += wxS(".csv");
    // Both checks come after the extension is settled, because they must see the path that will
    // really be written.
    if (!ControllaFileInUso(path, commessa->NomeFile, app.m_cataloguePath, app.GetReporter()) ||
        !ControllaFileDestinazione(path, app.GetReporter()))
        return;
    std::string bytes;
    ReportBytes(TipoElencoSerramenti, FormatoReport::Csv, *commessa, IntestazioneStampa(), wxString(), bytes,
                app.GetReporter());
    ScriviFileEsportazione(path, bytes, app.GetReporter());
}

void CMainFrame::OnEsportaElencoUpdate(wxUpdateUIEvent& event)
{
    const CCommessa* commessa = Commessa();
    event.Enable(commessa && commessa->GetCount() > 0);
}

// The test for fewer than two rows repeats the update handler's limit, so the command holds to it
// however it is reached.
void CMainFrame::OnModificaSelezionati(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    Kolmexa4App& app = GetApp();
    const std::vector<long> righe = m_serramentiList->RigheSelezionate();
    if (!commessa || righe.size() < 2 || static_cast<size_t>(righe.front()) >= commessa->GetCount() ||
        !PuoModificare(*commessa, app.GetReporter()))
        return;
    // The model starts from the first selected window; the fields it gives back later are applied
    // to the whole selection.
    CModificaGruppoModel model(app.GetEntryContext(), commessa->GetSerramento(static_cast<size_t>(righe.front())));
    std::vector<CampoImpostato> campi;
    {
        CModificaGruppoDialog dialog(this, model, righe.size(), app.GetReporter());
        wxString errore;
        // A cancelled dialog, fields the model does not accept and a change that sets nothing all
        // end here, before a history step is opened.
        if (dialog.ShowModal() != wxID_OK || !model.Campi(campi, errore) || campi.empty())
            return;
    }
    EsitoModifica esito;
    {
        // The step is given the indexes of the windows that may change, before they do.
        const CRegistraPasso passo(m_storia, *commessa, _("Modifica serramenti selezionati"),
                                   std::vector<size_t>(righe.begin(), righe.end()));
        wxBusyCursor busy;
        // Windows the change would make refused stay as they were; the others change.
        esito = ModificaSerramenti(*commessa, std::vector<size_t>(righe.begin(), righe.end()), campi,
                                   app.GetEntryContext(), [](size_t, const auto&) { return true; });
    }
    if (!esito.modificati.empty())
    {
        SegnaModifica();
        // The change moves no window, so the indexes taken at the start still name the same ones
        // and keep them selected.
        m_serramentiList->Aggiorna(righe, m_storia.UltimoCambio());
    }
    if (!esito.rifiutati.empty())
    {
        CRiepilogoElencoDialog riepilogo(
            this, _("Modifica serramenti selezionati"),
            wxString::Format(_("%s serramenti modificati. Questi restano come erano, perche' la modifica non li "
                               "renderebbe eseguibili:"),
                             Numero(esito.modificati.size())),
            TestoRifiutati(esito.rifiutati, false), {_("OK")});
        riepilogo.Chiedi();
    }
}

void CMainFrame::OnModificaSelezionatiUpdate(wxUpdateUIEvent& event)
{
    event.Enable(Commessa() != nullptr && m_serramentiList->GetSelectedItemCount() >= 2);
}
