// Undo and redo in the main window: the history is the core's; here the menu says what each
// would do, and the window follows the order back and forth.

#include "mainframe/ui/MainFrameStoria.h"

#include "app/ui/Kolmexa4App.h"
#include "job/Commessa.h"
#include "mainframe/ui/MainFrame.h"
#include "mainframe/ui/SerramentiList.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

// "Annulla" alone is also the cancel buttons' text, which other languages say differently.
wxString EtichettaAnnulla(const wxString& azione)
{
    return (azione.empty() ? wxGETTEXT_IN_CONTEXT("storia", "Annulla") : wxString::Format(_("Annulla %s"), azione)) +
           wxS("\tCtrl-Z");
}

wxString EtichettaRipeti(const wxString& azione)
{
    return (azione.empty() ? wxGETTEXT_IN_CONTEXT("storia", "Ripeti") : wxString::Format(_("Ripeti %s"), azione)) +
           wxS("\tCtrl-Y");
}

namespace
{

void Mostra(wxUpdateUIEvent& event, wxMenuBar* menuBar, bool possibile, const wxString& etichetta)
{
    event.Enable(possibile);
    // The menu asks at every idle time; its label is set only when the action changes.
    const wxMenuItem* item = menuBar ? menuBar->FindItem(event.GetId()) : nullptr;
    if (!item || item->GetItemLabelText() != wxMenuItem::GetLabelText(etichetta))
        event.SetText(etichetta);
}

} // namespace

void CMainFrame::OnAnnulla(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    if (commessa && m_storia.Annulla(*commessa))
        MostraDopoStoria();
}

void CMainFrame::OnRipeti(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    if (commessa && m_storia.Ripeti(*commessa))
        MostraDopoStoria();
}

void CMainFrame::OnAnnullaUpdate(wxUpdateUIEvent& event)
{
    Mostra(event, GetMenuBar(), Commessa() && m_storia.PuoAnnullare(), EtichettaAnnulla(m_storia.NomeAnnulla()));
}

void CMainFrame::OnRipetiUpdate(wxUpdateUIEvent& event)
{
    Mostra(event, GetMenuBar(), Commessa() && m_storia.PuoRipetere(), EtichettaRipeti(m_storia.NomeRipeti()));
}

void CMainFrame::MostraDopoStoria()
{
    CCommessa* commessa = Commessa();
    const std::vector<size_t>& toccati = m_storia.UltimiToccati();
    m_serramentiList->Aggiorna(std::vector<long>(toccati.begin(), toccati.end()));
    if (!toccati.empty())
        m_serramentiList->EnsureVisible(static_cast<long>(toccati.front()));
    MostraProfilo();
    // The header texts are copied into the order only by a save, and are not in the history.
    if (commessa->Modificata || m_clienteText->GetValue() != commessa->Cliente ||
        m_descrizioneText->GetValue() != commessa->Descrizione)
        SegnaModifica();
    else
        EliminaCopiaRecupero();
}
