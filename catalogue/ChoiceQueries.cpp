/*
 * Builds the SQL behind the choice lists and runs none of it. Functions returning CCatalogueSql
 * keep their numbers apart, so a read can bind them without parsing the text; those returning
 * wxString write any numbers into the text, and a read has to find the shape by parsing. Pieces
 * are joined as they stand, so each must carry its own spaces.
 */
#include "catalogue/ChoiceQueries.h"

#include "base/NumberFormat.h"
#include "catalogue/ArticleIds.h"
#include "job/SerramentoFacts.h"

wxString SqlDatiServizio()
{
    return wxS("SELECT * FROM DATI_SERVIZIO WHERE ID = 1");
}

wxString SqlEstrusori()
{
    return wxS("SELECT * FROM T_PROFILE_PRODUCERS WHERE ID <> 1 AND CAT = 'S' ORDER BY NAME");
}

wxString SqlProfili(int estrusore)
{
    return wxS("SELECT * FROM T_PROFILES WHERE PROFILE_PRODUCER_ID = ") + IntToString(estrusore) +
           wxS(" AND PR_ELIMINATO = 'N' AND CAT = 'S' ORDER BY DESCRIPTION");
}

CCatalogueSql SqlProfiloHaArticolo(int profilo, int articolo)
{
    CCatalogueSql sql("select * from t_profiles_to_articles where article_id = ");
    // The article goes in first, against the order of the parameters: profile 5 and article 12
    // give "article_id = 12 and profile_id = 5", bound as 12, 5.
    sql << articolo << " and profile_id = " << profilo;
    return sql;
}

CCatalogueSql SqlFiniture(int articolo)
{
    CCatalogueSql sql("SELECT T_FINISHINGS.ID, T_FINISHINGS.CODE ");
    sql << "FROM t_finishings_to_articles INNER JOIN T_FINISHINGS ON "
           "t_finishings_to_articles.finishing_id = T_FINISHINGS.ID "
        << "WHERE t_finishings_to_articles.article_id = " << articolo << " ORDER BY T_FINISHINGS.CODE";
    return sql;
}

CCatalogueSql SqlComandi(int tipoComando, int manovra, int apertura)
{
    CCatalogueSql sql("SELECT T_ARTICLES.ID, T_ARTICLES.CODE_COMPLETE ");
    const char* chiusura = "";
    if (tipoComando == TipoComandoMartellina)
    {
        // For lever handles the side condition extends the join; the database's order stands.
        sql << "FROM T_ARTICLES INNER JOIN KM4_MARTELLINE ON T_ARTICLES.ID = KM4_MARTELLINE.ID ";
    }
    else
    {
        sql << "FROM T_ARTICLES INNER JOIN KM4_CREMONESI ON T_ARTICLES.ID = KM4_CREMONESI.ID ";
        sql << (manovra == ManovraLogica ? "WHERE KM4_CREMONESI.MAN_LOGICA = 'T' "
                                         : "WHERE KM4_CREMONESI.MAN_TRADIZIONALE = 'T' ");
        // Held back until the side condition is in, because ORDER BY must end the statement.
        chiusura = "ORDER BY KM4_CREMONESI.ORDINAMENTO";
    }
    sql << (apertura == AperturaDestra ? "AND T_ARTICLES.DESTRO = 'T' " : "AND T_ARTICLES.SINISTRO = 'T' ");
    sql << chiusura;
    return sql;
}

CCatalogueSql SqlPaletti()
{
    CCatalogueSql sql("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.ID FROM T_ARTICLES WHERE T_ARTICLES.ID BETWEEN ");
    sql << PalettoPrimo << " AND " << PalettoUltimo << " ORDER BY T_ARTICLES.ID";
    return sql;
}

namespace
{

wxString ElencoIds(const std::vector<int>& ids)
{
    // Ids 3 and 8 give "(3,8)"; no ids give "()", which SQLite accepts and which matches no row.
    wxString elenco = wxS("(");
    for (size_t i = 0; i < ids.size(); ++i)
        elenco += (i > 0 ? wxS(",") : wxS("")) + IntToString(ids[i]);
    return elenco + wxS(")");
}

} // namespace

wxString SqlCodiciArticoli(const std::vector<int>& ids)
{
    // Rows come in no set order and a repeated id adds no row, so match them by ID, not by
    // position.
    return wxS("SELECT ID, CODE_COMPLETE AS CODE FROM T_ARTICLES WHERE ID IN ") + ElencoIds(ids);
}

wxString SqlCodiciFiniture(const std::vector<int>& ids)
{
    return wxS("SELECT ID, CODE FROM T_FINISHINGS WHERE ID IN ") + ElencoIds(ids);
}
