// Showing the entry model in the controls. Runs after every event and at idle time, so each
// control is touched only where it differs from the model: a text being typed keeps its
// cursor, a choice keeps its open list, the summary list does not flicker.

#include "entry/ui/DatiSerramentoDialog.h"

#include "entry/EntryControlTable.h"
#include "graphics/ui/PicturesUi.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

void Abilita(wxWindow* control, bool enabled)
{
    if (control->IsEnabled() != enabled)
        control->Enable(enabled);
}

void MostraTesto(wxTextCtrl* control, CTextModel& model)
{
    if (control->GetValue() != model.value)
        control->ChangeValue(model.value);
    Abilita(control, model.enabled);
    if (model.selectAll)
    {
        control->SelectAll();
        model.selectAll = false;
    }
}

void MostraRadio(wxRadioBox* control, const CRadioModel& model)
{
    if (control->GetSelection() != model.selection)
        control->SetSelection(model.selection);
    Abilita(control, model.enabled);
}

// True when the box's visibility changed, so the row must be laid out again.
bool MostraCheck(wxCheckBox* control, const CCheckModel& model)
{
    if (control->GetValue() != model.value)
        control->SetValue(model.value);
    if (control->GetLabel() != model.label)
        control->SetLabel(model.label);
    Abilita(control, model.enabled);
    if (control->IsShown() == model.shown)
        return false;
    control->Show(model.shown);
    return true;
}

void MostraEtichetta(wxStaticText* control, const wxString& text)
{
    if (control->GetLabel() != text)
        control->SetLabel(text);
}

bool SameData(const ClientDataTipoCerniera& a, const wxClientData* b)
{
    const auto* other = dynamic_cast<const ClientDataTipoCerniera*>(b);
    return other && other->m_tipo == a.m_tipo && other->m_eseguibile == a.m_eseguibile &&
           other->m_spessoreMassimo == a.m_spessoreMassimo && other->m_soloStandard == a.m_soloStandard;
}

template <class Data>
bool SameData(const Data& a, const wxClientData* b)
{
    const auto* other = dynamic_cast<const Data*>(b);
    return other && other->m_id == a.m_id;
}

template <class Data>
bool SameItems(const wxChoice* control, const CChoiceModel<Data>& model)
{
    if (static_cast<int>(control->GetCount()) != model.GetCount())
        return false;
    for (int i = 0; i < model.GetCount(); ++i)
    {
        const auto& item = model.items[static_cast<size_t>(i)];
        if (control->GetString(static_cast<unsigned>(i)) != item.text ||
            !SameData(item.data, control->GetClientObject(static_cast<unsigned>(i))))
            return false;
    }
    return true;
}

// True when the items changed, so the row may need more width.
template <class Data>
bool MostraScelta(wxChoice* control, const CChoiceModel<Data>& model)
{
    const bool refill = !SameItems(control, model);
    if (refill)
    {
        // The choice owns one copy of each item's key.
        control->Clear();
        for (const auto& item : model.items)
            control->Append(item.text, new Data(item.data));
    }
    if (control->GetSelection() != model.selection)
        control->SetSelection(model.selection);
    Abilita(control, model.enabled);
    return refill;
}

void LeggiTesto(const wxTextCtrl* control, CTextModel& model)
{
    // What the program put in is already there; only the user's typing is new.
    if (control->GetValue() != model.value)
        model.value = control->GetValue();
}

// Shows one control's model in its window; true when the dialog must be laid out again.
struct CMostra
{
    wxWindow* window;

    bool operator()(CTextModel& model) const
    {
        MostraTesto(static_cast<wxTextCtrl*>(window), model);
        return false;
    }
    bool operator()(const CRadioModel& model) const
    {
        MostraRadio(static_cast<wxRadioBox*>(window), model);
        return false;
    }
    bool operator()(const CCheckModel& model) const { return MostraCheck(static_cast<wxCheckBox*>(window), model); }
    template <class Data> bool operator()(const CChoiceModel<Data>& model) const
    {
        return MostraScelta(static_cast<wxChoice*>(window), model);
    }
};

} // namespace

void CDatiSerramentoDialog::MostraModello()
{
    const std::vector<EntryControl>& controls = EntryControls();
    bool relayout = false;
    for (size_t i = 0; i < controls.size(); ++i)
        if (m_controlli[i])
            relayout |= VisitControl(controls[i], m_model, CMostra{m_controlli[i]});
    MostraEtichetta(m_pesoVetroText, m_model.TestoPesoVetro());
    MostraEtichetta(m_portataText, m_model.TestoPortataCerniera());
    MostraEtichetta(m_spessoreMassimoText, m_model.TestoSpessoreMassimo());
    // Red where the hinge list says "NON ESEGUIBILE" for the chosen type: these are the
    // figures that refuse it.
    if (m_cernieraRifiutataMostrata != m_model.CernieraRifiutata())
    {
        m_cernieraRifiutataMostrata = m_model.CernieraRifiutata();
        for (wxStaticText* text : {m_pesoVetroText, m_portataText, m_spessoreMassimoText})
        {
            text->SetForegroundColour(m_cernieraRifiutataMostrata ? *wxRED : wxNullColour);
            text->Refresh();
        }
    }

    if (m_immagineMostrata != m_model.m_immagine)
    {
        m_immagine->SetBitmap(m_pictures.Get(m_model.m_immagine));
        m_immagineMostrata = m_model.m_immagine;
    }
    MostraRighe();
    if (relayout)
        Layout();
}

void CDatiSerramentoDialog::MostraRighe()
{
    if (m_righeMostrate == m_model.m_righe)
        return;
    m_articoliList->Freeze();
    m_articoliList->DeleteAllItems();
    long index = 0;
    for (const CSummaryRow& row : m_model.m_righe)
    {
        m_articoliList->InsertItem(index, row.cells[0]);
        for (int column = 1; column < kSummaryColumns; ++column)
            m_articoliList->SetItem(index, column, row.cells[static_cast<size_t>(column)]);
        if (row.message)
            m_articoliList->SetItemTextColour(index, wxColour(255, 0, 0));
        ++index;
    }
    m_articoliList->Thaw();
    m_righeMostrate = m_model.m_righe;
    DimensionaColonne();
}

void CDatiSerramentoDialog::LeggiControlli()
{
    const std::vector<EntryControl>& controls = EntryControls();
    for (size_t i = 0; i < controls.size(); ++i)
    {
        if (!m_controlli[i])
            continue;
        switch (Kind(controls[i]))
        {
        case EntryKind::Text:
            LeggiTesto(static_cast<wxTextCtrl*>(m_controlli[i]), m_model.Text(controls[i].id));
            break;
        case EntryKind::Check:
            // The check boxes carry validators bound to the model's values.
            m_controlli[i]->GetValidator()->TransferFromWindow();
            break;
        case EntryKind::Radio:
        case EntryKind::Choice:
            // Their every change comes as an event, which the model has taken already.
            break;
        }
    }
}
