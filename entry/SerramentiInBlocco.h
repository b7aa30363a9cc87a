#pragma once

// Many windows at once: a window list appended to an order, and one change made to many of
// its windows. Every window goes through the window entry model exactly as one typed into the
// dialog and confirmed with OK: opened as the dialog opens it, its interlocks applied, its
// choices checked against the look-ups of the order's profile, its parts list computed and
// the confirmation's checks run. Each is one operation on the order, whole or not at all.

#include "entry/EntryContext.h"
#include "job/Commessa.h"
#include "job/ElencoSerramenti.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

// A window the dialog's OK would not store, and the dialog's own words for why.
struct SerramentoRifiutato
{
    size_t numero = 0; // the list's row, or the entry's position in the order from 1
    wxString nome;
    wxString motivo;
};

// Makes the entry what the dialog's OK would store, parts list included. Returns why OK would
// refuse it (a choice the look-ups do not offer counts as nothing selected), or the empty
// text when it passes; a refused entry is left as it was. The context's reporter hears only
// the catalogue's errors.
wxString ConfermaSerramento(const EntryContext& context, CSerramento& serramento);

// Asked when some windows are refused, with how many passed: true goes on with those, false
// leaves the order exactly as it was.
using DecidiRifiutati = std::function<bool(size_t accettati, const std::vector<SerramentoRifiutato>& rifiutati)>;

struct EsitoImportazione
{
    size_t primo = 0;    // the position of the first entry added
    size_t aggiunti = 0; // entries added to the order
    std::vector<SerramentoRifiutato> rifiutati;
};

// Appends the list's windows to the order, after its entries, under its profile (the
// context's). With refused rows, `decidi` says whether the others go in; the order is marked
// modified once when anything went in.
EsitoImportazione ImportaSerramenti(CCommessa& commessa, const std::vector<RigaElenco>& righe,
                                    const EntryContext& context, const DecidiRifiutati& decidi);

// One field and the text of its new value, read as a cell of the window list reads.
struct CampoImpostato
{
    const SerramentoField* campo = nullptr;
    wxString valore;
};

struct EsitoModifica
{
    std::vector<size_t> modificati; // positions of the entries that changed, ascending
    std::vector<SerramentoRifiutato> rifiutati;
};

// Sets the fields of the entries at `posizioni` (from 0; positions past the end are skipped)
// and confirms each as the dialog would. Refused entries stay exactly as they were; with some,
// `decidi` says whether the others change. The order is marked modified once when any entry
// changed.
EsitoModifica ModificaSerramenti(CCommessa& commessa, std::vector<size_t> posizioni,
                                 const std::vector<CampoImpostato>& campi, const EntryContext& context,
                                 const DecidiRifiutati& decidi);
