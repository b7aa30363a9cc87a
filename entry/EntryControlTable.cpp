/*
 * Holds one fixed table that ties each control of the window entry to a model member, an entry
 * field, a place in the layout and the rules its events run, with look-ups over that table. The
 * rows hold pointers to members rather than to objects, so the same table works with whichever
 * model the caller supplies. What sort of control a row describes is not stored in it: the type of
 * its binding carries that, and the helpers at the end recover it from there. The static table
 * does not change once it is built, so the helpers can be called in any order.
 */
#include "entry/EntryControlTable.h"

#include "base/WindowIds.h"
#include "entry/DatiSerramentoModel.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Captions are only marked for translation here, so the language in
// use at that first call is not frozen into them. A row must name its members in the order
// EntryControl declares them, and whatever it leaves out takes the default there: {Quando::Sempre}
// alone means no rule of its own, then a recompute. The order of a radio box's items matters too,
// since the index is what the entry stores: "Doppia anta" is 1, and swapping the two items would
// change what stored entries mean.
const std::vector<EntryControl>& EntryControls()
{
    using M = CDatiSerramentoModel;
    using S = CSerramento;
    // Every choice and most radio boxes change what the parts list is made of.
    constexpr EntryReaction ricalcola{Quando::Sempre};

    // clang-format off
    static const std::vector<EntryControl> controls = {
        // Row 1: name and quantity. A new quantity waits for the next recompute.
        {.id = ID_TEXT_NOME, .binding = Lega(&M::m_nome, &S::Nome), .group = EntryGroup::Nome,
         .label = wxTRANSLATE("Nome del serramento"), .width = 340},
        {.id = ID_TEXT_QUANTITA, .binding = Lega(&M::m_quantita, &S::Quantita), .group = EntryGroup::Nome,
         .label = wxTRANSLATE("Quantita'"), .width = 40},

        // Rows 2a to 2d: the sash.
        {.id = ID_RADIO_TIPOLOGIA, .binding = Lega(&M::m_tipologia, &S::Tipologia), .group = EntryGroup::Tipologia,
         .label = wxTRANSLATE("Tipologia di serramento"),
         .items = {wxTRANSLATE("Mono anta"), wxTRANSLATE("Doppia anta")},
         .onChange = {Quando::Sempre, &M::RegolaTipologia}},
        {.id = ID_TEXT_LARGHEZZA_AFFIANCATA, .binding = Lega(&M::m_larghezzaAffiancata, &S::LarghezzaAntaAffiancata),
         .group = EntryGroup::Tipologia, .label = wxTRANSLATE("Larghezza anta affiancata (mm)"), .width = 50,
         .onLeave = {Quando::Sempre, &M::RegolaLarghezzaAffiancataLasciata, Seguito::CerniereERicalcola}},
        // The sizes wait for the user to leave the field before anything is recomputed.
        {.id = ID_TEXT_LARGHEZZA, .binding = Lega(&M::m_larghezza, &S::LarghezzaAnta), .group = EntryGroup::Misure,
         .label = wxTRANSLATE("Larghezza anta (mm)"), .width = 50,
         .onLeave = {Quando::SeModificato, nullptr, Seguito::CerniereERicalcola}},
        {.id = ID_TEXT_ALTEZZA, .binding = Lega(&M::m_altezza, &S::AltezzaAnta), .group = EntryGroup::Misure,
         .label = wxTRANSLATE("Altezza anta (mm)"), .width = 50,
         .onLeave = {Quando::SeModificato, &M::RegolaAltezzaLasciata, Seguito::CerniereERicalcola}},
        // The glass is judged while it is typed; the event goes on to the toolkit.
        {.id = ID_TEXT_SPESSORE, .binding = Lega(&M::m_spessore, &S::SpessoreVetro), .group = EntryGroup::Misure,
         .label = wxTRANSLATE("Spessore vetro (mm)"), .width = 50,
         .onChange = {Quando::Sempre, &M::RegolaSpessore, Seguito::CerniereERicalcola},
         .onLeave = {Quando::SeModificato, &M::RegolaSpessoreLasciato, Seguito::CerniereERicalcola},
         .passOn = true},
        {.id = ID_CHOICE_CERNIERA, .binding = Lega(&M::m_cerniere, &S::TipoCerniera), .group = EntryGroup::Cerniera,
         .label = wxTRANSLATE("Tipo di cerniera"), .width = 200, .stretches = true, .nessuno = TipoCernieraNessuna,
         .onChange = {Quando::Sempre, &M::RegolaFinitureCerniera}},
        {.id = ID_CHOICE_FINITURA_CERNIERA, .binding = Lega(&M::m_finitureCerniera, &S::FinituraCernieraID),
         .group = EntryGroup::Cerniera, .label = wxTRANSLATE("Finitura"), .onChange = ricalcola},
        // The handle codes are listed again for the new sequence only after the recompute.
        {.id = ID_RADIO_MANOVRA, .binding = Lega(&M::m_manovra, &S::Manovra), .group = EntryGroup::Movimento,
         .label = wxTRANSLATE("Tipo di manovra"), .items = {wxTRANSLATE("Tradizionale"), wxTRANSLATE("Logica")},
         .onChange = {Quando::Sempre, nullptr, Seguito::Ricalcola, &M::RiempiComandi}},
        {.id = ID_RADIO_FULCRO, .binding = Lega(&M::m_fulcro, &S::Fulcro), .group = EntryGroup::Movimento,
         .label = wxTRANSLATE("Tipo di fulcro"), .items = {wxTRANSLATE("Verticale"), wxTRANSLATE("Orizzontale")},
         .onChange = ricalcola},
        {.id = ID_RADIO_APERTURA, .binding = Lega(&M::m_apertura, &S::Apertura), .group = EntryGroup::Movimento,
         .label = wxTRANSLATE("Tipo di apertura"),
         .items = {wxTRANSLATE("Anta sinistra"), wxTRANSLATE("Anta destra")},
         .onChange = {Quando::Sempre, &M::RegolaApertura}},

        // Row 3: the handle.
        {.id = ID_RADIO_COMANDO, .binding = Lega(&M::m_tipoComando, &S::TipoComando), .group = EntryGroup::Comando,
         .label = wxTRANSLATE("Tipo di comando"), .items = {wxTRANSLATE("Cremonese"), wxTRANSLATE("Martellina")},
         .onChange = {Quando::Sempre, &M::RegolaTipoComando}},
        {.id = ID_CHOICE_CODICE_COMANDO, .binding = Lega(&M::m_codiciComando, &S::CodiceComandoID),
         .group = EntryGroup::Comando, .label = wxTRANSLATE("Codice"),
         .onChange = {Quando::Sempre, &M::RegolaFinitureComando}},
        {.id = ID_CHOICE_FINITURA_COMANDO, .binding = Lega(&M::m_finitureComando, &S::FinituraComandoID),
         .group = EntryGroup::Comando, .label = wxTRANSLATE("Finitura"), .onChange = ricalcola},
        // A warning only: the pivot rule of the idle time recomputes.
        {.id = ID_CHECK_ALTEZZA_350, .binding = Lega(&M::m_checkAltezza350, &S::AltCremMartInf350),
         .group = EntryGroup::AltezzeComando, .label = wxTRANSLATE("Altezza cremonese inferiore a 350 mm"),
         .onChange = {Quando::SeSpuntato, &M::RegolaAltezza350, Seguito::Niente}},
        {.id = ID_CHECK_ALTEZZA_300, .binding = Lega(&M::m_checkAltezza300, &S::AltCremonese300),
         .group = EntryGroup::AltezzeComando, .label = wxTRANSLATE("Altezza cremonese 300 mm"),
         .onChange = {Quando::Sempre, &M::RegolaAltezza300}, .passOn = true},

        // Row 4: packaging and kits.
        {.id = ID_RADIO_CONFEZIONAMENTO, .binding = Lega(&M::m_confezionamento, &S::Confezionamento),
         .group = EntryGroup::Confezionamento, .label = wxTRANSLATE("Confezionamento"),
         .items = {wxTRANSLATE("Standard (5 pz)"), wxTRANSLATE("Industriale (20 pz)")},
         .onChange = {Quando::Sempre, &M::RegolaFinitureCerniera}},
        {.id = ID_CHECK_KIT6, .binding = Lega(&M::m_checkKit6, &S::Kit6PuntiChiusura),
         .group = EntryGroup::Kit, .label = wxTRANSLATE("Kit 6 punti di chiusura"), .onChange = ricalcola},
        {.id = ID_CHECK_KIT8, .binding = Lega(&M::m_checkKit8, &S::Kit8PuntiChiusura),
         .group = EntryGroup::Kit, .label = wxTRANSLATE("Kit 8 punti di chiusura"), .onChange = ricalcola},
        {.id = ID_TEXT_ROSTRI, .binding = Lega(&M::m_rostri, &S::NRostriAntiEffrazione),
         .group = EntryGroup::Rostri, .label = wxTRANSLATE("Rostro antiscasso (nr. pezzi):"), .width = 30,
         .onChange = ricalcola},

        // Row 6: the side sash's accessories.
        {.id = ID_RADIO_PALETTO_NASELLO, .binding = Lega(&M::m_chiusuraAffiancata, &S::ChiusuraAntaAffiancata),
         .group = EntryGroup::AntaAffiancata, .label = wxTRANSLATE("Paletto/Nasello"),
         .items = {wxTRANSLATE("Due paletti"), wxTRANSLATE("Paletto + nasello")}, .onChange = ricalcola},
        {.id = ID_CHOICE_FERROGLIERE, .binding = Lega(&M::m_ferrogliere, &S::FerrogliereID),
         .group = EntryGroup::AntaAffiancata, .label = wxTRANSLATE("Ferrogliere"), .onChange = ricalcola},
        {.id = ID_CHOICE_PALETTO, .binding = Lega(&M::m_paletti, &S::PalettoID), .group = EntryGroup::AntaAffiancata,
         .label = wxTRANSLATE("Paletto"), .onChange = ricalcola},
    };
    // clang-format on
    return controls;
}

// The pointer leads into the static table, so the caller may keep it but must not delete it.
const EntryControl* FindEntryControl(int id)
{
    // A plain scan in table order. Ids have to be unique, because a second row with the same id
    // would never be reached.
    for (const EntryControl& control : EntryControls())
        if (control.id == id)
            return &control;
    // An id without a row is a normal outcome, not an error, so the caller has to test for null
    // before using the result.
    return nullptr;
}

namespace
{

// The KindOf overloads turn the type of a binding into its kind while compiling. This one leaves
// the field type open, so it takes both the text read as a whole number and the text kept as it
// is.
template <class Field> EntryKind KindOf(const EntryBinding<CTextModel, Field>&)
{
    return EntryKind::Text;
}
// A radio box also binds to an int, as a numeric text does. It is the control's type, not the
// field's, that tells the two apart.
EntryKind KindOf(const EntryBinding<CRadioModel, int>&)
{
    return EntryKind::Radio;
}
EntryKind KindOf(const EntryBinding<CCheckModel, bool>&)
{
    return EntryKind::Check;
}
// One template serves all the choices, whatever data their items carry, because each of them
// stores an int key in the entry.
template <class Data> EntryKind KindOf(const EntryBinding<CChoiceModel<Data>, int>&)
{
    return EntryKind::Choice;
}

} // namespace

// Since the kind follows from the binding, a row cannot state one that contradicts its model
// member.
EntryKind Kind(const EntryControl& control)
{
    // The lambda is compiled for every alternative of EntryBindings. A new control type added
    // there without a matching KindOf overload stops the build here instead of giving a wrong kind
    // at run time.
    return std::visit([](const auto& b) { return KindOf(b); }, control.binding);
}

// True just for a text control whose entry field is an int. Radio boxes and choices give false
// although they store an int as well, because theirs is an index or a key and not a typed number.
bool IsNumeric(const EntryControl& control)
{
    // The field type was deduced by Lega from the member of CSerramento, so changing that member
    // between int and CTesto changes this answer with no edit to the table.
    return std::holds_alternative<EntryBinding<CTextModel, int>>(control.binding);
}
