#include "catalogue/PartsListSteps.h"

#include "catalogue/ArticleIds.h"
#include "catalogue/Catalogue.h"

#include <wx/wxsqlite3.h>

namespace
{

// Above this height the side sash needs its extra article even without the 6-point kit.
constexpr int AltezzaAffiancataAlta = 1400;

bool IsRight(const CSerramento& entry)
{
    return entry.Apertura == 1;
}

} // namespace

void AggiungiBracci(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    // A side sash held by bolt and keeper takes its own stay arms.
    if (entry.Tipologia == 1 && entry.ChiusuraAntaAffiancata == 1)
        AggiungiRighe(ctx, SqlBracciPalettoNasello(entry, ctx.languageId), list, wxString());
    else
        AggiungiRighe(ctx, SqlBracci(entry, ctx.languageId), list, wxString());
}

void AggiungiComando(const PartsListContext& ctx, const CSerramento& entry, const PartsListSelections& selections,
                     std::vector<CArticolo>& list)
{
    if (selections.handleCodeId == NessunaScelta || selections.handleCodeId == ComandoNessuno)
        return;
    try
    {
        AggiungiArticolo(ctx, list, selections.handleCodeId, selections.handleFinish, 1);
        if (entry.TipoComando == 1)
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
            AggiungiArticolo(ctx, list, IsRight(entry) ? Kit6PuntiDestro : Kit6PuntiSinistro, wxString(), 1);
        if (entry.Kit8PuntiChiusura)
            AggiungiArticolo(ctx, list, IsRight(entry) ? Kit8PuntiDestro : Kit8PuntiSinistro, wxString(), 1);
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
    list.insert(list.end(), rods.begin(), rods.end());
}

void AggiungiAccessoriAffiancata(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list)
{
    try
    {
        if (entry.AltezzaAnta > AltezzaAffiancataAlta || entry.Kit6PuntiChiusura)
            AggiungiArticolo(ctx, list, AccessorioAffiancataAlta, wxString(), 1);
        // Bolt and keeper hold with one bolt; without a keeper the side sash needs two.
        const int bolts = entry.ChiusuraAntaAffiancata != 0 ? 1 : 2;
        AggiungiArticolo(ctx, list, entry.PalettoID, wxString(), bolts);
        if (entry.ChiusuraAntaAffiancata == 1)
            AggiungiArticolo(ctx, list, IsRight(entry) ? NaselloDestro : NaselloSinistro, wxString(), 1);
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
    if (ctx.isFrench && entry.TipoComando == 0 && entry.AltCremonese300)
    {
        SostituisciCodice(ctx, list, wxS("4700.L"), KitCremonese300Sinistro);
        SostituisciCodice(ctx, list, wxS("4700.R"), KitCremonese300Destro);
        SostituisciCodice(ctx, list, wxS("4700.2L"), KitCremonese300Sinistro);
        SostituisciCodice(ctx, list, wxS("4700.2R"), KitCremonese300Destro);
    }
    if (entry.TipoCerniera >= 3 && entry.TipoCerniera <= 6)
    {
        if (entry.Fulcro == 0)
        {
            SostituisciCodice(ctx, list, wxS("4700.L"), KitFulcroVerticaleSinistro);
            SostituisciCodice(ctx, list, wxS("4700.R"), KitFulcroVerticaleDestro);
        }
        else if (entry.Fulcro == 1)
        {
            SostituisciCodice(ctx, list, wxS("4700.2L"), KitFulcroOrizzontaleSinistro);
            SostituisciCodice(ctx, list, wxS("4700.2R"), KitFulcroOrizzontaleDestro);
        }
    }
}
