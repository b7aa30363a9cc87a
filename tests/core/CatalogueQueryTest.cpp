// Inside one read of the catalogue a query is prepared once per shape and run again with its
// numbers bound: each run must still answer for its own numbers, and be bounded on its own.

#include "catalogue/CatalogueQuery.h"
#include "catalogue/ReadTransaction.h"

#include "support/CatalogueFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

struct ShapeCase
{
    const char* sql;
    bool shaped;
    const char* shape;
    std::vector<long long> values;
};

// Every value of a column of the query's rows, joined by commas.
wxString Column(wxSQLite3ResultSet rows, const char* column)
{
    wxString values;
    while (rows.NextRow())
        values += (values.empty() ? wxS("") : wxS(",")) + rows.GetAsString(wxString::FromUTF8(column));
    return values;
}

class CatalogueQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildCatalogue(dir.File(wxS("c.km4data")),
                       {"INSERT INTO T_FINISHINGS (ID, CODE) VALUES (1, 'ARG'), (2, 'BIA'), (3, 'BRO')"});
        OpenCatalogueFile(db, dir.File(wxS("c.km4data")));
    }
    void TearDown() override { db.Close(); }

    CTempDir dir;
    wxSQLite3Database db;
};

} // namespace

TEST(SqlShape, TakesOutTheNumbersThatStandAlone)
{
    for (const ShapeCase& c : {
             ShapeCase{
                 "SELECT * FROM T WHERE ID = 12 AND N <= 3", true, "SELECT * FROM T WHERE ID = ? AND N <= ?", {12, 3}},
             ShapeCase{"SELECT * FROM T WHERE C = 'piano 4' AND \"COL 5\" = 5",
                       true,
                       "SELECT * FROM T WHERE C = 'piano 4' AND \"COL 5\" = ?",
                       {5}},
             ShapeCase{"select PORTATA_110, T2.X from T2 where ID IN (4,5)",
                       true,
                       "select PORTATA_110, T2.X from T2 where ID IN (?,?)",
                       {4, 5}},
             ShapeCase{"SELECT A FROM T WHERE ID = 7 ORDER BY 1", true, "SELECT A FROM T WHERE ID = ? ORDER BY 1", {7}},
             ShapeCase{"SELECT A FROM T WHERE X = 1.5", false, "", {}},
             ShapeCase{"SELECT A FROM T WHERE X = 1e3", false, "", {}},
             ShapeCase{"SELECT A FROM T -- 5", false, "", {}},
             ShapeCase{"SELECT A FROM T /* 5 */", false, "", {}},
             ShapeCase{"SELECT A FROM T WHERE C = 'open", false, "", {}},
             ShapeCase{"SELECT A FROM T WHERE ID = 1234567890123456789", false, "", {}},
             ShapeCase{"PRAGMA table_xinfo('T')", false, "", {}},
         })
    {
        std::string shape;
        std::vector<long long> values;
        ASSERT_EQ(c.shaped, SqlShape(c.sql, shape, values)) << c.sql;
        if (!c.shaped)
            continue;
        EXPECT_EQ(c.shape, shape) << c.sql;
        EXPECT_EQ(c.values, values) << c.sql;
    }
}

// The same shape run one after the other inside a read answers with each run's own rows, also
// after a run left unread half way.
TEST_F(CatalogueQueryTest, EachRunOfAShapeAnswersForItsOwnNumbers)
{
    const CReadTransaction read(db);
    EXPECT_EQ(wxS("ARG,BIA"),
              Column(CatalogueQuery(db, wxS("SELECT CODE FROM T_FINISHINGS WHERE ID <= 2 ORDER BY 1")), "CODE"));
    {
        wxSQLite3ResultSet half = CatalogueQuery(db, wxS("SELECT CODE FROM T_FINISHINGS WHERE ID <= 3 ORDER BY 1"));
        ASSERT_TRUE(half.NextRow());
    }
    EXPECT_EQ(wxS("BRO"), Column(CatalogueQuery(db, wxS("SELECT CODE FROM T_FINISHINGS WHERE ID >= 3")), "CODE"));
    EXPECT_EQ(wxS("ARG"),
              Column(CatalogueQuery(db, wxS("SELECT CODE FROM T_FINISHINGS WHERE ID <= 1 ORDER BY 1")), "CODE"));
    EXPECT_EQ(wxS(""),
              Column(CatalogueQuery(db, wxS("SELECT CODE FROM T_FINISHINGS WHERE ID <= 0 ORDER BY 1")), "CODE"));
    // A number where SQLite takes no bound value (a type's size): run as written.
    const wxString sized = wxS("SELECT CAST(ID AS DECIMAL(10,2)) AS C FROM T_FINISHINGS WHERE ID = 3");
    EXPECT_EQ(Column(db.ExecuteQuery(sized), "C"), Column(CatalogueQuery(db, sized), "C"));
    EXPECT_EQ(wxS("3"), Column(CatalogueQuery(db, sized), "C"));
}

// A statement run again counts its steps from its own start: many short runs of one shape in a
// long read never add up to the bound that stops a query without end.
TEST_F(CatalogueQueryTest, TheStepBoundCountsEachRunAlone)
{
    const CReadTransaction read(db);
    for (int i = 0; i < 12; ++i)
    {
        const wxString sql = wxString::Format(wxS("SELECT count(*) AS N FROM (WITH RECURSIVE r(n) AS (SELECT 1 UNION "
                                                  "ALL SELECT n + 1 FROM r WHERE n < %d) SELECT n FROM r)"),
                                              300000 + i);
        wxString count;
        EXPECT_NO_THROW(count = Column(CatalogueQuery(db, sql), "N")) << "run " << i;
        EXPECT_EQ(wxString::Format(wxS("%d"), 300000 + i), count);
    }
}
