#pragma once

// The window entry dialog's controls, each described once: its id, what it shows of the entry
// model and which field of the entry it is read into, what the model does when the user changes
// it, and how the dialog builds it. The model reads the controls into the entry and dispatches
// their events by this table; the dialog creates, binds, shows and reads its controls by it.
// A new control is its id (base/WindowIds.h), its member and rule in the model, and one entry
// of the table (EntryControlTable.cpp).

#include "entry/EntryControls.h"
#include "job/Commessa.h"

#include <variant>
#include <vector>

class CDatiSerramentoModel;

// One control of the model bound to the field of the entry it is read into.
template <class Control, class Field> struct EntryBinding
{
    Control CDatiSerramentoModel::*control;
    Field CSerramento::*field;
};

// The pairs that exist: a text read as a whole number (a numeric field) or as it is, a radio
// box's item index, a check box, and a choice's selected key.
using EntryBindings = std::variant<
    EntryBinding<CTextModel, int>, EntryBinding<CTextModel, CTesto>, EntryBinding<CRadioModel, int>,
    EntryBinding<CCheckModel, bool>, EntryBinding<CChoiceModel<ClientDataTipoCerniera>, int>,
    EntryBinding<CChoiceModel<ClientDataFiniture>, int>, EntryBinding<CChoiceModel<ClientDataCodiciComando>, int>,
    EntryBinding<CChoiceModel<ClientDataFerrogliere>, int>, EntryBinding<CChoiceModel<ClientDataPaletti>, int>>;

// A pair that does not exist does not compile.
template <class Control, class Field>
EntryBindings Lega(Control CDatiSerramentoModel::*control, Field CSerramento::*field)
{
    return EntryBinding<Control, Field>{control, field};
}

enum class EntryKind
{
    Text,
    Radio,
    Choice,
    Check,
};

// When the user's change goes on to the control's rule.
enum class Quando
{
    Mai, // the control only keeps its value
    Sempre,
    SeSpuntato,   // a check box, only when it was ticked
    SeModificato, // a text field, only when the user edited it since the program last filled it
};

// What follows the control's own rule.
enum class Seguito
{
    Niente,
    Ricalcola,
    CerniereERicalcola, // the hinge types judged again on the sizes as the fields read, then the recompute
};

struct EntryReaction
{
    Quando quando = Quando::Mai;
    bool (CDatiSerramentoModel::*regola)() = nullptr; // the control's own rule; false ends the event there
    Seguito seguito = Seguito::Ricalcola;
    void (CDatiSerramentoModel::*dopo)() = nullptr; // what comes after the recompute
};

// Where the dialog puts a control: its rows, and the stacks of the handle height boxes and of
// the kit boxes.
enum class EntryGroup
{
    Nome,
    Tipologia,
    Misure,
    Cerniera,
    Movimento,
    Comando,
    AltezzeComando,
    Confezionamento,
    Kit,
    Rostri,
    AntaAffiancata,
};

struct EntryControl
{
    int id;
    EntryBindings binding;
    EntryGroup group;
    const char* label;                           // untranslated; a radio box's caption
    const char* items[CRadioModel::kCount] = {}; // a radio box's items, untranslated
    int width = -1;                              // text fields and choices, in pixels
    bool stretches = false;                      // takes what its row has to spare
    int nessuno = NessunaScelta;                 // a choice's field with nothing selected
    EntryReaction onChange{};                    // the user changed the value
    EntryReaction onLeave{};                     // the focus left the text field
    bool passOn = false;                         // the change goes on to the toolkit's handling
};

// Every control, in the dialog's layout order (also the order the confirmation checks the
// numeric fields in).
const std::vector<EntryControl>& EntryControls();
// The control with the id, or null.
const EntryControl* FindEntryControl(int id);

EntryKind Kind(const EntryControl& control);
bool IsNumeric(const EntryControl& control);

// A visitor made of lambdas, one per alternative.
template <class... F> struct Overloaded : F...
{
    using F::operator()...;
};
// Older compilers (clang 14) do not deduce an aggregate's arguments by themselves.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Calls f with the model's state of the control (a CTextModel, CRadioModel, CCheckModel or
// CChoiceModel<...>).
template <class Model, class F> decltype(auto) VisitControl(const EntryControl& control, Model& model, F&& f)
{
    return std::visit([&](const auto& b) -> decltype(auto) { return f(model.*b.control); }, control.binding);
}
