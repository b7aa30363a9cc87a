#include "catalogue/PartsList.h"

#include "catalogue/ArticleRow.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "job/JobFileLimits.h"
#include "job/Utf8.h"

#include <cstring>
#include <string_view>

CTesto CArticleRows::Text(int column)
{
    int length = 0;
    const char* bytes = reinterpret_cast<const char*>(m_rows.GetBlob(column, length));
    // The result set reads a text up to its first nul, and gives nothing for bytes that are not
    // UTF-8.
    const std::string_view text(bytes ? bytes : "", bytes ? strnlen(bytes, static_cast<size_t>(length)) : 0);
    if (IsValidUtf8(text))
        return CTesto::FromUtf8(text);
    return CTesto(m_rows.GetAsString(column));
}

CArticolo CArticleRows::Article(const CTesto& finish, int quantity)
{
    if (m_code < 0)
    {
        m_code = m_rows.FindColumnIndex(wxS("CODE_COMPLETE"));
        m_description = m_rows.FindColumnIndex(wxS("DESCRIPTION"));
        m_pieces = m_rows.FindColumnIndex(wxS("NUM_PIECES"));
    }
    CArticolo line;
    line.Codice = Text(m_code);
    line.DescrCorta = Text(m_description);
    line.NPezzi = m_rows.GetInt(m_pieces);
    line.Finitura = finish;
    line.Quantita = quantity;
    return line;
}

bool CArticleRows::TakesFinish()
{
    if (m_finish < 0)
        m_finish = m_rows.FindColumnIndex(wxS("FINITURA"));
    return Text(m_finish) == "T";
}

void AggiungiRighe(const PartsListContext& ctx, const CCatalogueSql& sql, std::vector<CArticolo>& list,
                   const wxString& finish)
{
    try
    {
        wxSQLite3ResultSet rows = CatalogueQuery(ctx.db, sql);
        CArticleRows articles(rows);
        const CTesto finishText(finish);
        const CTesto none;
        // A catalogue that answers with more rows than a parts list may hold is read no
        // further: the recompute refuses the list anyway.
        while (list.size() <= static_cast<size_t>(kMaxArticoliPerSerramento) && rows.NextRow())
        {
            // Queries without a finish column come with an empty finish, so the column is only
            // read when there is a finish to give.
            const bool withFinish = !finish.empty() && articles.TakesFinish();
            list.push_back(articles.Article(withFinish ? finishText : none, 1));
        }
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(ctx.reporter, e);
    }
}

void AggiungiArticolo(const PartsListContext& ctx, std::vector<CArticolo>& list, int articleId, const wxString& finish,
                      int quantity)
{
    wxSQLite3ResultSet rows = CatalogueQuery(ctx.db, SqlArticolo(articleId, ctx.languageId));
    CArticleRows articles(rows);
    const CTesto finishText(finish);
    while (rows.NextRow())
        list.push_back(articles.Article(finishText, quantity));
}

void SostituisciCodice(const PartsListContext& ctx, std::vector<CArticolo>& list, const wxString& code, int articleId)
{
    const CTesto codice(code);
    for (CArticolo& line : list)
    {
        if (line.Codice != codice)
            continue;
        // One failing line must not keep the others from being replaced.
        try
        {
            wxSQLite3ResultSet rows = CatalogueQuery(ctx.db, SqlArticolo(articleId, ctx.languageId));
            CArticleRows articles(rows);
            while (rows.NextRow())
            {
                CArticolo article = articles.Article(CTesto(), 0);
                line.Codice = std::move(article.Codice);
                line.DescrCorta = std::move(article.DescrCorta);
                line.NPezzi = article.NPezzi;
            }
        }
        catch (const wxSQLite3Exception& e)
        {
            ReportDataAccessError(ctx.reporter, e);
        }
    }
}
