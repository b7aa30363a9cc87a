/*
 * Shows a text, a scrolling list when there is something to list, and one button for each answer,
 * then returns the index of the button pressed. The index travels as the button's id: the
 * constructor adds a base to it, OnRisposta() takes the base off and ends the dialog with the
 * rest, and Chiedi() turns whatever is not an index into -1.
 */
#include "mainframe/ui/RiepilogoElencoDialog.h"

#include "base/WindowIds.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The buttons' ids: the index of the answer after this base; the escape id ends with -1.
constexpr int kPrimaRisposta = wxID_HIGHEST + 1;

} // namespace

CRiepilogoElencoDialog::CRiepilogoElencoDialog(wxWindow* parent, const wxString& caption, const wxString& testo,
                                               const wxString& rifiutati, const std::vector<wxString>& risposte)
    : m_testo(testo), m_rifiutati(rifiutati), m_risposte(risposte)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_RIEPILOGO_ELENCO_DIALOG, caption, wxDefaultPosition, wxDefaultSize,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL, wxS("dialog"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* messaggio = new wxStaticText(this, wxID_STATIC, testo);
    // Wrapped before the sizer measures it, or a long sentence would make the dialog as wide as
    // its text.
    messaggio->Wrap(560);
    top->Add(messaggio, 0, wxEXPAND | wxALL, 5);
    if (!rifiutati.empty())
    {
        auto* elenco = new wxTextCtrl(this, wxID_ANY, rifiutati, wxDefaultPosition, wxSize(600, 220),
                                      wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
        top->Add(elenco, 1, wxEXPAND | wxALL, 5);
    }
    auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    top->Add(pulsanti, 0, wxALIGN_RIGHT | wxALL, 5);
    for (size_t i = 0; i < risposte.size(); ++i)
    {
        // With two answers the ids are kPrimaRisposta and kPrimaRisposta + 1, which OnRisposta()
        // turns back into 0 and 1.
        auto* pulsante = new wxButton(this, kPrimaRisposta + static_cast<int>(i), risposte[i]);
        if (i == 0)
            pulsante->SetDefault();
        pulsanti->Add(pulsante, 0, wxALL, 5);
    }
    // Escape and the close box answer nothing.
    SetEscapeId(wxID_CANCEL);
    SetAffirmativeId(kPrimaRisposta);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Bind(this);
    m_layout.Restore();
}

CRiepilogoElencoDialog::~CRiepilogoElencoDialog()
{
    m_layout.Save();
}

int CRiepilogoElencoDialog::Chiedi()
{
    const int risposta = ShowModal();
    // wxID_CANCEL is no index: it lies below kPrimaRisposta, so it turns negative once the base is
    // taken off, and taken as it is it exceeds any short list of answers.
    return risposta >= 0 && risposta < static_cast<int>(m_risposte.size()) ? risposta : -1;
}

void CRiepilogoElencoDialog::OnRisposta(wxCommandEvent& event)
{
    EndModal(event.GetId() - kPrimaRisposta);
}

// clang-format off
wxBEGIN_EVENT_TABLE(CRiepilogoElencoDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, CRiepilogoElencoDialog::OnRisposta)
wxEND_EVENT_TABLE()
