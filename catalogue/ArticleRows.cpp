#include "catalogue/PartsList.h"

#include "catalogue/ArticleRow.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "job/JobFileLimits.h"

void AggiungiRighe(const PartsListContext& ctx, const wxString& sql, std::vector<CArticolo>& list,
                   const wxString& finish)
{
    try
    {
        wxSQLite3ResultSet rows = CatalogueQuery(ctx.db, sql);
        // A catalogue that answers with more rows than a parts list may hold is read no
        // further: the recompute refuses the list anyway.
        while (list.size() <= static_cast<size_t>(kMaxArticoliPerSerramento) && rows.NextRow())
        {
            wxString lineFinish;
            // Queries without a finish column come with an empty finish, so the column is only
            // read when there is a finish to give.
            if (!finish.empty() && rows.GetAsString(wxS("FINITURA")) == wxS("T"))
                lineFinish = finish;
            list.push_back(ArticleFromRow(rows, lineFinish, 1));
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
    while (rows.NextRow())
        list.push_back(ArticleFromRow(rows, finish, quantity));
}

void SostituisciCodice(const PartsListContext& ctx, std::vector<CArticolo>& list, const wxString& code, int articleId)
{
    for (CArticolo& line : list)
    {
        if (line.Codice != code)
            continue;
        // One failing line must not keep the others from being replaced.
        try
        {
            wxSQLite3ResultSet rows = CatalogueQuery(ctx.db, SqlArticolo(articleId, ctx.languageId));
            while (rows.NextRow())
            {
                line.Codice = rows.GetAsString(wxS("CODE_COMPLETE"));
                line.DescrCorta = rows.GetAsString(wxS("DESCRIPTION"));
                line.NPezzi = rows.GetInt(wxS("NUM_PIECES"));
            }
        }
        catch (const wxSQLite3Exception& e)
        {
            ReportDataAccessError(ctx.reporter, e);
        }
    }
}
