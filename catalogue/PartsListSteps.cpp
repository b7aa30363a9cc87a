/*
 * Adds the parts that depend on facts of the entry, and swaps base kits once the list is filled.
 * Articles named by id go through AggiungiArticolo, which throws on a database error, so the steps
 * that call it catch and report; AggiungiRighe and CalcolaAste report for themselves. A failed
 * lookup thus costs the rest of its own step, while the next step still runs.
 */
#include "catalogue/PartsListSteps.h"

#include "catalogue/ArticleIds.h"
#include "catalogue/Catalogue.h"
#include "entry/EntryLimits.h"
#include "job/SerramentoFacts.h"

#include <wx/wxsqlite3.h>

void AggiungiBracci(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    // A side sash held by bolt and keeper takes its own stay arms.
    if (IsDoppia(entry) && IsChiusuraPalettoNasello(entry))
        AggiungiRighe(ctx, SqlBracciPalettoNasello(entry, ctx.languageId), list, wxString());
    else
        AggiungiRighe(ctx, SqlBracci(entry, ctx.languageId), list, wxString());
}

void AggiungiComando(const PartsListContext& ctx, const CSerramento& entry, const PartsListSelections& selections,
                     std::vector<CArticolo>& list)
{
    // Nothing chosen and an explicit choice of no handle both end here, since neither key is an
    // article id.
    if (selections.handleCodeId == NessunaScelta || selections.handleCodeId == ComandoNessuno)
        return;
    // One try for both articles: if the handle's lookup fails, the AccessorioMartellina line is
    // skipped with it.
    try
    {
        AggiungiArticolo(ctx, list, selections.handleCodeId, selections.handleFinish, 1);
        if (IsMartellina(entry))
            AggiungiArticolo(ctx, list, AccessorioMartellina, wxString(), 1);
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(ctx.reporter, e);
    }
}

void AggiungiKitERostri(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    try
    {
        if (entry.Kit6PuntiChiusura)
            AggiungiArticolo(ctx, list, IsAperturaDestra(entry) ? Kit6PuntiDestro : Kit6PuntiSinistro, wxString(), 1);
        if (entry.Kit8PuntiChiusura)
            AggiungiArticolo(ctx, list, IsAperturaDestra(entry) ? Kit8PuntiDestro : Kit8PuntiSinistro, wxString(), 1);
        // The count becomes the quantity: 3 asks for one article with quantity 3, not for three
        // articles.
        if (entry.NRostriAntiEffrazione != 0)
            AggiungiArticolo(ctx, list, RostroAntiEffrazione, wxString(), entry.NRostriAntiEffrazione);
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(ctx.reporter, e);
    }
}

void AggiungiAste(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    const std::vector<CArticolo> rods =
        CalcolaAste(ctx, entry.LarghezzaAnta, entry.AltezzaAnta, entry.Kit6PuntiChiusura, entry.Kit8PuntiChiusura);
    // CalcolaAste returns what it had before an error, so a partial set of rods may be appended.
    list.insert(list.end(), rods.begin(), rods.end());
}

void AggiungiAccessoriAffiancata(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    try
    {
        // Either condition is enough, and both together still add one piece. A sash exactly at the
        // limit does not count as tall.
        if (entry.AltezzaAnta > kAltezzaAffiancataAlta || entry.Kit6PuntiChiusura)
            AggiungiArticolo(ctx, list, AccessorioAffiancataAlta, wxString(), 1);
        // Bolt and keeper hold with one bolt; without a keeper the side sash needs two.
        const int bolts = IsChiusuraDuePaletti(entry) ? 2 : 1;
        AggiungiArticolo(ctx, list, entry.PalettoID, wxString(), bolts);
        if (IsChiusuraPalettoNasello(entry))
            AggiungiArticolo(ctx, list, IsAperturaDestra(entry) ? NaselloDestro : NaselloSinistro, wxString(), 1);
        // Follows the bolt count, so a closure with two bolts takes two of these as well; a
        // negative id adds none.
        if (entry.FerrogliereID >= 0)
            AggiungiArticolo(ctx, list, entry.FerrogliereID, wxString(), bolts);
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(ctx.reporter, e);
    }
}

void SostituisciKitBase(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    // Comes before the hinge rules below, which look for exact codes: a line that has taken
    // another code here no longer matches there.
    if (ctx.isFrench && IsCremonese(entry) && entry.AltCremonese300)
    {
        SostituisciCodice(ctx, list, wxS("4700.L"), KitCremonese300Sinistro);
        SostituisciCodice(ctx, list, wxS("4700.R"), KitCremonese300Destro);
        SostituisciCodice(ctx, list, wxS("4700.2L"), KitCremonese300Sinistro);
        SostituisciCodice(ctx, list, wxS("4700.2R"), KitCremonese300Destro);
    }
    if (IsCernieraKitFulcro(entry))
    {
        // A vertical pivot touches the .L and .R codes, a horizontal one .2L and .2R; with
        // neither, the list stays as it is.
        if (IsFulcroVerticale(entry))
        {
            SostituisciCodice(ctx, list, wxS("4700.L"), KitFulcroVerticaleSinistro);
            SostituisciCodice(ctx, list, wxS("4700.R"), KitFulcroVerticaleDestro);
        }
        else if (IsFulcroOrizzontale(entry))
        {
            SostituisciCodice(ctx, list, wxS("4700.2L"), KitFulcroOrizzontaleSinistro);
            SostituisciCodice(ctx, list, wxS("4700.2R"), KitFulcroOrizzontaleDestro);
        }
    }
}
