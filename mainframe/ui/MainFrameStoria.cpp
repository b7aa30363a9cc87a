// Undo and redo in the main window: the history is the core's; here the menu says what each
// would do, and the window follows the order back and forth.

#include "mainframe/ui/MainFrameStoria.h"

#include "app/ui/Kolmexa4App.h"
#include "job/Commessa.h"
#include "mainframe/ui/MainFrame.h"
#include "mainframe/ui/SerramentiList.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/srchctrl.h>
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
    m_serramentiList->Aggiorna(std::vector<long>(toccati.begin(), toccati.end()), m_storia.UltimoCambio());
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

CMainFrame::CampoTesto CMainFrame::CampoDi(const wxWindow* finestra)
{
    // A search field may be made of a text field inside a frame of its own.
    for (const wxWindow* w = finestra; w && w != this; w = w->GetParent())
    {
        if (w == m_clienteText)
            return {m_clienteText, &m_storiaCliente};
        if (w == m_descrizioneText)
            return {m_descrizioneText, &m_storiaDescrizione};
        if (w == m_cerca)
            return {m_cerca, &m_storiaCerca};
    }
    return {};
}

bool CMainFrame::TastoStoriaTesto(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool annulla = key == 'Z' && event.GetModifiers() == wxMOD_CONTROL;
    const bool ripeti = (key == 'Y' && event.GetModifiers() == wxMOD_CONTROL) ||
                        (key == 'Z' && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT));
    if (!annulla && !ripeti)
        return false;
    // The key comes from the window that has the keyboard, or, sent to the frame, from the focus.
    const wxWindow* finestra = wxDynamicCast(event.GetEventObject(), wxWindow);
    const CampoTesto campo = CampoDi(!finestra || finestra == this ? FindFocus() : finestra);
    if (!campo.storia)
        return false;
    // With nothing typed to take back, the key still belongs to the field: it must not reach
    // the order, where it would take back a window the user is not looking at.
    wxString valore;
    if (annulla ? campo.storia->Annulla(valore) : campo.storia->Ripeti(valore))
    {
        m_ripristinoTesto = true;
        campo.testo->SetValue(valore);
        m_ripristinoTesto = false;
        campo.testo->SetInsertionPointEnd();
    }
    return true;
}
