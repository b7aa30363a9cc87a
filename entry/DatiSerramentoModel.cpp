#include "entry/DatiSerramentoModel.h"

#include "base/NumberFormat.h"
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"

#include <wx/intl.h>

#include <climits>
#include <cmath>

namespace {

// A stored 0 is shown as an empty field, so the field keeps whatever it holds.
void PutIfNotZero(CTextModel& field, int value)
{
    if (value != 0)
        field.SetByProgram(IntToString(value));
}

int ReadNumber(const CTextModel& field)
{
    return field.value.empty() ? 0 : LeadingInt(field.value);
}

// The total of a line for the whole entry; clamped rather than overflowing on absurd input.
int Totale(int lineQuantity, int entryQuantity)
{
    const long long total = static_cast<long long>(lineQuantity) * entryQuantity;
    if (total > INT_MAX)
        return INT_MAX;
    if (total < INT_MIN)
        return INT_MIN;
    return static_cast<int>(total);
}

} // namespace

CDatiSerramentoModel::CDatiSerramentoModel(const EntryContext& context) : m_context(context)
{
    m_checkAltezza350.label = _("Altezza cremonese inferiore a 350 mm");
    m_checkAltezza300.label = _("Altezza cremonese 300 mm");
    m_checkAltezza300.shown = m_context.isFrench;
    m_checkKit6.label = _("Kit 6 punti di chiusura");
    m_checkKit8.label = _("Kit 8 punti di chiusura");
}

CTextModel& CDatiSerramentoModel::Text(TextField field)
{
    switch (field)
    {
    case TextField::Nome: return m_nome;
    case TextField::Quantita: return m_quantita;
    case TextField::LarghezzaAffiancata: return m_larghezzaAffiancata;
    case TextField::Larghezza: return m_larghezza;
    case TextField::Altezza: return m_altezza;
    case TextField::Spessore: return m_spessore;
    case TextField::Rostri: return m_rostri;
    }
    return m_nome;
}

void CDatiSerramentoModel::Apri(const CSerramento& entry)
{
    m_serramento = entry;
    TransferDataToWindow();
    UpdateUI();
}

bool CDatiSerramentoModel::TransferDataToWindow()
{
    m_inTrasferimento = true;

    PutIfNotZero(m_quantita, m_serramento.Quantita);
    PutIfNotZero(m_larghezzaAffiancata, m_serramento.LarghezzaAntaAffiancata);
    PutIfNotZero(m_larghezza, m_serramento.LarghezzaAnta);
    PutIfNotZero(m_altezza, m_serramento.AltezzaAnta);
    PutIfNotZero(m_spessore, m_serramento.SpessoreVetro);
    PutIfNotZero(m_rostri, m_serramento.NRostriAntiEffrazione);

    m_tipologia.SetSelection(m_serramento.Tipologia);
    m_manovra.SetSelection(m_serramento.Manovra);
    m_fulcro.SetSelection(m_serramento.Fulcro);
    m_apertura.SetSelection(m_serramento.Apertura);
    m_confezionamento.SetSelection(m_serramento.Confezionamento);
    m_tipoComando.SetSelection(m_serramento.TipoComando);

    RiempiCerniere();
    if (m_serramento.TipoCerniera != TipoCernieraNessuna)
        m_cerniere.SelectKey(m_serramento.TipoCerniera);

    RiempiFinitureCerniera();
    if (m_serramento.FinituraCernieraID > 0)
        m_finitureCerniera.SelectKey(m_serramento.FinituraCernieraID);

    RiempiComandi();
    if (m_serramento.CodiceComandoID > 0 || m_serramento.CodiceComandoID == ComandoNessuno)
        m_codiciComando.SelectKey(m_serramento.CodiceComandoID);

    RiempiFinitureComando();
    if (m_serramento.FinituraComandoID > 0)
        m_finitureComando.SelectKey(m_serramento.FinituraComandoID);

    AggiornaEtichettaAltezza();
    m_chiusuraAffiancata.SetSelection(m_serramento.ChiusuraAntaAffiancata);

    RiempiFerrogliere(m_context.profilo);
    if (m_serramento.FerrogliereID > 0)
        m_ferrogliere.SelectKey(m_serramento.FerrogliereID);

    RiempiPaletti();
    int paletto = m_serramento.PalettoID;
    if (paletto < 0 && !m_context.NonSpecificato())
        paletto = PalettoPredefinito(m_context.profilo);
    if (paletto > 0)
        m_paletti.SelectKey(paletto);

    // The stored list is shown as it is; opening an entry never asks the catalogue for it.
    MostraArticoli();
    AggiornaImmagine();

    // What the validators carry: the name and the four check boxes.
    m_nome.SetByProgram(m_serramento.Nome);
    m_checkAltezza350.value = m_serramento.AltCremMartInf350;
    m_checkAltezza300.value = m_serramento.AltCremonese300;
    m_checkKit6.value = m_serramento.Kit6PuntiChiusura;
    m_checkKit8.value = m_serramento.Kit8PuntiChiusura;

    m_inTrasferimento = false;
    return true;
}

bool CDatiSerramentoModel::TransferDataFromWindow()
{
    m_serramento.Nome = m_nome.value;
    m_serramento.AltCremMartInf350 = m_checkAltezza350.value;
    m_serramento.AltCremonese300 = m_checkAltezza300.value;
    m_serramento.Kit6PuntiChiusura = m_checkKit6.value;
    m_serramento.Kit8PuntiChiusura = m_checkKit8.value;

    m_serramento.Quantita = ReadNumber(m_quantita);
    m_serramento.LarghezzaAntaAffiancata = ReadNumber(m_larghezzaAffiancata);
    m_serramento.LarghezzaAnta = ReadNumber(m_larghezza);
    m_serramento.AltezzaAnta = ReadNumber(m_altezza);
    m_serramento.SpessoreVetro = ReadNumber(m_spessore);
    m_serramento.NRostriAntiEffrazione = ReadNumber(m_rostri);

    m_serramento.Tipologia = m_tipologia.selection;
    m_serramento.Manovra = m_manovra.selection;
    m_serramento.Fulcro = m_fulcro.selection;
    m_serramento.Apertura = m_apertura.selection;
    m_serramento.Confezionamento = m_confezionamento.selection;
    m_serramento.TipoComando = m_tipoComando.selection;
    m_serramento.ChiusuraAntaAffiancata = m_chiusuraAffiancata.selection;

    m_serramento.TipoCerniera = m_cerniere.SelectedKey(TipoCernieraNessuna);
    m_serramento.FinituraCernieraID = m_finitureCerniera.SelectedKey(NessunaScelta);
    m_serramento.CodiceComandoID = m_codiciComando.SelectedKey(NessunaScelta);
    m_serramento.FinituraComandoID = m_finitureComando.SelectedKey(NessunaScelta);
    m_serramento.FerrogliereID = m_ferrogliere.SelectedKey(NessunaScelta);
    m_serramento.PalettoID = m_paletti.SelectedKey(NessunaScelta);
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
    m_checkAltezza350.label = IsMartellina(m_serramento) ? _("Altezza martellina inferiore a 350 mm")
                                                         : _("Altezza cremonese inferiore a 350 mm");
}

wxString CDatiSerramentoModel::TestoPesoVetro() const
{
    const int larghezza = ReadNumber(m_larghezza);
    const int altezza = ReadNumber(m_altezza);
    const int spessore = ReadNumber(m_spessore);
    // A pane needs both sides beyond what the frame takes and some thickness.
    wxString peso = wxS("-");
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
