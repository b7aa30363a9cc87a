// What the window entry does when the user changes a control: keep the entry in step,
// refill the choices that depend on the change, warn, and recompute.

#include "entry/DatiSerramentoModel.h"

#include "base/NumberFormat.h"
#include "base/Reporter.h"
#include "entry/EntryLimits.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

bool AcceptsKey(int keyCode)
{
    // A size is a whole number of millimetres: no decimals, no negatives.
    return keyCode != ',' && keyCode != '-' && keyCode != '.';
}

void CDatiSerramentoModel::EditText(TextField field, const wxString& text)
{
    CTextModel& control = Text(field);
    control.value = text;
    control.modified = true;
    if (field == TextField::Spessore)
        OnSpessoreChanged();
    else if (field == TextField::Rostri)
        OnRostriChanged();
}

void CDatiSerramentoModel::OnTipologiaSelected(int selection)
{
    m_tipologia.SetSelection(selection);
    TransferDataFromWindow();
    // A second sash is usually as wide as the first: offer that as a start.
    if (IsDoppia(m_serramento) && m_serramento.LarghezzaAntaAffiancata == 0)
        m_larghezzaAffiancata.SetByProgram(IntToString(m_serramento.LarghezzaAnta));
    AggiornaImmagine();
    Ricalcola();
}

void CDatiSerramentoModel::OnManovraSelected(int selection)
{
    m_manovra.SetSelection(selection);
    Ricalcola();
    RiempiComandi();
}

void CDatiSerramentoModel::OnFulcroSelected(int selection)
{
    m_fulcro.SetSelection(selection);
    Ricalcola();
}

void CDatiSerramentoModel::OnAperturaSelected(int selection)
{
    m_apertura.SetSelection(selection);
    TransferDataFromWindow();
    AggiornaImmagine();
    RiempiComandi();
    Ricalcola();
}

void CDatiSerramentoModel::OnConfezionamentoSelected(int selection)
{
    m_confezionamento.SetSelection(selection);
    TransferDataFromWindow();
    RiempiFinitureCerniera();
    Ricalcola();
}

void CDatiSerramentoModel::OnCernieraSelected(int index)
{
    m_cerniere.SetSelection(index);
    TransferDataFromWindow();
    RiempiFinitureCerniera();
    Ricalcola();
}

void CDatiSerramentoModel::OnFinituraCernieraSelected(int index)
{
    m_finitureCerniera.SetSelection(index);
    Ricalcola();
}

void CDatiSerramentoModel::OnTipoComandoSelected(int selection)
{
    m_tipoComando.SetSelection(selection);
    TransferDataFromWindow();
    AggiornaEtichettaAltezza();
    RiempiComandi();
    Ricalcola();
}

void CDatiSerramentoModel::OnCodiceComandoSelected(int index)
{
    m_codiciComando.SetSelection(index);
    TransferDataFromWindow();
    RiempiFinitureComando();
    Ricalcola();
}

void CDatiSerramentoModel::OnFinituraComandoSelected(int index)
{
    m_finitureComando.SetSelection(index);
    Ricalcola();
}

void CDatiSerramentoModel::OnKit6Clicked(bool checked)
{
    m_checkKit6.value = checked;
    Ricalcola();
}

void CDatiSerramentoModel::OnKit8Clicked(bool checked)
{
    m_checkKit8.value = checked;
    Ricalcola();
}

void CDatiSerramentoModel::OnChiusuraAffiancataSelected(int selection)
{
    m_chiusuraAffiancata.SetSelection(selection);
    Ricalcola();
}

void CDatiSerramentoModel::OnFerrogliereSelected(int index)
{
    m_ferrogliere.SetSelection(index);
    Ricalcola();
}

void CDatiSerramentoModel::OnPalettoSelected(int index)
{
    m_paletti.SetSelection(index);
    Ricalcola();
}

void CDatiSerramentoModel::OnAltezza350Clicked(bool checked)
{
    m_checkAltezza350.value = checked;
    if (!checked)
        return;
    TransferDataFromWindow();
    // The pivot rule then turns the pivot horizontal; the recompute follows from there.
    if (IsFulcroVerticale(m_serramento))
        m_context.reporter.ShowInfo(_("Attenzione: possibile solo con la versione con fulcro orizzontale"));
}

void CDatiSerramentoModel::OnAltezza300Clicked(bool checked)
{
    m_checkAltezza300.value = checked;
    if (checked)
        m_context.reporter.ShowInfo(_("Attenzione: codice specifico 4700.3R o 4700.3L"));
    Ricalcola();
}

void CDatiSerramentoModel::OnSpessoreChanged()
{
    if (m_inTrasferimento)
        return;
    TransferDataFromWindow();
    if (m_serramento.SpessoreVetro >= kSpessoreVetroMin)
    {
        RiempiCerniere();
        Ricalcola();
    }
    else
    {
        // A thickness still being typed: no list until it means something.
        m_serramento.Articoli.clear();
        m_righe.clear();
    }
}

void CDatiSerramentoModel::OnRostriChanged()
{
    if (m_inTrasferimento)
        return;
    Ricalcola();
}

void CDatiSerramentoModel::OnLarghezzaKillFocus()
{
    if (!m_larghezza.modified)
        return;
    TransferDataFromWindow();
    RiempiCerniere();
    Ricalcola();
}

void CDatiSerramentoModel::OnAltezzaKillFocus()
{
    if (!m_altezza.modified)
        return;
    TransferDataFromWindow();
    // Above the limit the kit is compulsory (and ticked by the interlock); below it, a tick
    // left from a taller sash is dropped.
    if (m_serramento.AltezzaAnta <= kAltezzaKit6Obbligatorio && m_checkKit6.value)
        m_checkKit6.value = false;
    RiempiCerniere();
    Ricalcola();
}

void CDatiSerramentoModel::OnSpessoreKillFocus()
{
    if (!m_spessore.modified)
        return;
    // The hinge list already reflects the typed thickness (it is refilled on every change).
    if (NessunaCernieraEseguibile())
        m_context.reporter.ShowError(_("Non eseguibile"));
    TransferDataFromWindow();
    RiempiCerniere();
    Ricalcola();
}

void CDatiSerramentoModel::OnLarghezzaAffiancataKillFocus()
{
    TransferDataFromWindow();
    if (!IsDoppia(m_serramento) || m_serramento.LarghezzaAnta != 0)
        return;
    m_larghezza.SetByProgram(IntToString(m_serramento.LarghezzaAntaAffiancata));
    m_larghezza.selectAll = true;
    // The hinge list is computed from the entry: it must see the width just put in, or
    // every hinge would be judged on a width of 0 until the next edit.
    TransferDataFromWindow();
    RiempiCerniere();
    Ricalcola();
}
