#pragma once

// Every window entry of an order recomputed against the catalogue as it is now: after a
// catalogue update, and by "km4 recompute". Computed first and applied apart, so that the
// user can be told which entries would lose their parts list before anything changes.

#include "entry/DatiSerramentoModel.h"
#include "entry/EntryContext.h"
#include "job/Commessa.h"

#include <wx/string.h>

#include <vector>

// One entry as the catalogue now computes it.
struct SerramentoRicalcolato
{
    CSerramento serramento; // with its new parts list
    RecomputeResult esito = RecomputeResult::Incomplete;
    wxString motivo;            // the rules' refusal, for Refused
    bool perdeDistinta = false; // it had a parts list and would have none
};

struct RicalcoloCommessa
{
    // One per entry of the order, in its order.
    std::vector<SerramentoRicalcolato> serramenti;
    // The catalogue's errors met on the way: with any, some list may be cut short.
    std::vector<wxString> errori;

    // "2 Cucina" (position from 1, then the name) for every entry that would lose its list.
    std::vector<wxString> SenzaDistinta() const;
};

// Recomputes every entry of `commessa` against the catalogue of `context` (whose profile
// system should be the order's); the order is not touched, and the catalogue's errors are
// gathered rather than shown.
RicalcoloCommessa RicalcolaCommessa(const CCommessa& commessa, const EntryContext& context);

// Puts the recomputed entries into the order, except those that would lose their list unless
// `ancheSenzaDistinta`. True, with the order marked modified, when an entry changed.
bool ApplicaRicalcolo(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, bool ancheSenzaDistinta);
