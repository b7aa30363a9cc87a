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
    CArticolo line;
    line.Codice = Text(m_places.Of(m_rows, wxS("CODE_COMPLETE")));
    line.DescrCorta = Text(m_places.Of(m_rows, wxS("DESCRIPTION")));
    line.NPezzi = m_rows.GetInt(m_places.Of(m_rows, wxS("NUM_PIECES")));
    line.Finitura = finish;
    line.Quantita = quantity;
    return line;
}

bool CArticleRows::TakesFinish()
{
    return Text(m_places.Of(m_rows, wxS("FINITURA"))) == "T";
}

void AggiungiRighe(const PartsListContext& ctx, const CCatalogueSql& sql, std::vector<CArticolo>& list,
                   const wxString& finish)
{
    try
    {
        CArticleQuery query(ctx.db, sql);
        wxSQLite3ResultSet& rows = query.rows;
        CArticleRows& articles = query.articles;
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
    CArticleQuery query(ctx.db, SqlArticolo(articleId, ctx.languageId));
    const CTesto finishText(finish);
    while (query.rows.NextRow())
        list.push_back(query.articles.Article(finishText, quantity));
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
            CArticleQuery query(ctx.db, SqlArticolo(articleId, ctx.languageId));
            while (query.rows.NextRow())
            {
                CArticolo article = query.articles.Article(CTesto(), 0);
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
