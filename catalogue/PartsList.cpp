/*
 * Builds the parts list of one entry in a single vector that each step extends. The main sash
 * comes first; a double window then adds a blank line, a second heading and the side sash's parts.
 * Replacements by code come at the end.
 */
#include "catalogue/PartsList.h"

#include "base/TestiTradotti.h"
#include "catalogue/PartsListSteps.h"
#include "catalogue/ReadTransaction.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

namespace
{

// A line of text alone: the other strings stay empty and both numbers are 0.
CArticolo Header(const wxString& text)
{
    return CArticolo(wxString(), wxString(), text, 0, wxString(), 0);
}

} // namespace

std::vector<CArticolo> CalcolaArticoli(const PartsListContext& ctx, const CSerramento& entry,
                                       const PartsListSelections& selections)
{
    const CReadTransaction read(ctx.db);
    std::vector<CArticolo> list;
    list.push_back(Header(Tradotto(wxTRANSLATE("ANTA RIBALTA"))));
    AggiungiRighe(ctx, SqlKitBase(entry, selections.hingeTypeCode, ctx.languageId), list, wxString());
    AggiungiBracci(ctx, entry, list);
    AggiungiRighe(ctx, SqlCerniere(entry, ctx.languageId), list, selections.hingeFinish);
    AggiungiComando(ctx, entry, selections, list);
    AggiungiKitERostri(ctx, entry, list);
    AggiungiAste(ctx, entry, list);
    if (IsDoppia(entry))
    {
        list.push_back(Header(wxString()));
        list.push_back(Header(Tradotto(wxTRANSLATE("ANTA AFFIANCATA"))));
        AggiungiRighe(ctx, SqlAntaAffiancata(entry, ctx.languageId), list, selections.hingeFinish);
        AggiungiAccessoriAffiancata(ctx, entry, list);
    }
    // Must follow the appends, as it rewrites lines by the code they already carry.
    SostituisciKitBase(ctx, entry, list);
    return list;
}
