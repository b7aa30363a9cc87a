// Whether the entry can be built with the hardware system, and the words that say why not.

#include "entry/DatiSerramentoRules.h"

#include "entry/DatiSerramentoModel.h"

#include "base/NumberFormat.h"
#include "base/Reporter.h"
#include "base/TestiTradotti.h"
#include "catalogue/PartsList.h"
#include "entry/EntryControlTable.h"
#include "entry/EntryLimits.h"
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"
#include "job/JobFileLimits.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>

namespace {

// The sizes the hardware system is made for. The sash width range depends on the hinge type
// (the hinge table holds it); the side-sash width range applies only with "Paletto + nasello".
enum class Misura { Larghezza, Altezza, Spessore };

// One range to test. Both limits are allowed values, and message must hold two %d, filled with min
// and then max.
struct Intervallo
{
    int value;
    int min;
    int max;
    const char* message; // untranslated; shown with the two limits
};

Intervallo IntervalloDi(const CSerramento& s, Misura misura)
{
    switch (misura)
    {
    case Misura::Larghezza:
        return {s.LarghezzaAnta, MinLarghezza(s.TipoCerniera), MaxLarghezza(s.TipoCerniera),
                wxTRANSLATE("La larghezza anta deve essere compresa tra %d e %d")};
    case Misura::Altezza:
        return {s.AltezzaAnta, kAltezzaMin, kAltezzaMax,
                wxTRANSLATE("L'altezza anta deve essere compresa tra %d e %d")};
    case Misura::Spessore:
        return {s.SpessoreVetro, kSpessoreVetroMin, kSpessoreVetroMax,
                wxTRANSLATE("Lo spessore del vetro deve essere compreso tra %d e %d")};
    }
    return {0, 0, 0, ""};
}

// The message when the value lies outside [min, max], otherwise empty.
wxString FuoriIntervallo(const Intervallo& i)
{
    if (i.value >= i.min && i.value <= i.max)
        return wxString();
    return wxString::Format(Tradotto(i.message), i.min, i.max);
}

wxString FuoriIntervallo(const CSerramento& s, Misura misura)
{
    return FuoriIntervallo(IntervalloDi(s, misura));
}

wxString LarghezzaPalettoNasello(const CSerramento& s)
{
    if (!IsDoppia(s) || !IsChiusuraPalettoNasello(s))
        return wxString();
    Intervallo i = IntervalloDi(s, Misura::Larghezza);
    i.min = kLarghezzaMinPalettoNasello;
    i.max = kLarghezzaMaxPalettoNasello;
    return FuoriIntervallo(i);
}

wxString FulcroObbligatorio(const CSerramento& s)
{
    // The limit itself may still have the vertical fulcrum; only a greater width demands the
    // horizontal one.
    if (s.LarghezzaAnta > kLarghezzaFulcroOrizzontale && IsFulcroVerticale(s))
        return wxString::Format(
            Tradotto(
                wxTRANSLATE("NON ESEGUIBILE: per larghezze superiori a %d mm e' obbligatorio il fulcro orizzontale")),
            kLarghezzaFulcroOrizzontale);
    return wxString();
}

} // namespace

// The checks run in a fixed order and the first message found wins, so later ones are tried only
// while errore is empty. A size still at 0 is skipped, which lets Ricalcola judge a half-filled
// entry by what is already there.
wxString ControlloIntervalli(const CSerramento& s)
{
    const auto entered = [](int value) { return value > 0; };
    wxString errore;
    if (entered(s.LarghezzaAnta))
        errore = FuoriIntervallo(s, Misura::Larghezza);
    if (errore.empty() && entered(s.LarghezzaAnta))
        errore = LarghezzaPalettoNasello(s);
    if (errore.empty() && entered(s.AltezzaAnta))
        errore = FuoriIntervallo(s, Misura::Altezza);
    if (errore.empty() && entered(s.SpessoreVetro))
        errore = FuoriIntervallo(s, Misura::Spessore);
    if (errore.empty())
        errore = FulcroObbligatorio(s);
    return errore;
}

namespace {

// Until every size is entered the hinge list just names the types and judges none.
bool MisureInserite(const CSerramento& s)
{
    return s.LarghezzaAnta != 0 && s.AltezzaAnta != 0 && s.SpessoreVetro != 0;
}

// Input the recompute waits for before it says anything.
bool MancaDato(const CSerramento& s, bool cernieraScelta)
{
    if (s.LarghezzaAnta == 0 || s.AltezzaAnta == 0 || s.SpessoreVetro == 0)
        return true;
    // Only a handle finish of 0 counts as missing here. A negative one is tested later in
    // Ricalcola, since with ComandoNessuno there is no finish to wait for.
    if (s.FinituraCernieraID == NessunaScelta || s.CodiceComandoID == NessunaScelta || s.FinituraComandoID == 0)
        return true;
    if (IsDoppia(s) &&
        (s.LarghezzaAntaAffiancata == 0 || s.FerrogliereID == NessunaScelta || s.PalettoID == NessunaScelta))
        return true;
    // Ricalcola dereferences the selected hinge right after this test, so an empty selection must
    // end as missing input.
    return !cernieraScelta;
}

// What the numeric filter of a text field lets through: digits and the signs of a number.
bool IsNumericText(const wxString& text)
{
    // Only the characters are tested, not their order: "12x" fails, while "1e-+" and an empty text
    // pass.
    for (const wxUniChar c : text)
    {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' ||
                        c == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// Judges the hinge type against the sizes in m_serramento and appends it with that verdict. The
// verdict is kept in the item, so a change of size counts only after RiempiCerniere has built the
// list again. An unknown type adds nothing.
void CDatiSerramentoModel::AggiungiCerniera(int tipo)
{
    const HingeType* type = FindHingeType(tipo);
    if (!type)
        return;
    const CSerramento& s = m_serramento;
    const int massimo = SpessoreMassimo(s.AltezzaAnta, s.LarghezzaAnta, type->a, type->b, type->c);
    // With a largest glass of 21 mm, 21 passes and 22 does not; a result of 0 or less refuses the
    // hinge whatever the glass. A missing size can still leave eseguibile false, but then the text
    // is not marked.
    const bool eseguibile = massimo > 0 && s.SpessoreVetro <= massimo;

    wxString text = EtichettaCerniera(*type);
    if (!eseguibile && MisureInserite(s))
        text += wxS(" - ") + Tradotto(wxTRANSLATE("NON ESEGUIBILE"));
    m_cerniere.Append(text, ClientDataTipoCerniera(tipo, eseguibile, massimo, type->soloStandard));
}

bool CDatiSerramentoModel::CernieraNonEseguibile(int index) const
{
    if (index < 0 || index >= m_cerniere.GetCount())
        return false;
    return !m_cerniere.items[index].data.m_eseguibile;
}

bool CDatiSerramentoModel::CernieraRifiutata() const
{
    return MisureInserite(m_serramento) && CernieraNonEseguibile(m_cerniere.selection);
}

wxString CDatiSerramentoModel::TestoSpessoreMassimo() const
{
    wxString massimo = wxS("-");
    const auto* selected = m_cerniere.Selected();
    // A limit of INT_MIN is shown as "-" and not as a number. Otherwise 21 stays 21, -3 becomes 0,
    // and a limit above kSpessoreVetroMax is shown as that maximum.
    if (selected && MisureInserite(m_serramento) && selected->data.m_spessoreMassimo != INT_MIN)
    {
        // Beyond the thickest glass the system takes the hinge is no longer the limit; below
        // nothing, no glass fits.
        massimo = IntToString(std::clamp(selected->data.m_spessoreMassimo, 0, kSpessoreVetroMax));
    }
    return wxString::Format(Tradotto(wxTRANSLATE("Spessore max vetro: %s mm")), massimo);
}

bool CDatiSerramentoModel::NessunaCernieraEseguibile() const
{
    for (const auto& item : m_cerniere.items)
        if (item.data.m_eseguibile)
            return false;
    return true;
}

// The wording for a choice left empty, by window id. An id without a case gives empty text, which
// Validate reads as no error, so a choice tested in ErroreConferma needs a case here.
wxString SceltaMancante(int choiceId)
{
    switch (choiceId)
    {
    case ID_CHOICE_CERNIERA:
        return Tradotto(wxTRANSLATE("Non e' stata selezionata nessuna cerniera"));
    case ID_CHOICE_FINITURA_CERNIERA:
        return Tradotto(wxTRANSLATE("Non e' stata selezionata nessuna finitura per la cerniera"));
    case ID_CHOICE_CODICE_COMANDO:
        return Tradotto(wxTRANSLATE("Non e' stata selezionata nessuna cremonese o martellina"));
    case ID_CHOICE_FINITURA_COMANDO:
        return Tradotto(wxTRANSLATE("Non e' stata selezionata nessuna finitura per cremonese o martellina"));
    case ID_CHOICE_FERROGLIERE:
        return Tradotto(wxTRANSLATE("Non e' stata selezionata nessuna ferrogliera"));
    case ID_CHOICE_PALETTO:
        return Tradotto(wxTRANSLATE("Non e' stato selezionato nessun paletto"));
    default:
        return wxString();
    }
}

namespace {

// The first reason why "OK" cannot store the entry, or empty.
wxString ErroreConferma(const CDatiSerramentoModel& m)
{
    // Sizes and ids are read from m_serramento but most selections from the lists, so the controls
    // must have been transferred just before, as Validate does. The first failing check decides
    // the message.
    const CSerramento& s = m.m_serramento;
    if (s.Nome.empty())
        return Tradotto(wxTRANSLATE("Nome del serramento mancante"));
    if (s.Quantita <= 0)
        return Tradotto(wxTRANSLATE("Quantita' mancante"));
    // Unlike ControlloIntervalli this does not pass over a size of 0: with a minimum above 0 a
    // missing size is reported as out of range.
    for (const Misura misura : {Misura::Larghezza, Misura::Altezza, Misura::Spessore})
        if (const wxString errore = FuoriIntervallo(s, misura); !errore.empty())
            return errore;
    if (IsDoppia(s) && s.LarghezzaAntaAffiancata < 1)
        return Tradotto(wxTRANSLATE("Larghezza anta affiancata mancante"));
    if (const wxString errore = FulcroObbligatorio(s); !errore.empty())
        return errore;
    if (s.Kit8PuntiChiusura && s.LarghezzaAnta < kLarghezzaMinKit8)
        return wxString::Format(
            Tradotto(
                wxTRANSLATE("Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a %d")),
            kLarghezzaMinKit8);
    // Must come before the two tests below: CernieraNonEseguibile answers false for an index
    // outside the list, and NessunaCernieraEseguibile answers true for an empty list.
    if (!m.m_cerniere.Selected())
        return SceltaMancante(ID_CHOICE_CERNIERA);
    // Asked first because the next message points to the selected hinge, which helps only when
    // another one could be built.
    if (m.NessunaCernieraEseguibile())
        return Tradotto(wxTRANSLATE("Non eseguibile"));
    if (m.CernieraNonEseguibile(m.m_cerniere.selection))
        return Tradotto(wxTRANSLATE("Non eseguibile con la cerniera selezionata"));
    if (!m.m_finitureCerniera.Selected())
        return SceltaMancante(ID_CHOICE_FINITURA_CERNIERA);
    if (!m.m_codiciComando.Selected())
        return SceltaMancante(ID_CHOICE_CODICE_COMANDO);
    if (s.CodiceComandoID != ComandoNessuno && !m.m_finitureComando.Selected())
        return SceltaMancante(ID_CHOICE_FINITURA_COMANDO);
    if (IsDoppia(s) && s.FerrogliereID < 0)
        return SceltaMancante(ID_CHOICE_FERROGLIERE);
    if (IsDoppia(s) && s.PalettoID < 0)
        return SceltaMancante(ID_CHOICE_PALETTO);
    return wxString();
}

} // namespace

bool CDatiSerramentoModel::ValidateNumericFields()
{
    for (const EntryControl& control : EntryControls())
    {
        if (!IsNumeric(control))
            continue;
        const CTextModel* field = &Text(control.id);
        // As with the toolkit's validators, a disabled field is not checked.
        if (!field->enabled)
            continue;
        if (!IsNumericText(field->value))
        {
            // The first bad field ends the check, so one error box appears at a time.
            m_context.reporter.ShowError(
                wxString::Format(Tradotto(wxTRANSLATE("'%s' contains invalid character(s)")), field->value));
            return false;
        }
    }
    return true;
}

bool CDatiSerramentoModel::Validate()
{
    if (!TransferDataFromWindow())
        return false;
    // ErroreConferma sees the converted numbers, not the typed text, so stray characters must be
    // caught before it. The transfer has already changed m_serramento by then, even when the
    // answer is false.
    if (!ValidateNumericFields())
        return false;
    const wxString errore = ErroreConferma(*this);
    if (errore.empty())
        return true;
    m_context.reporter.ShowError(errore);
    return false;
}

// Ends a refused recompute: the text goes both to the red row and to m_motivo, and Refused is
// returned so that Ricalcola can pass it straight on.
RecomputeResult CDatiSerramentoModel::StopWithMessage(const wxString& text)
{
    MostraMessaggio(text);
    m_motivo = text;
    return RecomputeResult::Refused;
}

RecomputeResult CDatiSerramentoModel::Ricalcola()
{
    // The old results go first, so that an early return leaves behind neither a parts list from
    // former values nor a former reason.
    m_serramento.Articoli.clear();
    m_righe.clear();
    m_motivo.clear();
    if (!TransferDataFromWindow())
        return RecomputeResult::Incomplete;

    // Ranges come before missing input: a width out of range is reported at once even while the
    // height is still empty.
    const wxString intervallo = ControlloIntervalli(m_serramento);
    if (!intervallo.empty())
        return StopWithMessage(intervallo);

    if (MancaDato(m_serramento, m_cerniere.Selected() != nullptr))
        return RecomputeResult::Incomplete;

    // The pointer cannot be null here, as MancaDato returned true for an empty selection. The
    // reference points into m_cerniere, so the list must not be refilled before the last use of
    // cerniera.
    const ClientDataTipoCerniera& cerniera = m_cerniere.Selected()->data;
    if (!cerniera.m_eseguibile)
    {
        // A largest glass thinner than any admitted one is no figure worth naming.
        if (cerniera.m_spessoreMassimo >= kSpessoreVetroMin)
            return StopWithMessage(Tradotto(wxTRANSLATE("NON ESEGUIBILE: spessore massimo del vetro (mm):")) +
                                   wxS(" ") + IntToString(cerniera.m_spessoreMassimo));
        return StopWithMessage(NessunaCernieraEseguibile()
                                   ? Tradotto(wxTRANSLATE("Non eseguibile"))
                                   : Tradotto(wxTRANSLATE("Non eseguibile con la cerniera selezionata")));
    }

    // A handle with a negative finish id is still waiting for its finish; ComandoNessuno goes on
    // without one.
    if (m_serramento.CodiceComandoID != ComandoNessuno && m_serramento.FinituraComandoID < 0)
        return RecomputeResult::Incomplete;

    const PartsListContext parts{m_context.db, m_context.languageId, m_context.isFrench, m_context.reporter};
    PartsListSelections scelte;
    scelte.hingeTypeCode = cerniera.m_tipo;
    scelte.hingeFinish = m_finitureCerniera.SelectedText();
    scelte.handleCodeId = m_codiciComando.SelectedKey(NessunaScelta);
    scelte.handleFinish = m_finitureComando.SelectedText();
    m_serramento.Articoli = CalcolaArticoli(parts, m_serramento, scelte);
    // A list the job file could not hold would make the order impossible to save and reopen.
    if (m_serramento.Articoli.size() > static_cast<size_t>(kMaxArticoliPerSerramento))
    {
        // Emptied before the refusal, so the entry keeps no list that a job file could not hold.
        m_serramento.Articoli.clear();
        return StopWithMessage(wxString::Format(Tradotto(wxTRANSLATE("Distinta troppo lunga: piu' di %s righe")),
                                                IntToString(kMaxArticoliPerSerramento)));
    }
    // For a whole order's recompute the parts stay in m_serramento.Articoli only; the summary list
    // is left empty.
    if (!m_perRicalcolo)
        MostraArticoli();
    return RecomputeResult::Computed;
}
