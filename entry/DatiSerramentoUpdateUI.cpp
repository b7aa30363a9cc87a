// The interlocks of the window entry: which controls the user may change now, and the values
// the hardware system imposes. The dialog runs them at idle time; each forced value is
// followed at once by a recompute.

#include "entry/DatiSerramentoModel.h"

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
    m_larghezzaAffiancata.enabled = m_serramento.Tipologia == 1;
    return false;
}

bool CDatiSerramentoModel::UpdateChiusuraEFerrogliere()
{
    TransferDataFromWindow();
    m_chiusuraAffiancata.enabled = m_serramento.Tipologia == 1;
    m_ferrogliere.enabled = m_serramento.Tipologia == 1;
    return false;
}

bool CDatiSerramentoModel::UpdatePaletto()
{
    TransferDataFromWindow();
    // With a real profile the bolt comes from the profile (or the stored entry) and stays.
    m_paletti.enabled = m_serramento.Tipologia == 1 && m_context.NonSpecificato();
    return false;
}

bool CDatiSerramentoModel::UpdateKit6()
{
    TransferDataFromWindow();
    if (m_serramento.AltezzaAnta > 1400)
    {
        m_checkKit6.enabled = false;
        if (!m_checkKit6.value)
        {
            m_checkKit6.value = true;
            Ricalcola();
            return true;
        }
        return false;
    }
    m_checkKit6.enabled = true;
    return false;
}

bool CDatiSerramentoModel::UpdateKit8()
{
    TransferDataFromWindow();
    if (m_serramento.LarghezzaAnta > 1400)
    {
        m_checkKit8.enabled = false;
        if (!m_checkKit8.value)
        {
            m_checkKit8.value = true;
            Ricalcola();
            return true;
        }
        return false;
    }
    if (m_serramento.LarghezzaAnta < 510)
    {
        m_checkKit8.enabled = false;
        if (m_checkKit8.value)
        {
            m_checkKit8.value = false;
            Ricalcola();
            return true;
        }
        return false;
    }
    m_checkKit8.enabled = true;
    return false;
}

bool CDatiSerramentoModel::UpdateConfezionamento()
{
    const auto* cerniera = m_cerniere.Selected();
    if (cerniera && cerniera->data.m_soloStandard)
    {
        m_confezionamento.enabled = false;
        if (m_serramento.Confezionamento != 0)
        {
            m_confezionamento.SetSelection(0);
            TransferDataFromWindow();
            Ricalcola();
            return true;
        }
        return false;
    }
    m_confezionamento.enabled = true;
    return false;
}

bool CDatiSerramentoModel::UpdateFulcro()
{
    TransferDataFromWindow();
    const bool soloOrizzontale =
        (m_serramento.Confezionamento == 1 && m_serramento.Manovra == 1) || m_serramento.AltCremMartInf350;
    if (!soloOrizzontale)
    {
        m_fulcro.enabled = true;
        return false;
    }
    m_fulcro.enabled = false;
    if (m_serramento.Fulcro == 0)
    {
        m_fulcro.SetSelection(1);
        Ricalcola();
        return true;
    }
    return false;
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
    m_checkAltezza300.enabled = m_serramento.TipoComando == 0 && !m_checkAltezza350.value;
    return false;
}
