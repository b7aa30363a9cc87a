/*
 * Works out which fields a change of many windows sets, and to what values. The first selected
 * window is opened in a look-up model whose lists fill the hinge, handle and finish choices; the
 * other choices have fixed texts. Scegli passes a pick on to the look-up and refills the lists
 * that depend on it, and Campi gathers at the end what was not left unchanged. m_primo stays as it
 * was given, so that a withdrawn pick can return to the window's own value.
 */
#include "mainframe/ModificaGruppo.h"

#include "base/NumberFormat.h"
#include "job/ElencoSerramenti.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

namespace
{

template <class Data> void Copia(const CChoiceModel<Data>& choice, SceltaGruppo& scelta)
{
    // Texts and keys must keep the same length, since Chiave finds the key by the text's position.
    // The selection returns to 0 because the old number could mean another item in the new list.
    scelta.testi.clear();
    scelta.chiavi.clear();
    for (const auto& item : choice.items)
    {
        scelta.testi.push_back(item.text);
        scelta.chiavi.push_back(ClientDataKey(item.data));
    }
    scelta.selezione = 0;
}

SceltaGruppo Fissa(const char* campo, const wxString& etichetta, std::vector<wxString> testi)
{
    SceltaGruppo scelta{campo, etichetta, std::move(testi), {}, 0};
    // The position serves as the key: "Industriale (20 pz)" is selection 2, after "lascia
    // invariato" and "Standard (5 pz)", and its key is 1.
    for (size_t i = 0; i < scelta.testi.size(); ++i)
        scelta.chiavi.push_back(static_cast<int>(i));
    return scelta;
}

// The control of the entry dialog that a choice stands for.
int Controllo(int scelta)
{
    // Only choices that others depend on have a control here. For the rest, such as Fulcro or the
    // kits, 0 tells Scegli that nothing needs refilling.
    switch (scelta)
    {
    case CModificaGruppoModel::TipoCerniera:
        return ID_CHOICE_CERNIERA;
    case CModificaGruppoModel::Confezionamento:
        return ID_RADIO_CONFEZIONAMENTO;
    case CModificaGruppoModel::Manovra:
        return ID_RADIO_MANOVRA;
    case CModificaGruppoModel::TipoComando:
        return ID_RADIO_COMANDO;
    case CModificaGruppoModel::CodiceComando:
        return ID_CHOICE_CODICE_COMANDO;
    default:
        return 0;
    }
}

} // namespace

CModificaGruppoModel::CModificaGruppoModel(const EntryContext& context, const CSerramento& primo)
    : m_primo(primo), m_lookup(context)
{
    // The look-up must be opened on the window before RiempiDa copies its lists at the end of this
    // constructor.
    m_lookup.Apri(primo);
    m_scelte[TipoCerniera] = Fissa("TipoCerniera", _("Tipo di cerniera"), {});
    m_scelte[FinituraCerniera] = Fissa("FinituraCernieraID", _("Finitura cerniera"), {});
    m_scelte[Confezionamento] =
        Fissa("Confezionamento", _("Confezionamento"), {_("Standard (5 pz)"), _("Industriale (20 pz)")});
    m_scelte[Manovra] = Fissa("Manovra", _("Tipo di manovra"), {_("Tradizionale"), _("Logica")});
    m_scelte[Fulcro] = Fissa("Fulcro", _("Tipo di fulcro"), {_("Verticale"), _("Orizzontale")});
    m_scelte[TipoComando] = Fissa("TipoComando", _("Tipo di comando"), {_("Cremonese"), _("Martellina")});
    m_scelte[CodiceComando] = Fissa("CodiceComandoID", _("Codice comando"), {});
    m_scelte[FinituraComando] = Fissa("FinituraComandoID", _("Finitura comando"), {});
    m_scelte[Kit6] = Fissa("Kit6PuntiChiusura", _("Kit 6 punti di chiusura"), {_("No"), _("Si'")});
    m_scelte[Kit8] = Fissa("Kit8PuntiChiusura", _("Kit 8 punti di chiusura"), {_("No"), _("Si'")});
    m_numeri[Rostri] = {"NRostriAntiEffrazione", _("Rostro antiscasso (nr. pezzi):"), wxString()};
    m_numeri[Spessore] = {"SpessoreVetro", _("Spessore vetro (mm)"), wxString()};
    m_numeri[Quantita] = {"Quantita", _("Quantita'"), wxString()};
    for (const int scelta : {TipoCerniera, FinituraCerniera, CodiceComando, FinituraComando})
        RiempiDa(scelta);
}

void CModificaGruppoModel::RiempiDa(int scelta)
{
    switch (scelta)
    {
    case TipoCerniera:
        Copia(m_lookup.m_cerniere, m_scelte[TipoCerniera]);
        break;
    case FinituraCerniera:
        Copia(m_lookup.m_finitureCerniera, m_scelte[FinituraCerniera]);
        break;
    case CodiceComando:
        Copia(m_lookup.m_codiciComando, m_scelte[CodiceComando]);
        break;
    case FinituraComando:
        Copia(m_lookup.m_finitureComando, m_scelte[FinituraComando]);
        break;
    default:
        break;
    }
}

void CModificaGruppoModel::Scegli(int scelta, int indice)
{
    SceltaGruppo& s = m_scelte[scelta];
    // Item 0 comes before the texts, so an index equal to their count is still valid: two texts
    // allow 0 to 2.
    if (indice < 0 || indice > static_cast<int>(s.testi.size()))
        return;
    s.selezione = indice;
    const int id = Controllo(scelta);
    if (!id)
        return;
    // The first window as the choice would make it; "lascia invariato" puts back its own value.
    const CSerramento& primo = m_primo;
    int valore = indice > 0 ? s.chiavi[indice - 1] : 0;
    if (indice == 0)
    {
        const SerramentoField* campo = CampoElenco(wxString(s.campo));
        valore = campo && campo->integer ? primo.*campo->integer : 0;
    }
    // Hinges and handle codes are selected by what FindKey gives for the key; the radio controls
    // take the value directly, which for them is the item's position.
    if (scelta == TipoCerniera)
        m_lookup.Select(id, m_lookup.m_cerniere.FindKey(valore));
    else if (scelta == CodiceComando)
        m_lookup.Select(id, m_lookup.m_codiciComando.FindKey(valore));
    else
        m_lookup.Select(id, valore);
    // What depends on it is offered anew.
    if (scelta == TipoCerniera || scelta == Confezionamento)
        RiempiDa(FinituraCerniera);
    // A new command type or manoeuvre resets both the handle code and its finish, while a new code
    // resets only the finish.
    if (scelta == TipoComando || scelta == Manovra)
        RiempiDa(CodiceComando);
    if (scelta == TipoComando || scelta == Manovra || scelta == CodiceComando)
        RiempiDa(FinituraComando);
}

bool CModificaGruppoModel::Campi(std::vector<CampoImpostato>& campi, wxString& errore) const
{
    campi.clear();
    for (const SceltaGruppo& s : m_scelte)
        if (s.selezione > 0)
            campi.push_back({CampoElenco(wxString(s.campo)), IntToString(s.Chiave())});
    for (const NumeroGruppo& n : m_numeri)
    {
        if (wxString(n.testo).Trim(true).Trim(false).empty())
            continue;
        const SerramentoField* campo = CampoElenco(wxString(n.campo));
        // A scratch entry, used only to learn whether LeggiCampo accepts the text; what is passed
        // on is the text as typed. After a refusal `campi` may already hold some fields, so it is
        // to be used only when the result is true.
        CSerramento prova;
        wxString motivo;
        if (!LeggiCampo(*campo, n.testo, prova, motivo))
        {
            errore = n.etichetta + wxS(" ") + motivo;
            return false;
        }
        campi.push_back({campo, n.testo});
    }
    return true;
}

wxString TestoRifiutati(const std::vector<SerramentoRifiutato>& rifiutati, bool riga)
{
    wxString testo;
    for (const SerramentoRifiutato& r : rifiutati)
    {
        // A name of 61 characters is cut to 60 plus "..."; one of exactly 60 stays whole.
        const wxString nome = r.nome.length() > 60 ? r.nome.Left(60) + wxS("...") : r.nome;
        testo += wxString::Format(riga ? _("Riga %s (%s): %s") : _("Serramento %s (%s): %s"),
                                  IntToString(static_cast<int>(r.numero)), nome, r.motivo) +
                 wxS("\n");
    }
    return testo;
}
