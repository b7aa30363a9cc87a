#pragma once

// The window entry dialog: a view of CDatiSerramentoModel. The model decides everything (what
// each control holds, which are enabled, the interlocks, the parts list); the dialog builds
// the controls from the control table (entry/EntryControlTable.h), hands every event to the
// model and shows the model's state afterwards.

#include "base/ui/WindowLayoutUi.h"
#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"

#include <wx/dialog.h>

#include <array>
#include <optional>
#include <vector>

struct EntryControl;
enum class EntryGroup;
class CWindowPictures;
class wxListCtrl;
class wxStaticBitmap;
class wxStaticText;

class CDatiSerramentoDialog : public wxDialog
{
public:
    static constexpr long DefaultStyle =
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const EntryContext& context,
                          const CWindowPictures& pictures, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(500, 400), long style = DefaultStyle);
    // Built hidden while the program waits for the user, for a first opening through Riapri:
    // nobody waits for it, so there is no busy cursor.
    struct InAnticipo
    {
    };
    CDatiSerramentoDialog(InAnticipo, wxWindow* parent, wxWindowID id, const EntryContext& context,
                          const CWindowPictures& pictures);
    ~CDatiSerramentoDialog() override;

    bool Show(bool show = true) override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool Validate() override;

    const CDatiSerramentoModel& Model() const { return m_model; }

    // The dialog made ready for another entry, exactly as a new one would start: a fresh model,
    // the controls as they were made, the size and place a new dialog takes. Building the
    // controls is most of a new dialog's cost, so the main window keeps one dialog.
    void Riapri(const wxString& caption, const EntryContext& context);
    // Keeps the layout for the next opening, as a dialog does when it is destroyed.
    void SalvaLayout() { m_layout.Save(); }

private:
    // Made anew in the same place at each opening, so that what refers into it (m_model,
    // m_serramento, the check boxes' validators) refers to the new one. Declared first.
    std::optional<CDatiSerramentoModel> m_modello;
    CDatiSerramentoModel& m_model;

public:
    // The dialog's own copy of the entry: assigned before ShowModal, read back after OK.
    CSerramento& m_serramento;

private:
    CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const EntryContext& context,
                          const CWindowPictures& pictures, const wxPoint& pos, const wxSize& size, long style,
                          bool conCursoreOccupato);

    // Building (DatiSerramentoDialog.cpp).
    void CreateControls();
    // Creates the controls of the group, in the table's order, into the sizer.
    void AddGroup(wxSizer* sizer, EntryGroup group);
    wxWindow* AddControl(wxSizer* sizer, const EntryControl& control);
    void AddPesoVetro(wxSizer* row);
    void DimensionaColonne();

    // Showing the model (DatiSerramentoDialogView.cpp).
    void MostraModello();
    void MostraRighe();
    void LeggiControlli();

    // Events (DatiSerramentoDialogEvents.cpp), all bound with Bind(): each hands the
    // control's new value to the model and then shows the model.
    void BindControl(wxWindow* window, const EntryControl& control);
    void OnChange(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnNumericChar(wxKeyEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);

    const CWindowPictures& m_pictures;
    CWindowLayout m_layout;
    // A dialog the user never saw has no place or size of the user's to keep.
    bool m_sulloSchermo = false;
    // True while the model works for an event: the interlocks must not run in between, for
    // instance while a warning box of that event is open.
    bool m_occupato = false;

    // The controls of the table, at the table's indexes.
    std::vector<wxWindow*> m_controlli;

    wxStaticText* m_pesoVetroText = nullptr;
    wxStaticText* m_portataText = nullptr;
    wxStaticText* m_spessoreMassimoText = nullptr;

    wxStaticBitmap* m_immagine = nullptr;
    wxListCtrl* m_articoliList = nullptr;
    // Widths of the summary list's fixed columns; the description's is computed (-1).
    std::array<int, kSummaryColumns> m_larghezzeColonne{};

    // What the picture and the summary list show now, so that only changes are redrawn.
    WindowPicture m_immagineMostrata = WindowPicture::SingolaL;
    bool m_cernieraRifiutataMostrata = false;
    std::vector<CSummaryRow> m_righeMostrate;
};
