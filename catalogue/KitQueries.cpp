/*
 * Builds the parts queries for a window entry, turning its settings into SQL conditions. SqlKit
 * writes the common head: the joins, the language, and the article's hand and packaging. The other
 * kit functions add their own conditions to it, and since SqlKit ends inside an open WHERE with a
 * trailing space, each addition starts with AND and ends with a space. SqlArticolo stands apart
 * and looks up one article by id.
 */
#include "catalogue/PartsList.h"

#include "job/SerramentoFacts.h"

namespace
{

// "AND T.L_MIN <= W AND T.L_MAX >= W ": inclusive at both ends.
CCatalogueSql SizeCondition(const char* table, const char* minColumn, const char* maxColumn, int value)
{
    // For KM4_BRACCI, L_MIN, L_MAX and 800 this gives "AND KM4_BRACCI.L_MIN <= 800 AND
    // KM4_BRACCI.L_MAX >= 800 ". The value goes in twice and so is bound twice. Where the ranges
    // of two rows share an end, a size on it matches both.
    CCatalogueSql sql("AND ");
    sql << table << "." << minColumn << " <= " << value << " AND " << table << "." << maxColumn << " >= " << value
        << " ";
    return sql;
}

CCatalogueSql WidthCondition(const char* table, const CSerramento& entry)
{
    return SizeCondition(table, "L_MIN", "L_MAX", entry.LarghezzaAnta);
}

CCatalogueSql HeightCondition(const char* table, const CSerramento& entry)
{
    return SizeCondition(table, "H_MIN", "H_MAX", entry.AltezzaAnta);
}

CCatalogueSql SequenceCondition(const char* table, const CSerramento& entry)
{
    CCatalogueSql sql("AND ");
    sql << table << (IsManovraLogica(entry) ? ".MAN_LOGICA = 'T' " : ".MAN_TRADIZIONALE = 'T' ");
    return sql;
}

// Any hinge type outside 1..6 asks for no particular load.
CCatalogueSql LoadCondition(const char* table, int tipoCerniera)
{
    const char* column = nullptr;
    switch (tipoCerniera)
    {
    case TipoCernieraSormonto110:
        column = "PORTATA_110";
        break;
    case TipoCernieraSormonto140:
        column = "PORTATA_140";
        break;
    case TipoCernieraSormonto170:
        column = "PORTATA_170";
        break;
    case TipoCernieraComplanare70:
        column = "PORTATA_70";
        break;
    case TipoCernieraComplanare70Dente:
        column = "PORTATA_70_CON_DENTE";
        break;
    case TipoCernieraComplanare70Battuta10:
        column = "PORTATA_70_BATTUTA_10";
        break;
    default:
        // An empty query adds nothing when appended, so parts of every load stay in the answer.
        return CCatalogueSql();
    }
    CCatalogueSql sql("AND ");
    sql << table << "." << column << " = 'T' ";
    return sql;
}

} // namespace

CCatalogueSql SqlKit(const CSerramento& entry, int languageId, const char* table, const char* finishColumn,
                     bool oppositeSide)
{
    // The three columns every kit query gives, in this order; a finish column, when named, comes
    // fourth. An empty finishColumn means none, and it must not be null since its first character
    // is read.
    CCatalogueSql sql("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION");
    if (*finishColumn)
        sql << ", " << finishColumn;
    sql << " ";
    // Inner joins: an article without a description in the asked language drops out of the answer.
    sql << "FROM (" << table << " INNER JOIN T_ARTICLES ON " << table
        << ".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
           "T_ARTICLE_SHORT_DESCS.ARTICLE_ID ";
    sql << "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = " << languageId << " AND T_ARTICLES.ENABLED = 'T' ";
    // The side sash opens the other way, so its handed parts are those of the other hand.
    const bool right = IsAperturaDestra(entry) != oppositeSide;
    // With oppositeSide a right-hand entry gives true != true, hence false, and takes the SINISTRO
    // parts; without it the entry's own hand stands.
    sql << (right ? "AND T_ARTICLES.DESTRO = 'T' " : "AND T_ARTICLES.SINISTRO = 'T' ");
    sql << (IsConfezionamentoStandard(entry) ? "AND T_ARTICLES.CONF_STANDARD = 'T' "
                                             : "AND T_ARTICLES.CONF_INDUSTRIALE = 'T' ");
    return sql;
}

CCatalogueSql SqlKitBase(const CSerramento& entry, int hingeTypeCode, int languageId)
{
    const char* table = "KM4_KIT_BASE";
    CCatalogueSql sql = SqlKit(entry, languageId, table, "", false);
    // Decided by the code passed in, not by the entry's own TipoCerniera.
    sql << (IsCernieraComplanare(hingeTypeCode) ? "AND KM4_KIT_BASE.COMPLANARE = 'T' "
                                                : "AND KM4_KIT_BASE.SORMONTO = 'T' ");
    sql << SequenceCondition(table, entry);
    sql << (IsFulcroOrizzontale(entry) ? "AND KM4_KIT_BASE.FULCRO_ORIZZONTALE = 'T' "
                                       : "AND KM4_KIT_BASE.FULCRO_VERTICALE = 'T' ");
    sql << WidthCondition(table, entry);
    sql << HeightCondition(table, entry);
    return sql;
}

CCatalogueSql SqlBracci(const CSerramento& entry, int languageId)
{
    const char* table = "KM4_BRACCI";
    CCatalogueSql sql = SqlKit(entry, languageId, table, "", false);
    sql << SequenceCondition(table, entry) << WidthCondition(table, entry) << HeightCondition(table, entry);
    return sql;
}

CCatalogueSql SqlBracciPalettoNasello(const CSerramento& entry, int languageId)
{
    const char* table = "KM4_BRACCI_PALETTO_NASELLO";
    CCatalogueSql sql = SqlKit(entry, languageId, table, "", false);
    sql << SequenceCondition(table, entry) << WidthCondition(table, entry) << HeightCondition(table, entry);
    return sql;
}

CCatalogueSql SqlCerniere(const CSerramento& entry, int languageId)
{
    const char* table = "KM4_CERNIERE";
    CCatalogueSql sql = SqlKit(entry, languageId, table, "KM4_CERNIERE.FINITURA", false);
    // No size condition: beyond what SqlKit asks, hinges are chosen by load alone.
    sql << LoadCondition(table, entry.TipoCerniera);
    return sql;
}

CCatalogueSql SqlAntaAffiancata(const CSerramento& entry, int languageId)
{
    const char* table = "KM4_ANTA_AFFIANCATA";
    CCatalogueSql sql = SqlKit(entry, languageId, table, "KM4_ANTA_AFFIANCATA.FINITURA", true);
    // Only the height is checked here; LarghezzaAnta plays no part in this choice.
    sql << LoadCondition(table, entry.TipoCerniera) << HeightCondition(table, entry);
    return sql;
}

CCatalogueSql SqlArticolo(int articleId, int languageId)
{
    // The same three columns as SqlKit, but with no test of ENABLED, hand or packaging, so a
    // described article is found by its id whatever those say.
    CCatalogueSql sql("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
                      "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ");
    sql << "ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
        << "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = " << languageId << " AND T_ARTICLES.ID = " << articleId;
    return sql;
}
