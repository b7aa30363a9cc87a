// A catalogue can never hang the program: a table the program reads must be a real table,
// and a query that runs past its bound fails as any other data-access error.

#include "catalogue/Catalogue.h"
#include "catalogue/PartsList.h"
#include "catalogue/ProfileChoices.h"
#include "update/PubblicaCatalogo.h"
#include "update/UpdateCore.h"

#include "support/CatalogueFixture.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/wxsqlite3.h>

namespace
{

// Rows without end: each one makes the next.
std::string EndlessKitBase()
{
    return "CREATE VIEW KM4_KIT_BASE AS WITH RECURSIVE r(ID, SORMONTO, COMPLANARE, MAN_LOGICA, MAN_TRADIZIONALE, "
           "FULCRO_ORIZZONTALE, FULCRO_VERTICALE, L_MIN, L_MAX, H_MIN, H_MAX) AS (SELECT 1, 'T', 'T', 'T', 'T', "
           "'T', 'T', 0, 99999, 0, 99999 UNION ALL SELECT ID + 1, 'T', 'T', 'T', 'T', 'T', 'T', 0, 99999, 0, 99999 "
           "FROM r) SELECT * FROM r";
}

const char kEndlessCount[] = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT count(*) FROM r";

struct Fault
{
    const char* what;
    std::vector<std::string> statements;
    const char* message; // what follows the data-access prefix
};

std::vector<Fault> Faults()
{
    return {
        {"kit table a view without end",
         {"DROP TABLE KM4_KIT_BASE", EndlessKitBase()},
         "KM4_KIT_BASE non e' una tabella"},
        {"a plain view",
         {"DROP TABLE KM4_MARTELLINE", "CREATE VIEW KM4_MARTELLINE AS SELECT ID FROM T_ARTICLES"},
         "KM4_MARTELLINE non e' una tabella"},
        {"a view under another case of the name",
         {"DROP TABLE T_PROFILES",
          "CREATE VIEW t_profiles AS SELECT 1 AS ID, '' AS DESCRIPTION, 1 AS PROFILE_PRODUCER_ID, 'N' AS "
          "PR_ELIMINATO, 'S' AS CAT"},
         "T_PROFILES non e' una tabella"},
        {"a table missing", {"DROP TABLE KM4_CREMONESI"}, "manca la tabella KM4_CREMONESI"},
        {"a column missing",
         {"ALTER TABLE KM4_CREMONESI DROP COLUMN ORDINAMENTO"},
         "nella tabella KM4_CREMONESI manca la colonna ORDINAMENTO"},
    };
}

void Build(const wxString& path, const Fault& fault)
{
    BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')"});
    wxSQLite3Database db;
    db.Open(path, wxString());
    for (const std::string& sql : fault.statements)
        db.ExecuteUpdate(wxString::FromUTF8(sql));
    db.Close();
}

} // namespace

TEST(CatalogueBound, EveryCheckRefusesATableThatIsNoTableWithTheSameReason)
{
    CTempDir dir;
    CTempDir published;
    const wxString path = dir.File(wxS("c.km4data"));
    for (const Fault& fault : Faults())
    {
        SCOPED_TRACE(fault.what);
        Build(path, fault);
        const wxString reason = kDataAccessPrefix + wxString::FromUTF8(fault.message);

        // At start.
        wxSQLite3Database db;
        wxString version;
        CRecordingReporter start;
        EXPECT_FALSE(OpenCatalogue(db, path, version, start));
        CloseCatalogue(db);
        EXPECT_EQ(std::vector<wxString>{reason}, start.Errors());

        // By an update, and by publishing, with the same words.
        EXPECT_EQ(reason, MotivoCatalogoRifiutato(path));
        CRecordingReporter publish;
        CatalogoPubblicato pubblicato;
        EXPECT_FALSE(PubblicaCatalogo(path, published.Path(), pubblicato, publish));
        EXPECT_EQ(std::vector<wxString>{wxS("Il catalogo non puo' essere pubblicato: ") + reason}, publish.Errors());
        wxArrayString written;
        wxDir::GetAllFiles(published.Path(), &written);
        EXPECT_TRUE(written.empty());
    }
}

TEST(CatalogueBound, AQueryWithoutEndIsStoppedAsADataAccessError)
{
    CTempDir dir;
    const wxString path = dir.File(wxS("c.km4data"));
    // One article the endless kits point at: past the first kit row no row ever matches.
    BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')",
                          "INSERT INTO T_PROFILE_PRODUCERS VALUES (1, 'Alfa', 'S')",
                          "INSERT INTO T_ARTICLES VALUES (1, 'K1', 1, 'T', 'T', 'T', 'T', 'T')",
                          "INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (1, 1, 'kit')"});
    wxSQLite3Database db;
    wxString version;
    CRecordingReporter reporter;
    ASSERT_TRUE(OpenCatalogue(db, path, version, reporter));

    // Any statement on the catalogue's connection.
    EXPECT_THROW(db.ExecuteScalar(wxString::FromUTF8(kEndlessCount)), wxSQLite3Exception);

    // The file changed under the running program: its kit table became a view without end.
    // The recompute reports the stop and goes on with the rest of the list.
    db.ExecuteUpdate(wxS("DROP TABLE KM4_KIT_BASE"));
    db.ExecuteUpdate(wxString::FromUTF8(EndlessKitBase()));
    CSerramento entry;
    entry.LarghezzaAnta = 700;
    entry.AltezzaAnta = 1200;
    entry.TipoCerniera = 1;
    reporter.Clear();
    const PartsListContext context{db, 1, false, reporter};
    std::vector<CArticolo> lines;
    AggiungiRighe(context, SqlKitBase(entry, 1, 1), lines, wxString());
    ASSERT_EQ(1u, reporter.Errors().size());
    EXPECT_TRUE(reporter.Errors()[0].StartsWith(kDataAccessPrefix)) << reporter.Errors()[0];
    EXPECT_TRUE(reporter.Errors()[0].Contains(wxS("interrupted"))) << reporter.Errors()[0];

    // A list whose rows never end stops too, keeping what it read.
    db.ExecuteUpdate(wxS("DROP TABLE T_PROFILE_PRODUCERS"));
    db.ExecuteUpdate(wxS("CREATE VIEW T_PROFILE_PRODUCERS AS WITH RECURSIVE r(ID, NAME, CAT) AS (SELECT 1, 'A', "
                         "'S' UNION ALL SELECT ID + 1, 'A', 'S' FROM r) SELECT * FROM r"));
    reporter.Clear();
    const std::vector<ProfileChoiceItem> extruders = ListEstrusori(db, reporter);
    EXPECT_EQ(1u, reporter.Errors().size());
    EXPECT_FALSE(extruders.empty());

    // The connection still answers afterwards.
    EXPECT_EQ(1, db.ExecuteScalar(wxS("SELECT count(*) FROM DATI_SERVIZIO")));
    CloseCatalogue(db);
}
