// The window entry dialog's events: each goes to the model's handler for that control, then
// the controls show what the model made of it. Every event is bound with Bind(): the controls'
// from the control table as they are created, the dialog's own in its constructor.

#include "entry/ui/DatiSerramentoDialog.h"

#include "entry/EntryControlTable.h"

#include <wx/textctrl.h>

namespace {

wxEventTypeTag<wxCommandEvent> ChangeEvent(EntryKind kind)
{
    switch (kind)
    {
    case EntryKind::Text:
        return wxEVT_TEXT;
    case EntryKind::Radio:
        return wxEVT_RADIOBOX;
    case EntryKind::Choice:
        return wxEVT_CHOICE;
    case EntryKind::Check:
        break;
    }
    return wxEVT_CHECKBOX;
}

// Marks the dialog busy for as long as the model handles one event.
class CBusy
{
public:
    explicit CBusy(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~CBusy() { m_flag = m_was; }

private:
    bool& m_flag;
    bool m_was;
};

} // namespace

void CDatiSerramentoDialog::BindControl(wxWindow* window, const EntryControl& control)
{
    // A command event reaches the dialog from the control, as a static table would take it.
    Bind(ChangeEvent(Kind(control)), &CDatiSerramentoDialog::OnChange, this, control.id);
    // Focus and key events stay with the control itself.
    if (control.onLeave.quando != Quando::Mai)
        window->Bind(wxEVT_KILL_FOCUS, &CDatiSerramentoDialog::OnKillFocus, this);
    if (IsNumeric(control))
        window->Bind(wxEVT_CHAR, &CDatiSerramentoDialog::OnNumericChar, this);
}

void CDatiSerramentoDialog::OnChange(wxCommandEvent& event)
{
    const EntryControl* control = FindEntryControl(event.GetId());
    if (!control)
        return;
    {
        CBusy busy(m_occupato);
        switch (Kind(*control))
        {
        case EntryKind::Text:
            m_model.EditText(control->id, event.GetString());
            break;
        case EntryKind::Check:
            m_model.Check(control->id, event.IsChecked());
            break;
        case EntryKind::Radio:
        case EntryKind::Choice:
            m_model.Select(control->id, event.GetInt());
            break;
        }
    }
    MostraModello();
    event.Skip(control->passOn);
}

void CDatiSerramentoDialog::OnKillFocus(wxFocusEvent& event)
{
    // Focus events keep their default handling (the caret, the selection).
    event.Skip();
    if (IsBeingDeleted() || m_model.m_inTrasferimento)
        return;
    if (const EntryControl* control = FindEntryControl(event.GetId()))
    {
        LeggiControlli();
        CBusy busy(m_occupato);
        m_model.LeaveText(control->id);
    }
    MostraModello();
}

void CDatiSerramentoDialog::OnNumericChar(wxKeyEvent& event)
{
    // The numeric filter lets decimal and sign characters through; sizes are whole
    // millimetres, so they are swallowed here.
    event.Skip(AcceptsKey(event.GetKeyCode()));
}

void CDatiSerramentoDialog::OnUpdateUI(wxUpdateUIEvent& event)
{
    // Runs at idle time, also while a box of one of our handlers is open: the interlocks wait
    // until that handler is done.
    if (event.GetEventObject() != this)
    {
        event.Skip();
        return;
    }
    // A dialog kept hidden for the next opening has nothing to keep in step.
    if (m_occupato || !IsShown())
        return;
    CBusy busy(m_occupato);
    m_model.UpdateUI();
    MostraModello();
}

void CDatiSerramentoDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The list gets its new width only in the default handling, after this handler.
    Layout();
    DimensionaColonne();
}
