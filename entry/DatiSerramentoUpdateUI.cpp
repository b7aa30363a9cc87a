// The interlocks of the window entry: which controls the user may change now, and the values
// the hardware system imposes. The dialog runs them at idle time; each forced value is
// followed at once by a recompute.

#include "entry/DatiSerramentoModel.h"

#include "entry/EntryLimits.h"
#include "job/SerramentoFacts.h"

bool CDatiSerramentoModel::UpdateUI()
{
    // In the order of the controls in the dialog, as the toolkit visits them.
    bool forced = false;
    forced |= UpdateLarghezzaAffiancata();
    forced |= UpdateFulcro();
    forced |= UpdateAltezza350();
    forced |= UpdateAltezza300();
    forced |= UpdateConfezionamento();
    forced |= UpdateKit6();
    forced |= UpdateKit8();
    forced |= UpdateChiusuraEFerrogliere();
    forced |= UpdatePaletto();
    return forced;
}

bool CDatiSerramentoModel::UpdateLarghezzaAffiancata()
{
    TransferDataFromWindow();
    m_larghezzaAffiancata.enabled = IsDoppia(m_serramento);
    return false;
}

bool CDatiSerramentoModel::UpdateChiusuraEFerrogliere()
{
    TransferDataFromWindow();
    m_chiusuraAffiancata.enabled = IsDoppia(m_serramento);
    m_ferrogliere.enabled = IsDoppia(m_serramento);
    return false;
}

bool CDatiSerramentoModel::UpdatePaletto()
{
    TransferDataFromWindow();
    // With a real profile the bolt comes from the profile (or the stored entry) and stays.
    m_paletti.enabled = IsDoppia(m_serramento) && m_context.NonSpecificato();
    return false;
}

template <class T>
bool CDatiSerramentoModel::Forza(T& value, T wanted)
{
    if (value == wanted)
        return false;
    value = wanted;
    // A recompute that follows at once needs only the entry to take the value.
    if (m_perRicalcolo)
        TransferDataFromWindow();
    else
        Ricalcola();
    return true;
}

bool CDatiSerramentoModel::UpdateKit6()
{
    TransferDataFromWindow();
    const bool obbligatorio = m_serramento.AltezzaAnta > kAltezzaKit6Obbligatorio;
    m_checkKit6.enabled = !obbligatorio;
    return obbligatorio && Forza(m_checkKit6.value, true);
}

bool CDatiSerramentoModel::UpdateKit8()
{
    TransferDataFromWindow();
    if (m_serramento.LarghezzaAnta > kLarghezzaKit8Obbligatorio)
    {
        m_checkKit8.enabled = false;
        return Forza(m_checkKit8.value, true);
    }
    if (m_serramento.LarghezzaAnta < kLarghezzaMinKit8)
    {
        m_checkKit8.enabled = false;
        return Forza(m_checkKit8.value, false);
    }
    m_checkKit8.enabled = true;
    return false;
}

bool CDatiSerramentoModel::UpdateConfezionamento()
{
    const auto* cerniera = m_cerniere.Selected();
    const bool soloStandard = cerniera && cerniera->data.m_soloStandard;
    m_confezionamento.enabled = !soloStandard;
    // The recompute reads the packaging back from the radio box.
    return soloStandard && Forza(m_confezionamento.selection, ConfezionamentoStandard);
}

bool CDatiSerramentoModel::UpdateFulcro()
{
    TransferDataFromWindow();
    const bool soloOrizzontale =
        (IsConfezionamentoIndustriale(m_serramento) && IsManovraLogica(m_serramento)) || m_serramento.AltCremMartInf350;
    m_fulcro.enabled = !soloOrizzontale;
    return soloOrizzontale && Forza(m_fulcro.selection, FulcroOrizzontale);
}

bool CDatiSerramentoModel::UpdateAltezza350()
{
    // Outside French the 300 mm box does not exist, so it never locks this one.
    if (m_context.isFrench)
        m_checkAltezza350.enabled = !m_checkAltezza300.value;
    return false;
}

bool CDatiSerramentoModel::UpdateAltezza300()
{
    if (!m_context.isFrench)
        return false;
    TransferDataFromWindow();
    m_checkAltezza300.enabled = IsCremonese(m_serramento) && !m_checkAltezza350.value;
    return false;
}
