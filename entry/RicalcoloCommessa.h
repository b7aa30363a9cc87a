#pragma once

// Every window entry of an order recomputed against the catalogue as it is now: after a
// catalogue update, and by "km4 recompute". Computed first and applied apart, so that the
// user can be told which entries would lose their parts list before anything changes.

#include "entry/DatiSerramentoModel.h"
#include "entry/EntryContext.h"
#include "job/Commessa.h"

#include <wx/string.h>

#include <functional>
#include <vector>

// One entry as the catalogue now computes it.
struct SerramentoRicalcolato
{
    size_t indice = 0;      // its place in the order
    CSerramento serramento; // with its new parts list
    RecomputeResult esito = RecomputeResult::Incomplete;
    wxString motivo;            // the rules' refusal, for Refused
    bool perdeDistinta = false; // it had a parts list and would have none
    wxString rifiuto;           // what the confirmation says against the entry as stored, or empty
    size_t righeDiverse = 0;    // lines of the stored list that the new one has not, or has more
};

struct RicalcoloCommessa
{
    // One per entry recomputed, in the order's order.
    std::vector<SerramentoRicalcolato> serramenti;
    // The catalogue's errors met on the way: with any, some list may be cut short.
    std::vector<wxString> errori;

    // "2 Cucina" (position from 1, then the name) for every entry that would lose its list.
    std::vector<wxString> SenzaDistinta() const;
};

// Recomputes the entries `indici` of `commessa` (all of them when empty) against the catalogue
// of `context` (whose profile system should be the order's); the order is not touched, and the
// catalogue's errors are gathered rather than shown. `avanzamento`, when given, hears of each
// entry done and may stop the work by answering false.
RicalcoloCommessa RicalcolaCommessa(const CCommessa& commessa, const EntryContext& context,
                                    const std::vector<size_t>& indici = {},
                                    const std::function<bool(size_t fatti, size_t totale)>& avanzamento = {});

// How many lines two parts lists do not share, compared line by line (a line moved counts as
// different); the descriptions, which follow the language, are not compared.
size_t RigheDiverse(const std::vector<CArticolo>& prima, const std::vector<CArticolo>& dopo);

// Puts the recomputed entries into the order, except those that would lose their list unless
// `ancheSenzaDistinta`. True, with the order marked modified, when an entry changed.
bool ApplicaRicalcolo(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, bool ancheSenzaDistinta);
