#pragma once

// Everything the window entry dialog decides, without a window: the entry being edited, what
// each control shows, the catalogue look-ups that fill the choices, the feasibility rules,
// the event handlers and the interlocks. The dialog only copies this state into its controls
// and forwards its events here; the tests and km4 drive it directly.

#include "base/WindowIds.h"
#include "entry/EntryContext.h"
#include "entry/EntryControls.h"
#include "job/Commessa.h"
#include "job/SerramentoFacts.h"

#include <wx/string.h>

#include <vector>

struct EntryControl;
struct EntryReaction;
enum class Seguito;

// How a recompute ended: with a parts list, with a red message row, or silently because
// some input is still missing.
enum class RecomputeResult
{
    Computed,
    Refused,
    Incomplete,
};

// The key handler of the numeric fields swallows ",", "-" and "." and lets every other key
// through (the numeric filter of the field does the rest).
bool AcceptsKey(int keyCode);

class CDatiSerramentoModel
{
public:
    explicit CDatiSerramentoModel(const EntryContext& context);

    const EntryContext& Context() const { return m_context; }

    // --- The entry and what the controls show ------------------------------------------
    CSerramento m_serramento;

    CTextModel m_nome;
    CTextModel m_quantita;
    CTextModel m_larghezzaAffiancata;
    CTextModel m_larghezza;
    CTextModel m_altezza;
    CTextModel m_spessore;
    CTextModel m_rostri;

    CRadioModel m_tipologia;
    CRadioModel m_manovra;
    CRadioModel m_fulcro;
    CRadioModel m_apertura;
    CRadioModel m_confezionamento;
    CRadioModel m_tipoComando;
    CRadioModel m_chiusuraAffiancata;

    CCheckModel m_checkAltezza350; // relabelled with the handle type
    CCheckModel m_checkAltezza300; // shown in French only
    CCheckModel m_checkKit6;
    CCheckModel m_checkKit8;

    CChoiceModel<ClientDataTipoCerniera> m_cerniere;
    CChoiceModel<ClientDataFiniture> m_finitureCerniera;
    CChoiceModel<ClientDataCodiciComando> m_codiciComando;
    CChoiceModel<ClientDataFiniture> m_finitureComando;
    CChoiceModel<ClientDataFerrogliere> m_ferrogliere;
    CChoiceModel<ClientDataPaletti> m_paletti;

    // The picture control is created with the single left-hand sash.
    WindowPicture m_immagine = WindowPicture::SingolaL;
    std::vector<CSummaryRow> m_righe;   // the summary list
    bool m_inTrasferimento = false;     // text events must not recompute meanwhile
    bool m_perRicalcolo = false;        // opened by ApriPerRicalcolo

    // The text field with the window id.
    CTextModel& Text(int id);

    // --- Moving data between the entry and the controls (DatiSerramentoModel.cpp) -------
    // Opens the entry as the dialog does: its values and stored parts list shown, then the
    // interlocks of the first idle time applied (which may force values and recompute).
    void Apri(const CSerramento& entry);
    // Opens the entry for a recompute that follows at once (a whole order's): the same choices
    // and forced values, without showing any list or computing one for each forced value.
    void ApriPerRicalcolo(const CSerramento& entry);
    bool TransferDataToWindow();
    bool TransferDataFromWindow();

    void MostraArticoli();
    void MostraMessaggio(const wxString& text);
    void AggiornaImmagine();
    void AggiornaEtichettaAltezza();

    // The read-outs beside the glass thickness, from the fields as they are typed: the
    // pane's weight as the hinge rule reckons it ("Peso vetro: 67 kg", "-" while a size or
    // the thickness is missing), and the carrying limit of the selected hinge type (empty
    // while none is selected).
    wxString TestoPesoVetro() const;
    wxString TestoPortataCerniera() const;
    // The largest glass the selected hinge type carries at the entry's size, as the hinge
    // list judged it ("Spessore max vetro: 21 mm"; "-" until a type is chosen and every size
    // entered), and whether that judgement refuses the entered glass: the read-outs are then
    // shown as the reason.
    wxString TestoSpessoreMassimo() const;
    bool CernieraRifiutata() const;

    // --- Catalogue look-ups (DatiSerramentoLookups.cpp) ---------------------------------
    bool ProfiloHaArticolo(int profilo, int articolo);
    // The profile links read so far, shared by the entries of one read of the catalogue (a
    // whole order's recompute asks the same few for every window); a failed read is not kept.
    struct CollegamentoProfilo
    {
        int profilo;
        int articolo;
        bool presente;
    };
    void CondividiCollegamenti(std::vector<CollegamentoProfilo>* collegamenti) { m_collegamenti = collegamenti; }
    void RiempiFiniture(CChoiceModel<ClientDataFiniture>& choice, int articolo);
    void RiempiCerniere();
    void RiempiFinitureCerniera();
    void RiempiComandi();
    void RiempiFinitureComando();
    void RiempiFerrogliere(int profilo);
    void RiempiPaletti();
    int PalettoPredefinito(int profilo);

    // --- Feasibility rules (DatiSerramentoRules.cpp) ------------------------------------
    void AggiungiCerniera(int tipo);
    bool CernieraNonEseguibile(int index) const;
    bool NessunaCernieraEseguibile() const;
    // The confirmation: false, after an error box, when the entry cannot be stored. The
    // numeric fields are checked first, as the toolkit's numeric filter checks them: digits
    // and the signs of a number (". , e E + -") pass, anything else is refused in the
    // toolkit's own words, "'%s' contains invalid character(s)"; a disabled field is skipped.
    bool Validate();
    // The opening checks, then the parts list of the entry (or the reason there is none).
    RecomputeResult Ricalcola();
    // Why the last recompute refused the entry (the red row's text); empty unless it did.
    const wxString& Motivo() const { return m_motivo; }

    // --- Events of the controls (DatiSerramentoHandlers.cpp) ---------------------------
    // Each takes the control's new value, as the event brings it, and does what the dialog
    // does on that event: the control's own rule (EntryControlTable.cpp), then the one
    // refresh every change ends in. The control is named by its window id.

    // The user changed the text of a field: marks it modified (what the focus-lost rules look
    // at); text put in while the entry is being shown goes no further.
    void EditText(int id, const wxString& text);
    // A radio box's or a choice's new selection.
    void Select(int id, int index);
    void Check(int id, bool checked);
    // The focus left a text field.
    void LeaveText(int id);

    // --- Interlocks (DatiSerramentoUpdateUI.cpp) ----------------------------------------
    // The update rules the dialog runs at idle time: enable, disable, force values, and
    // recompute after every forced change. True when some value was forced.
    bool UpdateUI();

private:
    friend const std::vector<EntryControl>& EntryControls();

    // The controls' own rules; false when the event ends with the rule.
    bool RegolaTipologia();
    bool RegolaApertura();
    bool RegolaFinitureCerniera();
    bool RegolaTipoComando();
    bool RegolaFinitureComando();
    bool RegolaAltezza350();
    bool RegolaAltezza300();
    bool RegolaSpessore();
    bool RegolaAltezzaLasciata();
    bool RegolaSpessoreLasciato();
    bool RegolaLarghezzaAffiancataLasciata();

    void Reagisci(const EntryControl& control, const EntryReaction& reaction);
    void Aggiorna(Seguito seguito);

    bool ValidateNumericFields();
    RecomputeResult StopWithMessage(const wxString& text);

    // Sets a value the hardware system imposes and recomputes; false when it already had it.
    template <class T>
    bool Forza(T& value, T wanted);

    bool UpdateLarghezzaAffiancata();
    bool UpdateChiusuraEFerrogliere();
    bool UpdatePaletto();
    bool UpdateKit6();
    bool UpdateKit8();
    bool UpdateConfezionamento();
    bool UpdateFulcro();
    bool UpdateAltezza350();
    bool UpdateAltezza300();

    EntryContext m_context;
    wxString m_motivo;
    int m_aperturaComandi = -1; // opening side the handle codes were listed for; -1 never listed
    std::vector<CollegamentoProfilo>* m_collegamenti = nullptr;
};
