#pragma once

// The window entry dialog made for one test on the demo catalogue, and the means to drive it
// through its controls: each step sets a control and sends the event the control would send,
// then lets the idle-time interlocks run.

#include "support/GuiTest.h"
#include "support/WxStringPrint.h"

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "entry/ui/DatiSerramentoDialog.h"
#include "job/Commessa.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace entry_dialog_test
{

// Demo catalogue: extruder 2 "Ardeca Profili" with profile 203 "AR 70 Complanare", which
// carries the 70 kg flush hinge (article 1719).
constexpr int kEstrusoreArdeca = 2;
constexpr int kProfiloComplanare = 203;

// Drives a window entry dialog, shown without a modal loop, through its controls.
class CEntryDialogDriver
{
public:

    // The idle time of the main loop: the interlocks run.
    void Idle()
    {
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        PumpEvents();
    }

    template <class T>
    T* Control(int id)
    {
        auto* control = dynamic_cast<T*>(dialog->FindWindow(id));
        EXPECT_NE(nullptr, control) << id;
        return control;
    }

    void Send(wxWindow* control, wxEventType type, int value)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(value);
        control->HandleWindowEvent(event);
        Idle();
    }

    void SelectRadio(int id, int item)
    {
        auto* radio = Control<wxRadioBox>(id);
        radio->SetSelection(item);
        Send(radio, wxEVT_RADIOBOX, item);
    }

    void SelectChoice(int id, int item)
    {
        auto* choice = Control<wxChoice>(id);
        choice->SetSelection(item);
        Send(choice, wxEVT_CHOICE, item);
    }

    // Selects the item whose text is `text`; fails the test when there is none.
    void SelectChoiceText(int id, const wxString& text)
    {
        const int item = Control<wxChoice>(id)->FindString(text);
        ASSERT_NE(wxNOT_FOUND, item) << text;
        SelectChoice(id, item);
    }

    void Tick(int id, bool value)
    {
        auto* check = Control<wxCheckBox>(id);
        check->SetValue(value);
        Send(check, wxEVT_CHECKBOX, value ? 1 : 0);
    }

    // Types the text into the field (the control reports the change) and leaves the field.
    void Type(int id, const wxString& text, bool leave = true)
    {
        auto* field = Control<wxTextCtrl>(id);
        field->SetValue(text);
        if (leave)
        {
            wxFocusEvent event(wxEVT_KILL_FOCUS, id);
            event.SetEventObject(field);
            field->HandleWindowEvent(event);
        }
        Idle();
    }

    wxString Text(int id) { return Control<wxTextCtrl>(id)->GetValue(); }

    // The summary list as it is drawn: cells of each row, and whether the row is red.
    std::vector<CSummaryRow> ShownRows()
    {
        auto* list = Control<wxListCtrl>(ID_LISTCTRL_ARTICOLI);
        std::vector<CSummaryRow> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
        {
            CSummaryRow row;
            for (int c = 0; c < kSummaryColumns; ++c)
                row.cells[static_cast<size_t>(c)] = list->GetItemText(i, c);
            row.message = list->GetItemTextColour(i) == wxColour(255, 0, 0);
            rows.push_back(row);
        }
        return rows;
    }

    wxString RedRow()
    {
        for (const CSummaryRow& row : ShownRows())
            if (row.message)
                return row.cells[ColDescrizione];
        return wxString();
    }

    wxBitmap ShownPicture();

    // Every control shows what the model holds.
    void ExpectControlsShowModel(const char* when);

    // A complete single window on the "Non specificato" extruder: 800 × 1200, glass 20,
    // 110 kg hinge, espagnolette 4700-series handle; the demo catalogue's ids.
    static CSerramento CompleteEntry();

    // Fills a whole window through the controls, the way a user does it, from an empty
    // dialog: the first hinge, handle and finishes offered, and for a double window the first
    // espagnolette and bolt.
    void Enter(bool doppia);

    // Presses "OK"; true when the dialog accepted the entry and ended.
    bool PressOk();

    // Opens the dialog on `entry` as the main window does, for an order of that profile system.
    void Open(const CSerramento& entry, int estrusore = EstrusoreNonSpecificato, int profilo = NessunaScelta,
              bool french = false)
    {
        Close();
        Kolmexa4App& app = GetApp();
        app.NewCommessa();
        app.m_commessa->Estrusore = estrusore;
        app.m_commessa->Profilo = profilo;
        app.m_isFrench = french;
        dialog = new CDatiSerramentoDialog(nullptr, ID_DATI_SERRAMENTO_DIALOG, wxS("Modifica serramento"),
                                           app.GetEntryContext(), app.m_pictures);
        app.m_isFrench = false;
        dialog->m_serramento = entry;
        dialog->InitDialog();
        dialog->Show();
        Idle();
    }

    void Close()
    {
        if (dialog)
        {
            dialog->Destroy();
            dialog = nullptr;
            PumpEvents();
        }
    }

    CDatiSerramentoDialog* dialog = nullptr;
};

// The dialog made for one test on the demo catalogue.
class EntryDialogTest : public testing::Test, public CEntryDialogDriver
{
public:
    ~EntryDialogTest() override { Close(); }
};

} // namespace entry_dialog_test
