// The order list as a view: sorted by a column, searched, its columns chosen; and the order
// checked and recomputed against the catalogue as it is today.

#include "mainframe/ui/MainFrame.h"

#include "app/ui/Kolmexa4App.h"
#include "app/ui/ProgressTask.h"
#include "base/NumberFormat.h"
#include "base/WindowIds.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"
#include "mainframe/ColonneSerramenti.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/SerramentiList.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/srchctrl.h>
#include <wx/statusbr.h>

// The event gives the position among the shown columns, which shifts when columns are hidden. It
// is passed on as it is, because the list itself turns it into a column of the model.
void CMainFrame::OnColonnaClick(wxListEvent& event)
{
    m_serramentiList->Ordina(event.GetColumn());
}

void CMainFrame::OnColonnaMenu(wxListEvent&)
{
    const ColonneVisibili colonne = m_serramentiList->Colonne();
    wxMenu menu;
    // Name and quantity are always there: the list would mean nothing without them.
    for (int c = ColonnaQuantita + 1; c < kColonneSerramenti; ++c)
    {
        // The id carries the model's column number, not the menu position, so OnColonnaMostra()
        // gets the column back by subtracting the same base.
        menu.AppendCheckItem(ID_MENU_COLONNA_PRIMA + c, wxGetTranslation(InfoColonna(c).titolo));
        menu.Check(ID_MENU_COLONNA_PRIMA + c, colonne.visibile[c]);
    }
    PopupMenu(&menu);
}

void CMainFrame::OnColonnaMostra(wxCommandEvent& event)
{
    const int colonna = event.GetId() - ID_MENU_COLONNA_PRIMA;
    // The index is checked before it reaches the array, and the columns that are always shown
    // cannot be switched off by id either.
    if (colonna <= ColonnaQuantita || colonna >= kColonneSerramenti)
        return;
    // The columns are read back from the list, not from the settings, so that widths the user has
    // dragged survive when ImpostaColonne() builds the columns anew.
    ColonneVisibili colonne = m_serramentiList->Colonne();
    colonne.visibile[colonna] = !colonne.visibile[colonna];
    m_serramentiList->ImpostaColonne(colonne);
    GetApp().m_settings.ColonneElenco = colonne.Scrivi();
}

void CMainFrame::OnCerca(wxCommandEvent&)
{
    // While an undo or redo puts an old text back, m_ripristinoTesto is true: recording that text
    // as a new change would disturb the very history it came from. The filter below runs in both
    // cases, so the rows match the field.
    if (!m_ripristinoTesto)
        m_storiaCerca.Cambiato(m_cerca->GetValue());
    m_serramentiList->Filtra(m_cerca->GetValue());
}

void CMainFrame::OnCercaAnnulla(wxCommandEvent&)
{
    m_cerca->Clear();
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    // This comes before anything else: a history key meant for a text field ends here, without
    // Skip(), and so goes no further.
    if (TastoStoriaTesto(event))
        return;
    // Escape in the search gives every window back.
    if (event.GetKeyCode() == WXK_ESCAPE && !m_cerca->GetValue().empty() &&
        (FindFocus() == m_cerca || (FindFocus() && FindFocus()->GetParent() == m_cerca)))
    {
        m_cerca->Clear();
        return;
    }
    // Other keys must be skipped, or no control in the window would receive them.
    event.Skip();
}

void CMainFrame::MostraConteggio()
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::Format(_("%s di %s serramenti"),
                                            IntToString(static_cast<int>(m_serramentiList->Mostrati())),
                                            IntToString(static_cast<int>(m_serramentiList->Totale()))));
}

std::vector<size_t> CMainFrame::SerramentiScelti() const
{
    // These are indexes in the order, not rows, so they stay right under a sort or a search.
    const std::vector<long> righe = m_serramentiList->RigheSelezionate();
    return std::vector<size_t>(righe.begin(), righe.end());
}

// Recomputes without changing the order, which is const here, and gives only the outcome to the
// list. The results already there are copied, passed through EsitiDaRicalcolo() with the new ones,
// and set again as a whole.
void CMainFrame::OnVerificaCommessa(wxCommandEvent&)
{
    const CCommessa* commessa = Commessa();
    if (!commessa || commessa->GetCount() == 0)
        return;
    Kolmexa4App& app = GetApp();
    const std::vector<size_t> scelti = SerramentiScelti();
    RicalcoloCommessa ricalcolo;
    const EntryContext context = app.GetEntryContext();
    // The work writes into a local captured by reference, so it must have finished when this call
    // returns; the lines below read the result at once.
    RunBehindProgress(this, _("Verifica commessa"),
                      [&]() { ricalcolo = RicalcolaCommessa(*commessa, context, scelti); });
    if (!ricalcolo.errori.empty())
        app.GetReporter().ShowError(ricalcolo.errori.front());
    std::vector<EsitoVerifica> esiti = m_serramentiList->Esiti();
    EsitiDaRicalcolo(ricalcolo, commessa->GetCount(), esiti);
    m_serramentiList->ImpostaEsiti(std::move(esiti));
}

void CMainFrame::OnRicalcolaDistinte(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    Kolmexa4App& app = GetApp();
    // The order of the tests matters: PuoModificare() is handed a real order with at least one
    // entry.
    if (!commessa || commessa->GetCount() == 0 || !PuoModificare(*commessa, app.GetReporter()))
        return;
    const std::vector<size_t> scelti = SerramentiScelti();
    RicalcoloCommessa ricalcolo;
    const EntryContext context = app.GetEntryContext();
    RunBehindProgress(this, _("Ricalcola distinte"),
                      [&]() { ricalcolo = RicalcolaCommessa(*commessa, context, scelti); });
    std::vector<size_t> ricalcolati;
    for (const SerramentoRicalcolato& entry : ricalcolo.serramenti)
        ricalcolati.push_back(entry.indice);
    bool ricalcolate = false;
    {
        // The block destroys `passo` before UltimoCambio() is read below, so whatever it does to
        // the history at its end is done by then. The step is given the recomputed entries, which
        // need not be the selected ones.
        const CRegistraPasso passo(m_storia, *commessa, _("Ricalcola distinte"), ricalcolati);
        ricalcolate = RicalcolaDistinte(*commessa, ricalcolo, app.GetReporter());
    }
    if (!ricalcolate)
        return;
    SegnaModifica();
    // The windows whose list changed lose what the check said of them.
    m_serramentiList->Aggiorna(m_serramentiList->RigheSelezionate(), m_storia.UltimoCambio());
}

// Follows the same condition with which the check and the recompute begin, so the command is grey
// when they would return at once.
void CMainFrame::OnCommessaPienaUpdate(wxUpdateUIEvent& event)
{
    const CCommessa* commessa = Commessa();
    event.Enable(commessa && commessa->GetCount() > 0);
}
