/*
 * Edits two fields of a CSerramento that the dialog holds by value. wxWidgets calls
 * TransferDataToWindow when the dialog opens and TransferDataFromWindow on OK; Cancel skips the
 * latter, so the entry keeps its old values. The constructor builds the controls before it fits,
 * centres and restores the window.
 */
#include "entry/DatiSerramentoDialog.h"

#include "app/NumberFormat.h"
#include "mainframe/MainFrameIds.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

CDatiSerramentoDialog::CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    // Needs the sizer that CreateControls sets; the hints keep the window from shrinking below its
    // controls.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Bind(this);
    m_layout.Restore();
}

CDatiSerramentoDialog::~CDatiSerramentoDialog()
{
    // Runs after Cancel as well as OK, so the layout is saved either way.
    m_layout.Save();
}

void CDatiSerramentoDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 5);

    row->Add(new wxStaticText(this, wxID_STATIC, _("Nome del serramento")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_nomeText = new wxTextCtrl(this, ID_TEXT_NOME, wxString(), wxDefaultPosition, wxSize(340, -1));
    row->Add(m_nomeText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row->Add(new wxStaticText(this, wxID_STATIC, _("Quantita'")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The filter refuses anything but digits, so a minus sign cannot be typed; an empty field
    // passes.
    m_quantitaText = new wxTextCtrl(this, ID_TEXT_QUANTITA, wxString(), wxDefaultPosition, wxSize(40, -1), 0,
                                    wxTextValidator(wxFILTER_DIGITS));
    row->Add(m_quantitaText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->AddStretchSpacer();

    top->AddStretchSpacer();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), 0, wxALL, 5);
}

bool CDatiSerramentoDialog::TransferDataToWindow()
{
    // ChangeValue, unlike SetValue, sends no text event while the fields are filled.
    m_nomeText->ChangeValue(m_serramento.Nome);
    m_quantitaText->ChangeValue(IntToStringOrEmpty(m_serramento.Quantita));
    return true;
}

bool CDatiSerramentoDialog::TransferDataFromWindow()
{
    m_serramento.Nome = m_nomeText->GetValue();
    m_serramento.Quantita = LeadingInt(m_quantitaText->GetValue());
    return true;
}
