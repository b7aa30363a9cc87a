/*
 * Builds the options dialog in code and handles the two things it does itself: checking the update
 * address on OK and starting the language change. The address lives twice, as text in the field
 * and as the accepted value in m_url; SetUrlAggiornamenti fills both, and TransferDataFromWindow
 * reads the field back into m_url. The company name is not checked here. Create must have run
 * before the address is set, because the fields exist only from then on.
 */
#include "app/ui/OpzioniDialog.h"

#include "app/Settings.h"
#include "app/UrlAggiornamenti.h"
#include "app/ui/LanguageUi.h"
#include "base/WindowIds.h"
#include "base/ui/MessageBoxes.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(COpzioniDialog, wxDialog);

COpzioniDialog::COpzioniDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool COpzioniDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Keeps the command events of the controls from climbing on to the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateControls();
    // Needs the sizer that CreateControls installs. It fits the dialog to its contents, so the
    // size passed in does not last, and sets that as the minimum.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Bind(this);
    m_layout.Restore();
    return true;
}

COpzioniDialog::~COpzioniDialog()
{
    // The wxDialog part is still alive at this point, since base destructors run after this body.
    m_layout.Save();
}

void COpzioniDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    top->Add(new wxStaticText(this, wxID_STATIC, _("Ragione sociale"), wxDefaultPosition, wxDefaultSize, 0,
                              wxS("staticText")),
             0, wxALIGN_LEFT | wxALL, 5);
    m_ragioneSociale = new wxTextCtrl(this, ID_TEXT_RAGIONE_SOCIALE, wxString(), wxDefaultPosition, wxSize(400, 100),
                                      wxTE_MULTILINE, wxDefaultValidator, wxS("text"));
    top->Add(m_ragioneSociale, 0, wxEXPAND | wxALL, 5);

    top->Add(new wxStaticText(this, wxID_STATIC, _("Indirizzo aggiornamenti"), wxDefaultPosition, wxDefaultSize, 0,
                              wxS("staticText")),
             0, wxALIGN_LEFT | wxALL, 5);
    m_urlAggiornamenti = new wxTextCtrl(this, ID_TEXT_URL_AGGIORNAMENTI, wxString(), wxDefaultPosition, wxDefaultSize,
                                        0, wxDefaultValidator, wxS("text"));
    // The empty field shows which address applies.
    m_urlAggiornamenti->SetHint(DefaultUrlAggiornamenti());
    top->Add(m_urlAggiornamenti, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_BUTTON_CAMBIA_LINGUA, _("Cambia lingua"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxS("button")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The only item with a proportion: it takes the spare width, keeping the language button left
    // and the other two right.
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(
        new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("button")), 0,
        wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Annulla"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              wxS("button")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void COpzioniDialog::SetUrlAggiornamenti(const wxString& url)
{
    m_url = url;
    // ChangeValue, unlike SetValue, sends no text event.
    m_urlAggiornamenti->ChangeValue(UrlAggiornamentiMostrato(url, DefaultUrlAggiornamenti()));
}

// The standard handling of wxID_OK calls this, so the event table needs no entry for it. Cancel
// does not read the field.
bool COpzioniDialog::TransferDataFromWindow()
{
    wxString motivo;
    if (!LeggiUrlAggiornamenti(m_urlAggiornamenti->GetValue(), DefaultUrlAggiornamenti(), m_url, motivo))
    {
        ShowError(motivo);
        m_urlAggiornamenti->SetFocus();
        return false;
    }
    return wxDialog::TransferDataFromWindow();
}

void COpzioniDialog::OnCambiaLingua(wxCommandEvent&)
{
    // The choice is stored at once, so leaving the options with Cancel afterwards does not undo
    // it.
    CambiaLingua();
}

// clang-format off
wxBEGIN_EVENT_TABLE(COpzioniDialog, wxDialog)
    EVT_BUTTON(ID_BUTTON_CAMBIA_LINGUA, COpzioniDialog::OnCambiaLingua)
wxEND_EVENT_TABLE()
