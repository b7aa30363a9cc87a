/*
 * Checks the lists of extruders and profiles that ListEstrusori and ListProfili read from a
 * catalogue database. A test passes SQL to Open, which builds a catalogue file in a temporary
 * folder and opens it, then compares the returned items with the expected labels and values, order
 * included. Both functions get the same recording reporter, so a test can also tell a quiet result
 * from one that came with a data access error.
 */
#include "catalogue/ProfileChoices.h"

#include "support/CatalogueFixture.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/wxsqlite3.h>

// Found by the test's failure messages, next to the item's own type.
static std::ostream& operator<<(std::ostream& os, const ProfileChoiceItem& item)
{
    return os << item.label.utf8_string() << "=" << item.value;
}

namespace
{

class ProfileChoicesTest : public testing::Test
{
protected:
    // Without the schema the statements must create whatever tables or views the test needs, which
    // lets a test leave them out or put a view in their place.
    void Open(std::initializer_list<const char*> statements, bool withSchema = true)
    {
        const wxString path = dir.File(wxS("catalogue.km4data"));
        BuildCatalogue(path, statements, withSchema);
        db.Open(path, wxString());
    }
    ~ProfileChoicesTest() override
    {
        if (db.IsOpen())
            db.Close();
    }

    // The ASSERT leaves only this helper when the count is wrong, so errors[0] is not read from an
    // empty list while the calling test still goes on.
    void ExpectOneDataAccessError()
    {
        const std::vector<wxString> errors = reporter.Errors();
        ASSERT_EQ(1u, errors.size());
        EXPECT_TRUE(errors[0].StartsWith(kDataAccessPrefix)) << errors[0];
        // A message longer than the prefix carries some detail of the error after it.
        EXPECT_GT(errors[0].length(), kDataAccessPrefix.length());
    }

    // Declared before db, so the folder is destroyed after it; the destructor has closed the
    // database by then.
    CTempDir dir;
    wxSQLite3Database db;
    CRecordingReporter reporter;
};

} // namespace

TEST_F(ProfileChoicesTest, ExtrudersOfTheCatalogueByNameAfterNonSpecificato)
{
    // Id 1 would come first by name, yet it is left out, as is Beta with its 'N'. The other three
    // follow the fixed first item by name, not by id: 3, 5, 2.
    Open({
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (1, 'Aaa reserved', 'S')",
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (2, 'Zeta', 'S')",
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (3, 'Alfa', 'S')",
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (4, 'Beta', 'N')",
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (5, 'Mu', 'S')",
    });
    const std::vector<ProfileChoiceItem> expected = {
        {wxS("Non specificato"), -1000}, {wxS("Alfa"), 3}, {wxS("Mu"), 5}, {wxS("Zeta"), 2}};
    EXPECT_EQ(expected, ListEstrusori(db, reporter));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ProfileChoicesTest, ProfilesInProductionOfOneExtruderByDescription)
{
    // Each row from 12 on breaks one condition: 12 is withdrawn, 13 has 'N' in the last column, 14
    // belongs to extruder 3. Only 11 and 10 remain, in order of description.
    Open({
        "INSERT INTO T_PROFILE_PRODUCERS VALUES (2, 'Zeta', 'S')",
        "INSERT INTO T_PROFILES VALUES (10, 'Serie 70', 2, 'N', 'S')",
        "INSERT INTO T_PROFILES VALUES (11, 'Serie 60', 2, 'N', 'S')",
        "INSERT INTO T_PROFILES VALUES (12, 'Serie 50 ritirata', 2, 'S', 'S')",
        "INSERT INTO T_PROFILES VALUES (13, 'Serie 40 altro catalogo', 2, 'N', 'N')",
        "INSERT INTO T_PROFILES VALUES (14, 'Serie 80 altro estrusore', 3, 'N', 'S')",
        // Never offered in the header, whatever its data says.
        "INSERT INTO T_PROFILES VALUES (905, 'Serie 65', 2, 'N', 'S')",
    });
    const std::vector<ProfileChoiceItem> expected = {{wxS("Serie 60"), 11}, {wxS("Serie 70"), 10}};
    EXPECT_EQ(expected, ListProfili(db, 2, reporter));
    // The value of "Non specificato" can be passed on as it is: it gives an empty list and no
    // error message.
    EXPECT_TRUE(ListProfili(db, -1000, reporter).empty());
    EXPECT_TRUE(ListProfili(db, -1, reporter).empty());
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ProfileChoicesTest, MissingTablesAreReportedAndKeepNonSpecificato)
{
    Open({"CREATE TABLE unrelated (x)"}, false);

    const std::vector<ProfileChoiceItem> expected = {{wxS("Non specificato"), -1000}};
    EXPECT_EQ(expected, ListEstrusori(db, reporter));
    ExpectOneDataAccessError();

    // Forgets the first error, so that the next check counts only what ListProfili reports.
    reporter.Clear();
    EXPECT_TRUE(ListProfili(db, 2, reporter).empty());
    ExpectOneDataAccessError();
}

// A row that breaks while it is read (a malformed JSON value computed by a view) stands for
// a catalogue damaged half way through a list.
TEST_F(ProfileChoicesTest, ErrorHalfWayKeepsTheItemsReadBeforeIt)
{
    // The indexes let SQLite return rows in name order as it reads them; a separate sort could
    // meet the broken row before giving out the first one.
    Open(
        {
            "CREATE TABLE P (ID INTEGER, NAME TEXT, CAT TEXT)",
            "CREATE INDEX P_NAME ON P (NAME)",
            "INSERT INTO P VALUES (2, 'Alfa', 'S'), (3, 'Beta', 'S'), (4, 'Gamma', 'S'), (5, 'Delta', 'S')",
            "CREATE VIEW T_PROFILE_PRODUCERS AS "
            "SELECT ID, NAME, CAT, CASE WHEN ID = 5 THEN json('broken') END AS BROKEN FROM P",
            "CREATE TABLE R (ID INTEGER, DESCRIPTION TEXT, PROFILE_PRODUCER_ID INTEGER, PR_ELIMINATO TEXT, CAT TEXT)",
            "CREATE INDEX R_DESCRIPTION ON R (DESCRIPTION)",
            "INSERT INTO R VALUES (10, 'Serie 60', 2, 'N', 'S'), (11, 'Serie 70', 2, 'N', 'S'), "
            "(12, 'Serie 80', 2, 'N', 'S')",
            "CREATE VIEW T_PROFILES AS SELECT ID, DESCRIPTION, PROFILE_PRODUCER_ID, PR_ELIMINATO, CAT, "
            "CASE WHEN ID = 11 THEN json('broken') END AS BROKEN FROM R",
        },
        false);

    // By name, Delta (id 5) comes between Beta and Gamma. Reading stops there, so Gamma is missing
    // although its own row is sound.
    const std::vector<ProfileChoiceItem> extruders = {
        {wxS("Non specificato"), -1000}, {wxS("Alfa"), 2}, {wxS("Beta"), 3}};
    EXPECT_EQ(extruders, ListEstrusori(db, reporter));
    ExpectOneDataAccessError();

    reporter.Clear();
    // Row 11 breaks second, so only 10 is kept and 12 is not reached.
    const std::vector<ProfileChoiceItem> profiles = {{wxS("Serie 60"), 10}};
    EXPECT_EQ(profiles, ListProfili(db, 2, reporter));
    ExpectOneDataAccessError();
}
