/*
 * Carries a window entry between m_serramento and the control models, and words the read-outs,
 * picture and summary list that go with it. Both transfers walk the EntryControls table and choose
 * their action by the type of the binding. Choices take more on the way in: a list is filled first
 * and the stored key is selected afterwards. On the way back the controls overwrite m_serramento,
 * and the recompute and the confirmation then work on that copy.
 */
#include "entry/DatiSerramentoModel.h"

#include "base/NumberFormat.h"
#include "base/TestiTradotti.h"
#include "entry/EntryControlTable.h"
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"

#include <wx/intl.h>

#include <climits>
#include <cmath>
#include <type_traits>

namespace {

// A stored 0 is shown as an empty field, so the field keeps whatever it holds.
void PutIfNotZero(CTextModel& field, int value)
{
    if (value != 0)
        field.SetByProgram(IntToString(value));
}

// The reverse of PutIfNotZero: an empty field reads as 0, the value the recompute takes for a size
// not entered yet.
int ReadNumber(const CTextModel& field)
{
    return field.value.empty() ? 0 : LeadingInt(field.value);
}

// The total of a line for the whole entry; clamped rather than overflowing on absurd input.
int Totale(int lineQuantity, int entryQuantity)
{
    // The product is taken in 64 bits: 100000 pieces for 100000 windows make 10000000000, which an
    // int cannot hold, and the result is then INT_MAX.
    const long long total = static_cast<long long>(lineQuantity) * entryQuantity;
    if (total > INT_MAX)
        return INT_MAX;
    if (total < INT_MIN)
        return INT_MIN;
    return static_cast<int>(total);
}

// A visitor's auto& parameter gives decltype a reference type, so the reference and const are
// stripped; compared as it stands it would never equal Wanted.
template <class Model, class Wanted> constexpr bool kIs = std::is_same_v<std::remove_cvref_t<Model>, Wanted>;

} // namespace

CDatiSerramentoModel::CDatiSerramentoModel(const EntryContext& context) : m_context(context)
{
    for (const EntryControl& control : EntryControls())
        VisitControl(control, *this,
                     [&](auto& model)
                     {
                         if constexpr (kIs<decltype(model), CCheckModel>)
                             model.label = Tradotto(control.label);
                     });
    m_checkAltezza300.shown = m_context.isFrench;
}

CTextModel& CDatiSerramentoModel::Text(int id)
{
    // Not a text field: the name, as good as any for a caller that asked wrongly.
    CTextModel* text = &m_nome;
    if (const EntryControl* control = FindEntryControl(id))
        VisitControl(*control, *this,
                     [&](auto& model)
                     {
                         if constexpr (kIs<decltype(model), CTextModel>)
                             text = &model;
                     });
    return *text;
}

void CDatiSerramentoModel::Apri(const CSerramento& entry)
{
    m_serramento = entry;
    // m_serramento must be set before the transfer, and the interlocks run last because they force
    // values on what the transfer has shown.
    TransferDataToWindow();
    UpdateUI();
}

void CDatiSerramentoModel::ApriPerRicalcolo(const CSerramento& entry)
{
    m_perRicalcolo = true;
    Apri(entry);
}

bool CDatiSerramentoModel::TransferDataToWindow()
{
    m_inTrasferimento = true;

    // The fields, radio boxes and check boxes show the entry's values; the choices are
    // filled and selected below, each after the look-ups it depends on.
    for (const EntryControl& control : EntryControls())
        std::visit(
            Overloaded{
                [&](const EntryBinding<CTextModel, int>& b) { PutIfNotZero(this->*b.control, m_serramento.*b.field); },
                [&](const EntryBinding<CTextModel, CTesto>& b)
                { (this->*b.control).SetByProgram(m_serramento.*b.field); },
                [&](const EntryBinding<CRadioModel, int>& b)
                { (this->*b.control).SetSelection(m_serramento.*b.field); },
                [&](const EntryBinding<CCheckModel, bool>& b) { (this->*b.control).value = m_serramento.*b.field; },
                [](const auto&) {},
            },
            control.binding);

    // This also empties m_righe, so the stored parts can be shown only after it. It puts back the
    // list's former index, which the entry's own type, if it has one, then replaces.
    RiempiCerniere();
    if (m_serramento.TipoCerniera != TipoCernieraNessuna)
        m_cerniere.SelectKey(m_serramento.TipoCerniera);

    RiempiFinitureCerniera();
    if (m_serramento.FinituraCernieraID > 0)
        m_finitureCerniera.SelectKey(m_serramento.FinituraCernieraID);

    RiempiComandi();
    // ComandoNessuno is a choice in its own right, so it is selected like a catalogue code; the
    // list offers it for a martellina only.
    if (m_serramento.CodiceComandoID > 0 || m_serramento.CodiceComandoID == ComandoNessuno)
        m_codiciComando.SelectKey(m_serramento.CodiceComandoID);

    // RiempiComandi clears the finishes and fills them again only when it had a handle to keep, so
    // they are listed here for the entry's own code before one is selected.
    RiempiFinitureComando();
    if (m_serramento.FinituraComandoID > 0)
        m_finitureComando.SelectKey(m_serramento.FinituraComandoID);

    AggiornaEtichettaAltezza();

    RiempiFerrogliere(m_context.profilo);
    if (m_serramento.FerrogliereID > 0)
        m_ferrogliere.SelectKey(m_serramento.FerrogliereID);

    RiempiPaletti();
    // A default bolt is only selected in the list; m_serramento keeps its negative id until the
    // next TransferDataFromWindow. A stored 0 gets no default and selects nothing.
    int paletto = m_serramento.PalettoID;
    if (paletto < 0 && !m_context.NonSpecificato())
        paletto = PalettoPredefinito(m_context.profilo);
    if (paletto > 0)
        m_paletti.SelectKey(paletto);

    // The stored list is shown as it is; opening an entry never asks the catalogue for it.
    if (!m_perRicalcolo)
        MostraArticoli();
    AggiornaImmagine();

    m_inTrasferimento = false;
    return true;
}

// Overwrites the bound fields of m_serramento. The last, generic case takes the choices: with
// nothing selected they store the table's nessuno value for that control.
bool CDatiSerramentoModel::TransferDataFromWindow()
{
    for (const EntryControl& control : EntryControls())
        std::visit(
            Overloaded{
                [&](const EntryBinding<CTextModel, int>& b) { m_serramento.*b.field = ReadNumber(this->*b.control); },
                [&](const EntryBinding<CTextModel, CTesto>& b) { m_serramento.*b.field = (this->*b.control).value; },
                [&](const EntryBinding<CRadioModel, int>& b) { m_serramento.*b.field = (this->*b.control).selection; },
                [&](const EntryBinding<CCheckModel, bool>& b) { m_serramento.*b.field = (this->*b.control).value; },
                [&](const auto& b) { m_serramento.*b.field = (this->*b.control).SelectedKey(control.nessuno); },
            },
            control.binding);
    return true;
}

void CDatiSerramentoModel::MostraArticoli()
{
    m_righe.clear();
    for (const CArticolo& a : m_serramento.Articoli)
    {
        CSummaryRow row;
        row.cells[ColCodice] = a.Codice;
        row.cells[ColFinitura] = a.Finitura;
        // Headers and separators have quantity 0 and show empty cells.
        row.cells[ColN] = IntToStringOrEmpty(a.Quantita);
        row.cells[ColDescrizione] = a.DescrCorta;
        // A line of 4 pieces in an entry of 3 windows shows 12; an entry quantity of 0 leaves the
        // cell empty.
        row.cells[ColTotale] = IntToStringOrEmpty(Totale(a.Quantita, m_serramento.Quantita));
        m_righe.push_back(row);
    }
}

void CDatiSerramentoModel::MostraMessaggio(const wxString& text)
{
    CSummaryRow row;
    row.cells[ColDescrizione] = text;
    row.message = true;
    m_righe.insert(m_righe.begin(), row);
}

void CDatiSerramentoModel::AggiornaImmagine()
{
    m_immagine = WindowPictureFor(m_serramento);
}

void CDatiSerramentoModel::AggiornaEtichettaAltezza()
{
    m_checkAltezza350.label = IsMartellina(m_serramento)
                                  ? Tradotto(wxTRANSLATE("Altezza martellina inferiore a 350 mm"))
                                  : Tradotto(wxTRANSLATE("Altezza cremonese inferiore a 350 mm"));
}

wxString CDatiSerramentoModel::TestoPesoVetro() const
{
    const int larghezza = ReadNumber(m_larghezza);
    const int altezza = ReadNumber(m_altezza);
    const int spessore = ReadNumber(m_spessore);
    // A pane needs both sides beyond what the frame takes and some thickness.
    wxString peso = wxS("-");
    // Adding 0.5 and taking the floor rounds halves up, so 66.5 shows 67; %.0f alone may round
    // such a half to the even 66.
    if (larghezza > kRiduzioneVetro && altezza > kRiduzioneVetro && spessore > 0)
        peso = wxString::Format(wxS("%.0f"), std::floor(PesoVetro(altezza, larghezza, spessore) + 0.5));
    return wxString::Format(_("Peso vetro: %s kg"), peso);
}

wxString CDatiSerramentoModel::TestoPortataCerniera() const
{
    const HingeType* type = FindHingeType(m_cerniere.SelectedKey(0));
    if (!type)
        return wxString();
    return wxString::Format(_("Portata cerniera: %s kg"), IntToString(type->portata));
}
