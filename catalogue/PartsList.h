#pragma once

#include "catalogue/CatalogueSql.h"
#include "job/Commessa.h"

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;
class IReporter;

// Where the parts list is computed: the catalogue, the language of its texts, the French
// variants, and who hears about database errors.
struct PartsListContext
{
    wxSQLite3Database& db;
    int languageId = 1;
    bool isFrench = false;
    IReporter& reporter;
};

// What the recompute reads from the dialog's choices besides the entry itself.
struct PartsListSelections
{
    int hingeTypeCode = 0;       // type code of the selected hinge item; 0 when none is selected
    wxString hingeFinish;        // displayed text of the selected hinge finish, empty when none
    int handleCodeId = -1;       // key of the selected handle code item; -1 none, -100 "Nessuna"
    wxString handleFinish;       // displayed text of the selected handle finish, empty when none
};

// --- Kit queries: the exact SQL texts ---------------------------------------------------
CCatalogueSql SqlKit(const CSerramento& entry, int languageId, const char* table, const char* finishColumn,
                     bool oppositeSide);
CCatalogueSql SqlKitBase(const CSerramento& entry, int hingeTypeCode, int languageId);
CCatalogueSql SqlBracci(const CSerramento& entry, int languageId);
CCatalogueSql SqlBracciPalettoNasello(const CSerramento& entry, int languageId);
CCatalogueSql SqlCerniere(const CSerramento& entry, int languageId);
CCatalogueSql SqlAntaAffiancata(const CSerramento& entry, int languageId);
CCatalogueSql SqlArticolo(int articleId, int languageId);

// Appends one line per row of a kit query; reports a database error and keeps what it read.
void AggiungiRighe(const PartsListContext& ctx, const CCatalogueSql& sql, std::vector<CArticolo>& list,
                   const wxString& finish);
// Appends the article by id (one line per row). A database error is thrown to the caller.
void AggiungiArticolo(const PartsListContext& ctx, std::vector<CArticolo>& list, int articleId,
                      const wxString& finish, int quantity);
// Turns every line whose code is exactly `code` into the catalogue article `articleId`,
// keeping its long description, finish and quantity.
void SostituisciCodice(const PartsListContext& ctx, std::vector<CArticolo>& list, const wxString& code,
                       int articleId);

// --- Rods ------------------------------------------------------------------------------
std::vector<CArticolo> CalcolaAste(const PartsListContext& ctx, int width, int height, bool kit6, bool kit8);

// --- The whole list --------------------------------------------------------------------
// The parts list of an entry that passed the checks: header, base kits, stay arms, hinges,
// handle, kits and claws, rods, the side sash, then the code replacements.
std::vector<CArticolo> CalcolaArticoli(const PartsListContext& ctx, const CSerramento& entry,
                                       const PartsListSelections& selections);
