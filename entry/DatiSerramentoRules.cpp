// Whether the entry can be built with the hardware system, and the words that say why not.

#include "entry/DatiSerramentoModel.h"

#include "app/NumberFormat.h"
#include "app/Reporter.h"
#include "catalogue/PartsList.h"
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"

#include <wx/intl.h>

namespace {

wxString MessaggioLarghezza(int tipoCerniera)
{
    return IsComplanare(tipoCerniera) ? _("La larghezza anta deve essere compresa tra 360 e 1500")
                                      : _("La larghezza anta deve essere compresa tra 360 e 1700");
}

bool LarghezzaFuoriIntervallo(const CSerramento& s)
{
    return s.LarghezzaAnta < MinLarghezza(s.TipoCerniera) || s.LarghezzaAnta > MaxLarghezza(s.TipoCerniera);
}

bool FuoriIntervallo(int value, int min, int max)
{
    return value < min || value > max;
}

// The range checks of the recompute: a size not entered yet (0) is not checked.
wxString ControlloIntervalli(const CSerramento& s)
{
    if (s.LarghezzaAnta > 0 && LarghezzaFuoriIntervallo(s))
        return MessaggioLarghezza(s.TipoCerniera);
    if (s.Tipologia == 1 && s.ChiusuraAntaAffiancata == 1 && s.LarghezzaAnta > 0 &&
        FuoriIntervallo(s.LarghezzaAnta, 430, 849))
        return _("La larghezza anta deve essere compresa tra 430 e 849");
    if (s.AltezzaAnta > 0 && FuoriIntervallo(s.AltezzaAnta, 700, 2700))
        return _("L'altezza anta deve essere compresa tra 700 e 2700");
    if (s.SpessoreVetro > 0 && FuoriIntervallo(s.SpessoreVetro, 4, 50))
        return _("Lo spessore del vetro deve essere compreso tra 4 e 50");
    if (s.LarghezzaAnta > 1400 && s.Fulcro == 0)
        return _("NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale");
    return wxString();
}

// Input the recompute waits for before it says anything.
bool MancaDato(const CSerramento& s, bool cernieraScelta)
{
    if (s.LarghezzaAnta == 0 || s.AltezzaAnta == 0 || s.SpessoreVetro == 0)
        return true;
    if (s.FinituraCernieraID == NessunaScelta || s.CodiceComandoID == NessunaScelta || s.FinituraComandoID == 0)
        return true;
    if (s.Tipologia == 1 &&
        (s.LarghezzaAntaAffiancata == 0 || s.FerrogliereID == NessunaScelta || s.PalettoID == NessunaScelta))
        return true;
    return !cernieraScelta;
}

// What the numeric filter of a text field lets through: digits and the signs of a number.
bool IsNumericText(const wxString& text)
{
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

void CDatiSerramentoModel::AggiungiCerniera(int tipo)
{
    const HingeType* type = FindHingeType(tipo);
    if (!type)
        return;
    const CSerramento& s = m_serramento;
    const int massimo = SpessoreMassimo(s.AltezzaAnta, s.LarghezzaAnta, type->a, type->b, type->c);
    const bool eseguibile = massimo > 0 && s.SpessoreVetro <= massimo;

    wxString text = EtichettaCerniera(*type);
    // Until every size is entered the list just names the types.
    if (!eseguibile && s.LarghezzaAnta != 0 && s.AltezzaAnta != 0 && s.SpessoreVetro != 0)
        text += wxS(" - ") + _("NON ESEGUIBILE");
    m_cerniere.Append(text, ClientDataTipoCerniera(tipo, eseguibile, massimo, type->soloStandard));
}

bool CDatiSerramentoModel::CernieraNonEseguibile(int index) const
{
    if (index < 0 || index >= m_cerniere.GetCount())
        return false;
    return !m_cerniere.items[index].data.m_eseguibile;
}

bool CDatiSerramentoModel::NessunaCernieraEseguibile() const
{
    for (const auto& item : m_cerniere.items)
        if (item.data.m_eseguibile)
            return false;
    return true;
}

bool CDatiSerramentoModel::ValidateNumericFields()
{
    CTextModel* const fields[] = {&m_quantita, &m_larghezzaAffiancata, &m_larghezza,
                                  &m_altezza,  &m_spessore,            &m_rostri};
    for (CTextModel* field : fields)
    {
        // As with the toolkit's validators, a disabled field is not checked.
        if (!field->enabled)
            continue;
        if (!IsNumericText(field->value))
        {
            m_context.reporter.ShowError(wxString::Format(_("'%s' contains invalid character(s)"), field->value));
            return false;
        }
    }
    return true;
}

bool CDatiSerramentoModel::Validate()
{
    if (!TransferDataFromWindow())
        return false;
    if (!ValidateNumericFields())
        return false;

    const CSerramento& s = m_serramento;
    wxString errore;
    if (s.Nome.empty())
        errore = _("Nome del serramento mancante");
    else if (s.Quantita <= 0)
        errore = _("Quantita' mancante");
    else if (LarghezzaFuoriIntervallo(s))
        errore = MessaggioLarghezza(s.TipoCerniera);
    else if (FuoriIntervallo(s.AltezzaAnta, 700, 2700))
        errore = _("L'altezza anta deve essere compresa tra 700 e 2700");
    else if (FuoriIntervallo(s.SpessoreVetro, 4, 50))
        errore = _("Lo spessore del vetro deve essere compreso tra 4 e 50");
    else if (s.Tipologia == 1 && s.LarghezzaAntaAffiancata < 1)
        errore = _("Larghezza anta affiancata mancante");
    else if (s.LarghezzaAnta > 1400 && s.Fulcro == 0)
        errore = _("NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale");
    else if (s.Kit8PuntiChiusura && s.LarghezzaAnta < 510)
        errore = _("Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a 510");
    else if (!m_cerniere.Selected())
        errore = _("Non e' stata selezionata nessuna cerniera");
    else if (NessunaCernieraEseguibile())
        errore = _("Non eseguibile");
    else if (CernieraNonEseguibile(m_cerniere.selection))
        errore = _("Non eseguibile con la cerniera selezionata");
    else if (!m_finitureCerniera.Selected())
        errore = _("Non e' stata selezionata nessuna finitura per la cerniera");
    else if (!m_codiciComando.Selected())
        errore = _("Non e' stata selezionata nessuna cremonese o martellina");
    else if (s.CodiceComandoID != ComandoNessuno && !m_finitureComando.Selected())
        errore = _("Non e' stata selezionata nessuna finitura per cremonese o martellina");
    else if (s.Tipologia == 1 && s.FerrogliereID < 0)
        errore = _("Non e' stata selezionata nessuna ferrogliera");
    else if (s.Tipologia == 1 && s.PalettoID < 0)
        errore = _("Non e' stato selezionato nessun paletto");

    if (errore.empty())
        return true;
    m_context.reporter.ShowError(errore);
    return false;
}

RecomputeResult CDatiSerramentoModel::StopWithMessage(const wxString& text)
{
    MostraMessaggio(text);
    return RecomputeResult::Refused;
}

RecomputeResult CDatiSerramentoModel::Ricalcola()
{
    m_serramento.Articoli.clear();
    m_righe.clear();
    if (!TransferDataFromWindow())
        return RecomputeResult::Incomplete;

    const wxString intervallo = ControlloIntervalli(m_serramento);
    if (!intervallo.empty())
        return StopWithMessage(intervallo);

    if (MancaDato(m_serramento, m_cerniere.Selected() != nullptr))
        return RecomputeResult::Incomplete;

    const ClientDataTipoCerniera& cerniera = m_cerniere.Selected()->data;
    if (!cerniera.m_eseguibile)
    {
        if (cerniera.m_spessoreMassimo >= 4)
            return StopWithMessage(_("NON ESEGUIBILE: spessore massimo del vetro (mm):") + wxS(" ") +
                                   IntToString(cerniera.m_spessoreMassimo));
        return StopWithMessage(NessunaCernieraEseguibile() ? _("Non eseguibile")
                                                           : _("Non eseguibile con la cerniera selezionata"));
    }

    if (m_serramento.CodiceComandoID != ComandoNessuno && m_serramento.FinituraComandoID < 0)
        return RecomputeResult::Incomplete;

    const PartsListContext parts{m_context.db, m_context.languageId, m_context.isFrench, m_context.reporter};
    PartsListSelections scelte;
    scelte.hingeTypeCode = cerniera.m_tipo;
    scelte.hingeFinish = m_finitureCerniera.SelectedText();
    scelte.handleCodeId = m_codiciComando.SelectedKey(NessunaScelta);
    scelte.handleFinish = m_finitureComando.SelectedText();
    m_serramento.Articoli = CalcolaArticoli(parts, m_serramento, scelte);
    MostraArticoli();
    return RecomputeResult::Computed;
}
