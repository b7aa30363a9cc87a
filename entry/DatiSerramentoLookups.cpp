// The choices of the window entry, filled from the catalogue and limited by the job's
// profile system.

#include "entry/DatiSerramentoModel.h"

#include "app/NumberFormat.h"
#include "app/Reporter.h"
#include "catalogue/Catalogue.h"
#include "entry/HingeTypes.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

namespace {

// The articles whose profile link narrows the hinge types to one, in the order they are tried.
struct SingleHingeProfile
{
    int article;
    int hingeType;
};
const SingleHingeProfile kSingleHingeProfiles[] = {{1719, 4}, {1899, 6}, {1720, 5}};

// The side sash espagnolettes: their texts are fixed, the catalogue only decides which appear.
struct Ferrogliera
{
    int article;
    const wxChar* text;
};
const Ferrogliera kFerrogliere[] = {{1768, wxS("2525W")}, {1796, wxS("2525.1W")}, {1769, wxS("2527.5W")}};

const int kPaletti[] = {1760, 1761, 1762, 1763, 1764, 1765};

// The two hands of the same handle: a change of opening side keeps the handle chosen.
int StessoComandoAltroLato(int id)
{
    switch (id)
    {
    case 1117: return 1118;
    case 1118: return 1117;
    case 1119: return 1120;
    case 1120: return 1119;
    default: return id;
    }
}

} // namespace

bool CDatiSerramentoModel::ProfiloHaArticolo(int profilo, int articolo)
{
    try
    {
        wxSQLite3ResultSet rows = m_context.db.ExecuteQuery(
            wxS("select * from t_profiles_to_articles where article_id = ") + IntToString(articolo) +
            wxS(" and profile_id = ") + IntToString(profilo));
        return rows.NextRow();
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
        wxSQLite3ResultSet rows = m_context.db.ExecuteQuery(
            wxS("SELECT T_FINISHINGS.ID, T_FINISHINGS.CODE ") +
            wxString(wxS("FROM t_finishings_to_articles INNER JOIN T_FINISHINGS ON "
                         "t_finishings_to_articles.finishing_id = T_FINISHINGS.ID ")) +
            wxS("WHERE t_finishings_to_articles.article_id = ") + IntToString(articolo) +
            wxS(" ORDER BY T_FINISHINGS.CODE"));
        while (rows.NextRow())
            choice.Append(rows.GetString(wxS("CODE")), ClientDataFiniture(rows.GetInt(wxS("ID"))));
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

    for (int tipo = 1; tipo <= 3; ++tipo)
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
    wxString sql = wxS("SELECT T_ARTICLES.ID, T_ARTICLES.CODE_COMPLETE ");
    wxString chiusura;
    if (m_serramento.TipoComando == 1)
    {
        // For lever handles the side condition extends the join; the database's order stands.
        sql += wxS("FROM T_ARTICLES INNER JOIN KM4_MARTELLINE ON T_ARTICLES.ID = KM4_MARTELLINE.ID ");
    }
    else
    {
        sql += wxS("FROM T_ARTICLES INNER JOIN KM4_CREMONESI ON T_ARTICLES.ID = KM4_CREMONESI.ID ");
        sql += m_serramento.Manovra == 1 ? wxS("WHERE KM4_CREMONESI.MAN_LOGICA = 'T' ")
                                         : wxS("WHERE KM4_CREMONESI.MAN_TRADIZIONALE = 'T' ");
        chiusura = wxS("ORDER BY KM4_CREMONESI.ORDINAMENTO");
    }
    sql += m_serramento.Apertura == 1 ? wxS("AND T_ARTICLES.DESTRO = 'T' ") : wxS("AND T_ARTICLES.SINISTRO = 'T' ");
    sql += chiusura;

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
        wxSQLite3ResultSet rows = m_context.db.ExecuteQuery(sql);
        while (rows.NextRow())
            m_codiciComando.Append(rows.GetString(wxS("CODE_COMPLETE")),
                                   ClientDataCodiciComando(rows.GetInt(wxS("ID"))));
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(m_context.reporter, e);
    }

    if (m_serramento.TipoComando == 1)
        m_codiciComando.Append(_("Nessuna"), ClientDataCodiciComando(ComandoNessuno));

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
        wxSQLite3ResultSet rows = m_context.db.ExecuteQuery(
            wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.ID FROM T_ARTICLES WHERE T_ARTICLES.ID BETWEEN 1760 "
                "AND 1765 ORDER BY T_ARTICLES.ID"));
        while (rows.NextRow())
            m_paletti.Append(rows.GetString(wxS("CODE_COMPLETE")), ClientDataPaletti(rows.GetInt(wxS("ID"))));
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
