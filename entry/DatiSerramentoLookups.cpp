// The choices of the window entry, filled from the catalogue and limited by the job's
// profile system.

#include "catalogue/CatalogueQuery.h"
#include "entry/DatiSerramentoModel.h"

#include "base/Reporter.h"
#include "base/TestiTradotti.h"
#include "catalogue/ArticleIds.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ChoiceQueries.h"
#include "entry/HingeTypes.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

namespace {

// The articles whose profile link narrows the hinge types to one, in the order they are tried.
struct SingleHingeProfile
{
    int article;
    int hingeType;
};
const SingleHingeProfile kSingleHingeProfiles[] = {{CernieraComplanare70, TipoCernieraComplanare70},
                                                   {CernieraComplanare70Battuta10, TipoCernieraComplanare70Battuta10},
                                                   {CernieraComplanare70Dente, TipoCernieraComplanare70Dente}};

// The side sash espagnolettes: their texts are fixed, the catalogue only decides which appear.
struct Ferrogliera
{
    int article;
    const wxChar* text;
};
const Ferrogliera kFerrogliere[] = {
    {Ferrogliera2525W, wxS("2525W")}, {Ferrogliera2525_1W, wxS("2525.1W")}, {Ferrogliera2527_5W, wxS("2527.5W")}};

// The two hands of the same handle: a change of opening side keeps the handle chosen.
int StessoComandoAltroLato(int id)
{
    switch (id)
    {
    case Cremonese4781Sinistra: return Cremonese4781Destra;
    case Cremonese4781Destra: return Cremonese4781Sinistra;
    case CremoneseChiave4783Sinistra: return CremoneseChiave4783Destra;
    case CremoneseChiave4783Destra: return CremoneseChiave4783Sinistra;
    default: return id;
    }
}

} // namespace

bool CDatiSerramentoModel::ProfiloHaArticolo(int profilo, int articolo)
{
    if (m_collegamenti)
        for (const CollegamentoProfilo& known : *m_collegamenti)
            if (known.profilo == profilo && known.articolo == articolo)
                return known.presente;
    try
    {
        const bool presente = !CatalogueLookup(m_context.db, SqlProfiloHaArticolo(profilo, articolo))->rows.empty();
        if (m_collegamenti)
            m_collegamenti->push_back({profilo, articolo, presente});
        return presente;
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(m_context.reporter, e);
        return false;
    }
}

void CDatiSerramentoModel::RiempiFiniture(CChoiceModel<ClientDataFiniture>& choice, int articolo)
{
    choice.Clear();
    try
    {
        const auto answer = CatalogueLookup(m_context.db, SqlFiniture(articolo));
        const int code = answer->Column(wxS("CODE"));
        const int id = answer->Column(wxS("ID"));
        for (const auto& row : answer->rows)
            choice.Append(row[code].text, ClientDataFiniture(row[id].number));
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(m_context.reporter, e);
    }
}

void CDatiSerramentoModel::RiempiCerniere()
{
    const int selezionata = m_cerniere.selection;
    m_righe.clear();
    m_cerniere.Clear();

    if (m_context.NonSpecificato())
    {
        for (int tipo = 1; tipo <= kHingeTypeCount; ++tipo)
            AggiungiCerniera(tipo);
        m_cerniere.SetSelection(selezionata);
        return;
    }

    for (const SingleHingeProfile& single : kSingleHingeProfiles)
    {
        if (ProfiloHaArticolo(m_context.profilo, single.article))
        {
            AggiungiCerniera(single.hingeType);
            m_cerniere.SetSelection(0);
            return;
        }
    }

    for (int tipo = TipoCernieraSormonto110; tipo <= TipoCernieraSormonto170; ++tipo)
        AggiungiCerniera(tipo);
    // The list always has the same items while the entry is open, so the index still fits.
    m_cerniere.SetSelection(selezionata);
}

void CDatiSerramentoModel::RiempiFinitureCerniera()
{
    RiempiFiniture(m_finitureCerniera,
                   ArticoloFinitureCerniera(m_serramento.TipoCerniera, m_serramento.Confezionamento));
}

void CDatiSerramentoModel::RiempiFinitureComando()
{
    RiempiFiniture(m_finitureComando, m_serramento.CodiceComandoID);
}

void CDatiSerramentoModel::RiempiComandi()
{
    // The hands swap only when the opening side changed since the list was filled: a refill
    // for a new operating sequence or handle type must keep the handle the user chose.
    int codice = m_codiciComando.SelectedKey(NessunaScelta);
    if (m_aperturaComandi != -1 && m_aperturaComandi != m_serramento.Apertura)
        codice = StessoComandoAltroLato(codice);
    m_aperturaComandi = m_serramento.Apertura;
    const int finitura = m_finitureComando.SelectedKey(NessunaScelta);

    m_codiciComando.Clear();
    m_finitureComando.Clear();

    try
    {
        const auto answer = CatalogueLookup(
            m_context.db, SqlComandi(m_serramento.TipoComando, m_serramento.Manovra, m_serramento.Apertura));
        const int code = answer->Column(wxS("CODE_COMPLETE"));
        const int id = answer->Column(wxS("ID"));
        for (const auto& row : answer->rows)
            m_codiciComando.Append(row[code].text, ClientDataCodiciComando(row[id].number));
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(m_context.reporter, e);
    }

    if (IsMartellina(m_serramento))
        m_codiciComando.Append(Tradotto(wxTRANSLATE("Nessuna")), ClientDataCodiciComando(ComandoNessuno));

    if (codice > 0 || codice == ComandoNessuno)
    {
        const bool trovato = m_codiciComando.SelectKey(codice);
        if (trovato)
            m_serramento.CodiceComandoID = codice;
        // Without the code found this lists the finishes of the entry's previous code; the
        // next transfer clears that code, and the confirmation asks for a new one.
        RiempiFinitureComando();
        if (finitura > 0 && trovato && m_finitureComando.SelectKey(finitura))
            m_serramento.FinituraComandoID = finitura;
    }
}

void CDatiSerramentoModel::RiempiFerrogliere(int profilo)
{
    m_ferrogliere.Clear();
    for (const Ferrogliera& f : kFerrogliere)
        if (ProfiloHaArticolo(profilo, f.article) || m_context.NonSpecificato())
            m_ferrogliere.Append(f.text, ClientDataFerrogliere(f.article));
}

void CDatiSerramentoModel::RiempiPaletti()
{
    m_paletti.Clear();
    try
    {
        // Every bolt is listed whatever the profile; the profile only picks the default one.
        const auto answer = CatalogueLookup(m_context.db, SqlPaletti());
        const int code = answer->Column(wxS("CODE_COMPLETE"));
        const int id = answer->Column(wxS("ID"));
        for (const auto& row : answer->rows)
            m_paletti.Append(row[code].text, ClientDataPaletti(row[id].number));
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(m_context.reporter, e);
    }
}

int CDatiSerramentoModel::PalettoPredefinito(int profilo)
{
    for (int paletto : kPaletti)
        if (ProfiloHaArticolo(profilo, paletto))
            return paletto;
    return NessunaScelta;
}
