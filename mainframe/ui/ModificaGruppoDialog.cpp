/*
 * Shows the model's choices and numbers as a form of labels and fields, and puts what the user
 * enters back into the model. A picked choice reaches the model at once, and the other choices are
 * then filled again from it; the numbers are copied only on OK. OK closes the dialog only when the
 * model accepts the fields. The control arrays use the same indexes as the model, so a control and
 * its data are matched by position.
 */
#include "mainframe/ui/ModificaGruppoDialog.h"

#include "base/Reporter.h"
#include "base/WindowIds.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

// The model and the reporter are kept by reference, so both must outlive the dialog.
CModificaGruppoDialog::CModificaGruppoDialog(wxWindow* parent, CModificaGruppoModel& model, size_t serramenti,
                                             IReporter& reporter)
    : m_model(model), m_reporter(reporter)
{
    // Keeps the command events of these controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_MODIFICA_GRUPPO_DIALOG, _("Modifica serramenti selezionati"), wxDefaultPosition,
                     wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL,
                     wxS("dialog"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              wxString::Format(_("I valori scelti vanno a tutti i %s serramenti selezionati; gli altri "
                                                 "campi restano come sono in ciascuno."),
                                               wxString::Format(wxS("%zu"), serramenti))),
             0, wxALL, 5);

    auto* campi = new wxFlexGridSizer(2, 0, 0);
    campi->AddGrowableCol(1);
    top->Add(campi, 1, wxEXPAND | wxALL, 5);
    for (int scelta = 0; scelta < CModificaGruppoModel::kScelte; ++scelta)
    {
        campi->Add(new wxStaticText(this, wxID_STATIC, m_model.GetScelta(scelta).etichetta), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_scelte[scelta] = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(260, -1));
        campi->Add(m_scelte[scelta], 1, wxEXPAND | wxALL, 5);
        // Mostra() fills the control through m_scelte, so the array slot must be set first.
        Mostra(scelta);
    }
    for (int numero = 0; numero < CModificaGruppoModel::kNumeri; ++numero)
    {
        campi->Add(new wxStaticText(this, wxID_STATIC, m_model.GetNumero(numero).etichetta), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // The validator only limits the characters typed and has no variable to fill;
        // TransferDataFromWindow() reads the text, and the model judges it on OK.
        m_numeri[numero] = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1), 0,
                                          wxTextValidator(wxFILTER_NUMERIC));
        // Empty is the field left as each window has it.
        m_numeri[numero]->SetHint(_("lascia invariato"));
        campi->Add(m_numeri[numero], 0, wxALL, 5);
    }

    auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    top->Add(pulsanti, 0, wxALIGN_RIGHT | wxALL, 5);
    pulsanti->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALL, 5);
    pulsanti->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), 0, wxALL, 5);
    // The fitted size and the centring come before Restore(), since afterwards they would
    // overwrite a restored layout.
    top->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Bind(this);
    m_layout.Restore();
}

CModificaGruppoDialog::~CModificaGruppoDialog()
{
    // The window still exists here, as the base destructor has not run yet, so its layout can
    // still be read.
    m_layout.Save();
}

// The first item is the unchanged one, so text i stands at position i + 1: with two texts, a
// `selezione` of 2 picks testi[1] and 0 picks none. SetSelection() sends no choice event, so
// filling a control does not lead back into OnChoice().
void CModificaGruppoDialog::Mostra(int scelta)
{
    const SceltaGruppo& s = m_model.GetScelta(scelta);
    wxChoice* choice = m_scelte[scelta];
    choice->Clear();
    choice->Append(_("lascia invariato"));
    for (const wxString& testo : s.testi)
        choice->Append(testo);
    choice->SetSelection(s.selezione);
}

void CModificaGruppoDialog::OnChoice(wxCommandEvent& event)
{
    // The event table catches choices of any id, as the controls have no fixed ones, so the sender
    // is found by its pointer.
    int cambiata = -1;
    for (int scelta = 0; scelta < CModificaGruppoModel::kScelte; ++scelta)
        if (event.GetEventObject() == m_scelte[scelta])
            cambiata = scelta;
    if (cambiata < 0)
        return;
    // The model must know the new pick before the others are shown, since their texts and
    // selections are read from it.
    m_model.Scegli(cambiata, m_scelte[cambiata]->GetSelection());
    // The choices that hang on the one changed show what they offer now.
    for (int scelta = 0; scelta < CModificaGruppoModel::kScelte; ++scelta)
        if (scelta != cambiata)
            Mostra(scelta);
}

// Copies the raw texts and does not refuse any: a wrong number is found by Campi() in OnOK().
bool CModificaGruppoDialog::TransferDataFromWindow()
{
    for (int numero = 0; numero < CModificaGruppoModel::kNumeri; ++numero)
        m_model.GetNumero(numero).testo = m_numeri[numero]->GetValue();
    return true;
}

void CModificaGruppoDialog::OnOK(wxCommandEvent&)
{
    if (!Validate() || !TransferDataFromWindow())
        return;
    // The list is dropped at the end of this method; the call serves to learn whether the fields
    // are valid and, if not, which message to show.
    std::vector<CampoImpostato> campi;
    wxString errore;
    if (!m_model.Campi(campi, errore))
    {
        m_reporter.ShowError(errore);
        return;
    }
    EndModal(wxID_OK);
}

// clang-format off
wxBEGIN_EVENT_TABLE(CModificaGruppoDialog, wxDialog)
    EVT_CHOICE(wxID_ANY, CModificaGruppoDialog::OnChoice)
    EVT_BUTTON(wxID_OK, CModificaGruppoDialog::OnOK)
wxEND_EVENT_TABLE()
