/*
 * Opens the catalogue database and decides whether the program can work with it, showing the user
 * the reason when it cannot. OpenCatalogue opens the file and passes it to CheckCatalogue, which
 * tests the version text, then the structure, then whether the reading queries compile, and stops
 * at the first failure. The table list is the shared source of names for StructureFault and
 * CountRows. Those two and IntegrityCheck let database exceptions through to their caller, while
 * OpenCatalogue and CheckCatalogue turn them into a message and false.
 */
#include "catalogue/Catalogue.h"

#include "base/AppInfo.h"
#include "base/Reporter.h"
#include "catalogue/ChoiceQueries.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/wxsqlite3.h>

#include <set>

wxString DataAccessMessage(const wxSQLite3Exception& e)
{
    return _("Si e' verificato un errore di accesso ai dati: ") + e.GetMessage();
}

// For faults found by the checks here rather than thrown by SQLite, so that both reach the user
// with the same opening words.
wxString DataAccessMessage(const wxString& fault)
{
    return _("Si e' verificato un errore di accesso ai dati: ") + fault;
}

void ReportDataAccessError(IReporter& reporter, const wxSQLite3Exception& e)
{
    reporter.ShowError(DataAccessMessage(e));
}

// The tables and columns a catalogue must have. The columns are one string that StructureFault
// splits at commas and blanks, and letter case does not matter there. The list is built on the
// first call and lives until the program ends, so references to it stay valid.
const std::vector<CatalogueTable>& CatalogueTables()
{
    static const std::vector<CatalogueTable> tables = {
        {"DATI_SERVIZIO", "ID, testo"},
        {"T_ARTICLES", "ID, CODE_COMPLETE, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE"},
        {"T_ARTICLE_SHORT_DESCS", "ARTICLE_ID, LANGUAGE_ID, DESCRIPTION"},
        {"T_FINISHINGS", "ID, CODE"},
        {"t_finishings_to_articles", "finishing_id, article_id"},
        {"t_profiles_to_articles", "article_id, profile_id"},
        {"T_PROFILE_PRODUCERS", "ID, NAME, CAT"},
        {"T_PROFILES", "ID, DESCRIPTION, PROFILE_PRODUCER_ID, PR_ELIMINATO, CAT"},
        {"KM4_KIT_BASE", "ID, SORMONTO, COMPLANARE, MAN_LOGICA, MAN_TRADIZIONALE, FULCRO_ORIZZONTALE, "
                         "FULCRO_VERTICALE, L_MIN, L_MAX, H_MIN, H_MAX"},
        {"KM4_BRACCI", "ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX"},
        {"KM4_BRACCI_PALETTO_NASELLO", "ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX"},
        {"KM4_CERNIERE", "ID, FINITURA, PORTATA_110, PORTATA_140, PORTATA_170, PORTATA_70, "
                         "PORTATA_70_CON_DENTE, PORTATA_70_BATTUTA_10"},
        {"KM4_ANTA_AFFIANCATA", "ID, FINITURA, PORTATA_110, PORTATA_140, PORTATA_170, PORTATA_70, "
                                "PORTATA_70_CON_DENTE, PORTATA_70_BATTUTA_10, H_MIN, H_MAX"},
        {"KM4_CREMONESI", "ID, MAN_LOGICA, MAN_TRADIZIONALE, ORDINAMENTO"},
        {"KM4_MARTELLINE", "ID"},
    };
    return tables;
}

// A table name cannot be a bound parameter in SQL, so it is written into the text.
int CountRows(wxSQLite3Database& db, const CatalogueTable& table)
{
    // The name comes from the list above, never from outside.
    return db.ExecuteScalar(wxString::Format(wxS("SELECT COUNT(*) FROM %s"), table.name));
}

// Returns the first fault found as a translated text, or an empty string when every listed table
// and column is there.
wxString StructureFault(wxSQLite3Database& db)
{
    for (const CatalogueTable& table : CatalogueTables())
    {
        // The names come from the list above, never from outside. A view or a virtual table
        // has no pages of its own (rootpage 0): its rows are whatever its definition makes,
        // without end if it is built so.
        const wxString name = wxString::FromUTF8(table.name);
        // SQLite ignores case in table names, and NOCASE makes this look-up do the same, so a
        // catalogue that spells a name in other capitals still passes.
        wxSQLite3ResultSet entry = db.ExecuteQuery(wxS("SELECT type, rootpage FROM sqlite_master WHERE name = '") +
                                                   name + wxS("' COLLATE NOCASE"));
        if (!entry.NextRow())
            return wxString::Format(_("manca la tabella %s"), name);
        if (entry.GetAsString(0) != wxS("table") || entry.GetInt(1) <= 0)
            return wxString::Format(_("%s non e' una tabella"), name);
        // Releases the statement before the next query on the same connection.
        entry.Finalize();

        // Names are kept in lower case and looked up in lower case, as SQLite ignores case in
        // column names. table_xinfo also lists generated and hidden columns, which table_info
        // leaves out.
        std::set<wxString> present;
        // Columns computed from the row count too: reading them is bounded like any query.
        wxSQLite3ResultSet columns = db.ExecuteQuery(wxS("PRAGMA table_xinfo('") + name + wxS("')"));
        while (columns.NextRow())
            present.insert(columns.GetAsString(wxS("name")).Lower());
        columns.Finalize();
        // STRTOK mode treats comma and blank as separators and drops empty tokens, so "ID, testo"
        // gives ID and testo.
        wxStringTokenizer wanted(wxString::FromUTF8(table.columns), wxS(", "), wxTOKEN_STRTOK);
        while (wanted.HasMoreTokens())
        {
            const wxString column = wanted.GetNextToken();
            if (present.count(column.Lower()) == 0)
                return wxString::Format(_("nella tabella %s manca la colonna %s"), name, column);
        }
    }
    return wxString();
}

// SQLite answers with the single row "ok", or with one row for each problem; only the first row is
// returned, and an empty string if there is none.
wxString IntegrityCheck(wxSQLite3Database& db)
{
    wxSQLite3ResultSet rows = db.ExecuteQuery(wxS("PRAGMA integrity_check"));
    const wxString result = rows.NextRow() ? rows.GetAsString(0) : wxString();
    rows.Finalize();
    return result;
}

// serviceText is filled before the checks, so the caller has the catalogue's version text even
// when the result is false.
bool CheckCatalogue(wxSQLite3Database& db, wxString& serviceText, IReporter& reporter)
{
    try
    {
        wxSQLite3ResultSet rows = db.ExecuteQuery(SqlDatiServizio());
        // With several rows the last one wins; with none, serviceText keeps what the caller passed
        // in.
        while (rows.NextRow())
            serviceText = rows.GetAsString(wxS("testo"));
        rows.Finalize();

        // Compared as text, which orders digits of equal length correctly: "20240101" comes before
        // "20991231". An equal version passes.
        if (serviceText.compare(GetDataVersion()) < 0)
        {
            reporter.ShowError(_("Impossibile proseguire, la struttura degli archivi non e' aggiornata. "
                                 "Per risolvere il problema e' possibile reinstallare il programma."));
            return false;
        }

        // Comes after the version test, so an outdated catalogue gets the advice to reinstall
        // rather than a message about a missing table or column.
        const wxString fault = StructureFault(db);
        if (!fault.empty())
        {
            reporter.ShowError(DataAccessMessage(fault));
            return false;
        }
        // A catalogue that lacks a table or column would otherwise fail later, query by query;
        // preparing each reading query once makes it fail here, before any window opens.
        for (const wxString& sql : CatalogueQueries())
        {
            // Preparing resolves the names in the query without reading a row; a failure throws
            // and ends in the catch below.
            wxSQLite3Statement statement = db.PrepareStatement(sql);
            statement.Finalize();
        }
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(reporter, e);
        return false;
    }
}

// A failed check does not close the database here; that is left to the caller, through
// CloseCatalogue.
bool OpenCatalogue(wxSQLite3Database& db, const wxString& path, wxString& serviceText, IReporter& reporter)
{
    try
    {
        OpenCatalogueFile(db, path);
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(reporter, e);
        return false;
    }
    return CheckCatalogue(db, serviceText, reporter);
}

void CloseCatalogue(wxSQLite3Database& db)
{
    // The test allows the call after an opening that failed, when there is nothing to close.
    if (db.IsOpen())
        db.Close();
    // Shuts the SQLite library down for the whole process, so it must follow the close, and no
    // other connection may still be open.
    wxSQLite3Database::ShutdownSQLite();
}
