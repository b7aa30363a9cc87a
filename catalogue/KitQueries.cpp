#include "catalogue/PartsList.h"

#include "base/NumberFormat.h"
#include "job/SerramentoFacts.h"

namespace
{

// "AND T.L_MIN <= W AND T.L_MAX >= W ": inclusive at both ends.
wxString SizeCondition(const wxString& table, const wxChar* minColumn, const wxChar* maxColumn, int value)
{
    const wxString v = IntToString(value);
    return wxS("AND ") + table + wxS(".") + minColumn + wxS(" <= ") + v + wxS(" AND ") + table + wxS(".") + maxColumn +
           wxS(" >= ") + v + wxS(" ");
}

wxString WidthCondition(const wxString& table, const CSerramento& entry)
{
    return SizeCondition(table, wxS("L_MIN"), wxS("L_MAX"), entry.LarghezzaAnta);
}

wxString HeightCondition(const wxString& table, const CSerramento& entry)
{
    return SizeCondition(table, wxS("H_MIN"), wxS("H_MAX"), entry.AltezzaAnta);
}

wxString SequenceCondition(const wxString& table, const CSerramento& entry)
{
    return IsManovraLogica(entry) ? wxS("AND ") + table + wxS(".MAN_LOGICA = 'T' ")
                                  : wxS("AND ") + table + wxS(".MAN_TRADIZIONALE = 'T' ");
}

// Any hinge type outside 1..6 asks for no particular load.
wxString LoadCondition(const wxString& table, int tipoCerniera)
{
    const wxChar* column = nullptr;
    switch (tipoCerniera)
    {
    case TipoCernieraSormonto110:
        column = wxS("PORTATA_110");
        break;
    case TipoCernieraSormonto140:
        column = wxS("PORTATA_140");
        break;
    case TipoCernieraSormonto170:
        column = wxS("PORTATA_170");
        break;
    case TipoCernieraComplanare70:
        column = wxS("PORTATA_70");
        break;
    case TipoCernieraComplanare70Dente:
        column = wxS("PORTATA_70_CON_DENTE");
        break;
    case TipoCernieraComplanare70Battuta10:
        column = wxS("PORTATA_70_BATTUTA_10");
        break;
    default:
        return wxString();
    }
    return wxS("AND ") + table + wxS(".") + column + wxS(" = 'T' ");
}

} // namespace

wxString SqlKit(const CSerramento& entry, int languageId, const wxString& table, const wxString& finishColumn,
                bool oppositeSide)
{
    wxString sql = wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION");
    if (!finishColumn.empty())
        sql += wxS(", ") + finishColumn;
    sql += wxS(" ");
    sql += wxS("FROM (") + table + wxS(" INNER JOIN T_ARTICLES ON ") + table +
           wxS(".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
               "T_ARTICLE_SHORT_DESCS.ARTICLE_ID ");
    sql += wxS("WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = ") + IntToString(languageId) +
           wxS(" AND T_ARTICLES.ENABLED = 'T' ");
    // The side sash opens the other way, so its handed parts are those of the other hand.
    const bool right = IsAperturaDestra(entry) != oppositeSide;
    sql += right ? wxS("AND T_ARTICLES.DESTRO = 'T' ") : wxS("AND T_ARTICLES.SINISTRO = 'T' ");
    sql += IsConfezionamentoStandard(entry) ? wxS("AND T_ARTICLES.CONF_STANDARD = 'T' ")
                                            : wxS("AND T_ARTICLES.CONF_INDUSTRIALE = 'T' ");
    return sql;
}

wxString SqlKitBase(const CSerramento& entry, int hingeTypeCode, int languageId)
{
    const wxString table = wxS("KM4_KIT_BASE");
    wxString sql = SqlKit(entry, languageId, table, wxString(), false);
    sql += IsCernieraComplanare(hingeTypeCode) ? wxS("AND KM4_KIT_BASE.COMPLANARE = 'T' ")
                                               : wxS("AND KM4_KIT_BASE.SORMONTO = 'T' ");
    sql += SequenceCondition(table, entry);
    sql += IsFulcroOrizzontale(entry) ? wxS("AND KM4_KIT_BASE.FULCRO_ORIZZONTALE = 'T' ")
                                      : wxS("AND KM4_KIT_BASE.FULCRO_VERTICALE = 'T' ");
    sql += WidthCondition(table, entry);
    sql += HeightCondition(table, entry);
    return sql;
}

wxString SqlBracci(const CSerramento& entry, int languageId)
{
    const wxString table = wxS("KM4_BRACCI");
    return SqlKit(entry, languageId, table, wxString(), false) + SequenceCondition(table, entry) +
           WidthCondition(table, entry) + HeightCondition(table, entry);
}

wxString SqlBracciPalettoNasello(const CSerramento& entry, int languageId)
{
    const wxString table = wxS("KM4_BRACCI_PALETTO_NASELLO");
    return SqlKit(entry, languageId, table, wxString(), false) + SequenceCondition(table, entry) +
           WidthCondition(table, entry) + HeightCondition(table, entry);
}

wxString SqlCerniere(const CSerramento& entry, int languageId)
{
    const wxString table = wxS("KM4_CERNIERE");
    return SqlKit(entry, languageId, table, wxS("KM4_CERNIERE.FINITURA"), false) +
           LoadCondition(table, entry.TipoCerniera);
}

wxString SqlAntaAffiancata(const CSerramento& entry, int languageId)
{
    const wxString table = wxS("KM4_ANTA_AFFIANCATA");
    return SqlKit(entry, languageId, table, wxS("KM4_ANTA_AFFIANCATA.FINITURA"), true) +
           LoadCondition(table, entry.TipoCerniera) + HeightCondition(table, entry);
}

wxString SqlArticolo(int articleId, int languageId)
{
    return wxString(wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
                        "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ")) +
           wxS("ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID ") +
           wxS("WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = ") + IntToString(languageId) + wxS(" AND T_ARTICLES.ID = ") +
           IntToString(articleId);
}
