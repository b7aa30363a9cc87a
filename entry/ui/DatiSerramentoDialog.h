#pragma once

// The window entry dialog: a view of CDatiSerramentoModel. The model decides everything (what
// each control holds, which are enabled, the interlocks, the parts list); the dialog builds
// the controls, hands every event to the model and shows the model's state afterwards.

#include "base/ui/WindowLayoutUi.h"
#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"

#include <wx/dialog.h>

#include <array>
#include <vector>

class CWindowPictures;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxRadioBox;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class CDatiSerramentoDialog : public wxDialog
{
public:
    static constexpr long DefaultStyle =
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const EntryContext& context,
                          const CWindowPictures& pictures, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(500, 400), long style = DefaultStyle);
    ~CDatiSerramentoDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool Validate() override;

    const CDatiSerramentoModel& Model() const { return m_model; }

    // The dialog's own copy of the entry: assigned before ShowModal, read back after OK.
    CSerramento& m_serramento;

private:
    // Building (DatiSerramentoDialog.cpp).
    void CreateControls();
    wxTextCtrl* AddText(wxSizer* row, int id, const wxString& label, int width, bool numeric);
    wxRadioBox* AddRadio(wxSizer* row, int id, const wxString& label, const wxString& first, const wxString& second);
    wxChoice* AddChoice(wxSizer* row, int id, const wxString& label, int width = -1);
    wxCheckBox* AddCheck(wxSizer* row, int id, const wxString& label, bool* value);
    void AddPesoVetro(wxSizer* row);
    void DimensionaColonne();

    // Showing the model (DatiSerramentoDialogView.cpp).
    void MostraModello();
    void MostraRighe();
    void LeggiControlli();

    // Events (DatiSerramentoDialogEvents.cpp). Each hands the control's new value to the
    // model's handler and then shows the model.
    void OnRadio(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnNumericChar(wxKeyEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);

    CDatiSerramentoModel m_model;
    const CWindowPictures& m_pictures;
    CWindowLayout m_layout;
    // True while the model works for an event: the interlocks must not run in between, for
    // instance while a warning box of that event is open.
    bool m_occupato = false;

    wxTextCtrl* m_nomeText = nullptr;
    wxTextCtrl* m_quantitaText = nullptr;
    wxTextCtrl* m_larghezzaAffiancataText = nullptr;
    wxTextCtrl* m_larghezzaText = nullptr;
    wxTextCtrl* m_altezzaText = nullptr;
    wxTextCtrl* m_spessoreText = nullptr;
    wxTextCtrl* m_rostriText = nullptr;

    wxRadioBox* m_tipologiaRadio = nullptr;
    wxRadioBox* m_manovraRadio = nullptr;
    wxRadioBox* m_fulcroRadio = nullptr;
    wxRadioBox* m_aperturaRadio = nullptr;
    wxRadioBox* m_confezionamentoRadio = nullptr;
    wxRadioBox* m_comandoRadio = nullptr;
    wxRadioBox* m_palettoNaselloRadio = nullptr;

    wxChoice* m_cernieraChoice = nullptr;
    wxChoice* m_finituraCernieraChoice = nullptr;
    wxChoice* m_codiceComandoChoice = nullptr;
    wxChoice* m_finituraComandoChoice = nullptr;
    wxChoice* m_ferrogliereChoice = nullptr;
    wxChoice* m_palettoChoice = nullptr;

    wxCheckBox* m_altezza350Check = nullptr;
    wxCheckBox* m_altezza300Check = nullptr;
    wxCheckBox* m_kit6Check = nullptr;
    wxCheckBox* m_kit8Check = nullptr;

    wxStaticText* m_pesoVetroText = nullptr;
    wxStaticText* m_portataText = nullptr;

    wxStaticBitmap* m_immagine = nullptr;
    wxListCtrl* m_articoliList = nullptr;
    // Widths of the summary list's fixed columns; the description's is computed (-1).
    std::array<int, kSummaryColumns> m_larghezzeColonne{};

    // What the picture and the summary list show now, so that only changes are redrawn.
    WindowPicture m_immagineMostrata = WindowPicture::SingolaL;
    std::vector<CSummaryRow> m_righeMostrate;

    wxDECLARE_EVENT_TABLE();
};
