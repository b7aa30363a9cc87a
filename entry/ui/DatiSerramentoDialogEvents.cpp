// The window entry dialog's events: each goes to the model's handler for that control, then
// the controls show what the model made of it.

#include "entry/ui/DatiSerramentoDialog.h"

#include "base/WindowIds.h"

#include <wx/textctrl.h>

namespace {

using SelectionHandler = void (CDatiSerramentoModel::*)(int);
using CheckHandler = void (CDatiSerramentoModel::*)(bool);

struct SelectionBinding
{
    int id;
    SelectionHandler handler;
};

struct CheckBinding
{
    int id;
    CheckHandler handler;
    bool passOn; // the event goes on to the toolkit's own handling
};

struct TextBinding
{
    int id;
    TextField field;
    bool passOn;
};

struct FocusBinding
{
    int id;
    void (CDatiSerramentoModel::*handler)();
};

const SelectionBinding kRadios[] = {
    {ID_RADIO_TIPOLOGIA, &CDatiSerramentoModel::OnTipologiaSelected},
    {ID_RADIO_MANOVRA, &CDatiSerramentoModel::OnManovraSelected},
    {ID_RADIO_FULCRO, &CDatiSerramentoModel::OnFulcroSelected},
    {ID_RADIO_APERTURA, &CDatiSerramentoModel::OnAperturaSelected},
    {ID_RADIO_CONFEZIONAMENTO, &CDatiSerramentoModel::OnConfezionamentoSelected},
    {ID_RADIO_COMANDO, &CDatiSerramentoModel::OnTipoComandoSelected},
    {ID_RADIO_PALETTO_NASELLO, &CDatiSerramentoModel::OnChiusuraAffiancataSelected},
};

const SelectionBinding kChoices[] = {
    {ID_CHOICE_CERNIERA, &CDatiSerramentoModel::OnCernieraSelected},
    {ID_CHOICE_FINITURA_CERNIERA, &CDatiSerramentoModel::OnFinituraCernieraSelected},
    {ID_CHOICE_CODICE_COMANDO, &CDatiSerramentoModel::OnCodiceComandoSelected},
    {ID_CHOICE_FINITURA_COMANDO, &CDatiSerramentoModel::OnFinituraComandoSelected},
    {ID_CHOICE_FERROGLIERE, &CDatiSerramentoModel::OnFerrogliereSelected},
    {ID_CHOICE_PALETTO, &CDatiSerramentoModel::OnPalettoSelected},
};

const CheckBinding kChecks[] = {
    {ID_CHECK_KIT6, &CDatiSerramentoModel::OnKit6Clicked, false},
    {ID_CHECK_KIT8, &CDatiSerramentoModel::OnKit8Clicked, false},
    {ID_CHECK_ALTEZZA_350, &CDatiSerramentoModel::OnAltezza350Clicked, false},
    {ID_CHECK_ALTEZZA_300, &CDatiSerramentoModel::OnAltezza300Clicked, true},
};

const TextBinding kTexts[] = {
    {ID_TEXT_NOME, TextField::Nome, false},
    {ID_TEXT_QUANTITA, TextField::Quantita, false},
    {ID_TEXT_LARGHEZZA_AFFIANCATA, TextField::LarghezzaAffiancata, false},
    {ID_TEXT_LARGHEZZA, TextField::Larghezza, false},
    {ID_TEXT_ALTEZZA, TextField::Altezza, false},
    {ID_TEXT_SPESSORE, TextField::Spessore, true},
    {ID_TEXT_ROSTRI, TextField::Rostri, false},
};

const FocusBinding kFocus[] = {
    {ID_TEXT_LARGHEZZA, &CDatiSerramentoModel::OnLarghezzaKillFocus},
    {ID_TEXT_ALTEZZA, &CDatiSerramentoModel::OnAltezzaKillFocus},
    {ID_TEXT_SPESSORE, &CDatiSerramentoModel::OnSpessoreKillFocus},
    {ID_TEXT_LARGHEZZA_AFFIANCATA, &CDatiSerramentoModel::OnLarghezzaAffiancataKillFocus},
};

template <class Binding, size_t N>
const Binding* Find(const Binding (&bindings)[N], int id)
{
    for (const Binding& b : bindings)
        if (b.id == id)
            return &b;
    return nullptr;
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

void CDatiSerramentoDialog::OnRadio(wxCommandEvent& event)
{
    if (const SelectionBinding* b = Find(kRadios, event.GetId()))
    {
        CBusy busy(m_occupato);
        (m_model.*b->handler)(event.GetInt());
    }
    MostraModello();
}

void CDatiSerramentoDialog::OnChoice(wxCommandEvent& event)
{
    if (const SelectionBinding* b = Find(kChoices, event.GetId()))
    {
        CBusy busy(m_occupato);
        (m_model.*b->handler)(event.GetInt());
    }
    MostraModello();
}

void CDatiSerramentoDialog::OnCheck(wxCommandEvent& event)
{
    const CheckBinding* b = Find(kChecks, event.GetId());
    if (!b)
        return;
    {
        CBusy busy(m_occupato);
        (m_model.*b->handler)(event.IsChecked());
    }
    MostraModello();
    event.Skip(b->passOn);
}

void CDatiSerramentoDialog::OnText(wxCommandEvent& event)
{
    const TextBinding* b = Find(kTexts, event.GetId());
    if (!b)
        return;
    {
        CBusy busy(m_occupato);
        m_model.EditText(b->field, event.GetString());
    }
    MostraModello();
    event.Skip(b->passOn);
}

void CDatiSerramentoDialog::OnKillFocus(wxFocusEvent& event)
{
    // Focus events keep their default handling (the caret, the selection).
    event.Skip();
    if (IsBeingDeleted() || m_model.m_inTrasferimento)
        return;
    if (const FocusBinding* b = Find(kFocus, event.GetId()))
    {
        LeggiControlli();
        CBusy busy(m_occupato);
        (m_model.*b->handler)();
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
    if (m_occupato)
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

// clang-format off
wxBEGIN_EVENT_TABLE(CDatiSerramentoDialog, wxDialog)
    EVT_RADIOBOX(ID_RADIO_TIPOLOGIA, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_MANOVRA, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_FULCRO, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_APERTURA, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_CONFEZIONAMENTO, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_COMANDO, CDatiSerramentoDialog::OnRadio)
    EVT_RADIOBOX(ID_RADIO_PALETTO_NASELLO, CDatiSerramentoDialog::OnRadio)
    EVT_CHOICE(ID_CHOICE_CERNIERA, CDatiSerramentoDialog::OnChoice)
    EVT_CHOICE(ID_CHOICE_FINITURA_CERNIERA, CDatiSerramentoDialog::OnChoice)
    EVT_CHOICE(ID_CHOICE_CODICE_COMANDO, CDatiSerramentoDialog::OnChoice)
    EVT_CHOICE(ID_CHOICE_FINITURA_COMANDO, CDatiSerramentoDialog::OnChoice)
    EVT_CHOICE(ID_CHOICE_FERROGLIERE, CDatiSerramentoDialog::OnChoice)
    EVT_CHOICE(ID_CHOICE_PALETTO, CDatiSerramentoDialog::OnChoice)
    EVT_CHECKBOX(ID_CHECK_KIT6, CDatiSerramentoDialog::OnCheck)
    EVT_CHECKBOX(ID_CHECK_KIT8, CDatiSerramentoDialog::OnCheck)
    EVT_CHECKBOX(ID_CHECK_ALTEZZA_350, CDatiSerramentoDialog::OnCheck)
    EVT_CHECKBOX(ID_CHECK_ALTEZZA_300, CDatiSerramentoDialog::OnCheck)
    EVT_TEXT(ID_TEXT_NOME, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_QUANTITA, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_LARGHEZZA_AFFIANCATA, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_LARGHEZZA, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_ALTEZZA, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_SPESSORE, CDatiSerramentoDialog::OnText)
    EVT_TEXT(ID_TEXT_ROSTRI, CDatiSerramentoDialog::OnText)
    EVT_UPDATE_UI(wxID_ANY, CDatiSerramentoDialog::OnUpdateUI)
    EVT_SIZE(CDatiSerramentoDialog::OnSize)
wxEND_EVENT_TABLE()
