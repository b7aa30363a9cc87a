/*
 * Checks the SQL texts of the kit queries and what those queries find in a small test catalogue. A
 * test fills tables through CPartsListCatalogue, adjusts the window from Entry, has a function
 * build the query and lets AggiungiRighe run it and append the lines found. A kit article comes up
 * when its rows in T_ARTICLES, in the kit table and in the descriptions of the asked language
 * share one id. AggiungiArticolo and SostituisciCodice are tested on articles picked by id.
 * Database errors of AggiungiRighe and SostituisciCodice are expected in the catalogue's reporter,
 * while AggiungiArticolo throws them.
 */
#include "catalogue/PartsList.h"

#include "PartsListFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A right-hand Logica window, standard packaging, horizontal pivot, 110 kg hinge.
CSerramento Entry()
{
    // The size lies inside the range of 360 to 1700 by 700 to 2700 that kit rows below use, so a
    // test that changes another field still gets its hits.
    CSerramento e;
    e.LarghezzaAnta = 800;
    e.AltezzaAnta = 1200;
    e.SpessoreVetro = 24;
    e.Manovra = 1;
    e.Fulcro = 1;
    e.Apertura = 1;
    e.Confezionamento = 0;
    e.TipoCerniera = 1;
    return e;
}

// A macro rather than a constant, because adjacent string literals are joined while compiling:
// HEAD followed by ", KM4_X.FINITURA FROM" makes one literal.
#define HEAD "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION"

// build receives a fresh Entry(); the query by article id has no use for a window and ignores it.
struct SqlCase
{
    const char* what;
    std::function<wxString(const CSerramento&)> build;
    const char* expected;
};

// The codes a kit query finds, in the order it finds them.
std::vector<wxString> Codes(CPartsListCatalogue& cat, const CCatalogueSql& sql, int language = 1)
{
    std::vector<CArticolo> list;
    // No finish text is passed, as just the codes are wanted. The query was already built for a
    // language, and the callers pass the same one for the context.
    AggiungiRighe(cat.Context(language), sql, list, wxString());
    std::vector<wxString> codes;
    for (const CArticolo& a : list)
        codes.push_back(a.Codice);
    return codes;
}

// The tables hold flags as the texts T and F; the quotes are included so that the result can go
// straight into an INSERT.
std::string Flag(bool on)
{
    return on ? "'T'" : "'F'";
}

// Every article of a kit table exists once per hand and packaging, its code ending in the
// hand (R, L) and the packaging (S, I); it has an Italian and a German text.
void HandedArticles(CPartsListCatalogue& cat, int& id, const std::string& code,
                    const std::function<void(int id)>& addRow)
{
    // Makes four articles in the order RS, RI, LS, LI with consecutive ids. id is a reference and
    // moves on by four, so the next call does not reuse one.
    for (const char* hand : {"R", "L"})
        for (const char* packaging : {"S", "I"})
        {
            cat.Article(id, code + hand + packaging, hand, packaging);
            cat.Description(id, 3, code + hand + packaging + " de");
            // addRow gets the id just given to the article, because the kit queries join the two
            // tables on it; the step to the next id must come after that.
            addRow(id++);
        }
}

// Name parts of the load columns in table order. The n-th name here must belong to the n-th flag
// that Loads writes, since the INSERTs that use it name no columns.
const char* const kLoadColumns[] = {"110", "140", "170", "70", "70_CON_DENTE", "70_BATTUTA_10"};

// A load flag list with only the n-th of the six columns set.
std::string Loads(int n)
{
    // The list starts with a comma, ready to follow the FINITURA value: Loads(1) gives , 'F', 'T',
    // 'F', 'F', 'F', 'F'.
    std::string flags;
    for (int i = 0; i < 6; ++i)
        flags += ", " + Flag(i == n);
    return flags;
}

} // namespace

TEST(KitQueries, SqlTextsAreExact)
{
    // One text per query shape; how the conditions vary is checked by results below.
    const SqlCase cases[] = {
        {"base kit", [](const CSerramento& e) { return SqlKitBase(e, 1, 1); },
         HEAD " FROM (KM4_KIT_BASE INNER JOIN T_ARTICLES ON KM4_KIT_BASE.ID = T_ARTICLES.ID) INNER JOIN "
              "T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID WHERE "
              "T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 AND T_ARTICLES.ENABLED = 'T' AND T_ARTICLES.DESTRO = 'T' "
              "AND T_ARTICLES.CONF_STANDARD = 'T' AND KM4_KIT_BASE.SORMONTO = 'T' AND KM4_KIT_BASE.MAN_LOGICA = 'T' "
              "AND KM4_KIT_BASE.FULCRO_ORIZZONTALE = 'T' AND KM4_KIT_BASE.L_MIN <= 800 AND KM4_KIT_BASE.L_MAX >= 800 "
              "AND KM4_KIT_BASE.H_MIN <= 1200 AND KM4_KIT_BASE.H_MAX >= 1200 "},
        {"stay arms", [](const CSerramento& e) { return SqlBracci(e, 1); },
         HEAD " FROM (KM4_BRACCI INNER JOIN T_ARTICLES ON KM4_BRACCI.ID = T_ARTICLES.ID) INNER JOIN "
              "T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID WHERE "
              "T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 AND T_ARTICLES.ENABLED = 'T' AND T_ARTICLES.DESTRO = 'T' "
              "AND T_ARTICLES.CONF_STANDARD = 'T' AND KM4_BRACCI.MAN_LOGICA = 'T' "
              "AND KM4_BRACCI.L_MIN <= 800 AND KM4_BRACCI.L_MAX >= 800 "
              "AND KM4_BRACCI.H_MIN <= 1200 AND KM4_BRACCI.H_MAX >= 1200 "},
        {"stay arms for bolt and keeper", [](const CSerramento& e) { return SqlBracciPalettoNasello(e, 1); },
         HEAD " FROM (KM4_BRACCI_PALETTO_NASELLO INNER JOIN T_ARTICLES ON KM4_BRACCI_PALETTO_NASELLO.ID = "
              "T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
              "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 AND T_ARTICLES.ENABLED = 'T' "
              "AND T_ARTICLES.DESTRO = 'T' AND T_ARTICLES.CONF_STANDARD = 'T' "
              "AND KM4_BRACCI_PALETTO_NASELLO.MAN_LOGICA = 'T' "
              "AND KM4_BRACCI_PALETTO_NASELLO.L_MIN <= 800 AND KM4_BRACCI_PALETTO_NASELLO.L_MAX >= 800 "
              "AND KM4_BRACCI_PALETTO_NASELLO.H_MIN <= 1200 AND KM4_BRACCI_PALETTO_NASELLO.H_MAX >= 1200 "},
        {"hinges carry the finish column", [](const CSerramento& e) { return SqlCerniere(e, 1); },
         HEAD ", KM4_CERNIERE.FINITURA FROM (KM4_CERNIERE INNER JOIN T_ARTICLES ON KM4_CERNIERE.ID = "
              "T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
              "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 AND T_ARTICLES.ENABLED = 'T' "
              "AND T_ARTICLES.DESTRO = 'T' AND T_ARTICLES.CONF_STANDARD = 'T' AND KM4_CERNIERE.PORTATA_110 = 'T' "},
        {"side sash of a right-hand window asks for left-hand parts",
         [](const CSerramento& e) { return SqlAntaAffiancata(e, 1); },
         HEAD ", KM4_ANTA_AFFIANCATA.FINITURA FROM (KM4_ANTA_AFFIANCATA INNER JOIN T_ARTICLES ON "
              "KM4_ANTA_AFFIANCATA.ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
              "T_ARTICLE_SHORT_DESCS.ARTICLE_ID WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 1 "
              "AND T_ARTICLES.ENABLED = 'T' AND T_ARTICLES.SINISTRO = 'T' AND T_ARTICLES.CONF_STANDARD = 'T' "
              "AND KM4_ANTA_AFFIANCATA.PORTATA_110 = 'T' "
              "AND KM4_ANTA_AFFIANCATA.H_MIN <= 1200 AND KM4_ANTA_AFFIANCATA.H_MAX >= 1200 "},
        {"the common head with a finish column and the opposite side",
         [](const CSerramento& e) { return SqlKit(e, 6, "KM4_X", "KM4_X.FINITURA", true); },
         HEAD ", KM4_X.FINITURA FROM (KM4_X INNER JOIN T_ARTICLES ON KM4_X.ID = T_ARTICLES.ID) INNER JOIN "
              "T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID WHERE "
              "T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 6 AND T_ARTICLES.ENABLED = 'T' AND T_ARTICLES.SINISTRO = 'T' "
              "AND T_ARTICLES.CONF_STANDARD = 'T' "},
        {"one article by id", [](const CSerramento&) { return SqlArticolo(1776, 2); },
         "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION FROM "
         "T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
         "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = 2 AND T_ARTICLES.ID = 1776"},
    };
    // The kit query texts end in a blank, which is part of the comparison: a further condition can
    // then be appended without a blank of its own.
    for (const SqlCase& c : cases)
        EXPECT_EQ(c.build(Entry()), wxString::FromUTF8(c.expected)) << c.what;
}

TEST(KitQueries, BaseKitFollowsHandPackagingHingeClassSequenceAndPivot)
{
    // One base kit per hinge class (S overlapping, C flush), sequence (L Logica, T Tradizionale)
    // and pivot (O horizontal, V vertical), each in every hand and packaging.
    CPartsListCatalogue cat;
    int id = 1;
    // Eight combinations with four articles each make 32 kits, of which a query must find exactly
    // one.
    for (bool complanare : {false, true})
        for (bool logica : {true, false})
            for (bool orizzontale : {true, false})
            {
                // Overlapping, Logica and horizontal give KB-SLO-, to which HandedArticles adds
                // RS, RI, LS or LI.
                const std::string code = std::string("KB-") + (complanare ? "C" : "S") + (logica ? "L" : "T") +
                                         (orizzontale ? "O" : "V") + "-";
                HandedArticles(cat, id, code, [&](int article) {
                    // Each property has a pair of opposite flags. The size range is the same in
                    // all rows, so size does not tell the kits apart.
                    cat.Exec("INSERT INTO KM4_KIT_BASE VALUES (" + std::to_string(article) + ", " +
                             Flag(!complanare) + ", " + Flag(complanare) + ", " + Flag(logica) + ", " + Flag(!logica) +
                             ", " + Flag(orizzontale) + ", " + Flag(!orizzontale) + ", 360, 1700, 700, 2700)");
                });
            }
    struct Case
    {
        const char* what;
        std::function<void(CSerramento&)> change;
        // Code of the selected hinge item, given to the query apart from the entry's own
        // TipoCerniera. In these cases 0, 1 and 3 give the overlapping kits (S), 5 and 6 the flush
        // ones (C).
        int hingeTypeCode;
        int language;
        const char* code;
    };
    const Case cases[] = {
        {"right hand, overlapping hinge", [](CSerramento&) {}, 1, 1, "KB-SLO-RS"},
        {"left hand, flush hinge, Tradizionale, vertical pivot, industrial, German",
         [](CSerramento& e)
         {
             // Turns hand, sequence, pivot and packaging around. The width 1500 lies within 360 to
             // 1700, and 2700 is the upper height limit, which still counts; with hinge code 5 the
             // result is KB-CTV-LI.
             e.Apertura = 0;
             e.Manovra = 0;
             e.Fulcro = 0;
             e.Confezionamento = 1;
             e.LarghezzaAnta = 1500;
             e.AltezzaAnta = 2700;
         },
         5, 3, "KB-CTV-LI"},
        {"no hinge item selected counts as overlapping; any non-zero packaging is industrial",
         [](CSerramento& e) { e.Confezionamento = 7; }, 0, 1, "KB-SLO-RI"},
        {"the class follows the selected item, not the entry's hinge type", [](CSerramento& e) { e.TipoCerniera = 4; },
         3, 1, "KB-SLO-RS"},
        {"every flush type is flush", [](CSerramento&) {}, 6, 1, "KB-CLO-RS"},
    };
    for (const Case& c : cases)
    {
        // A fresh entry for each case, so that changes do not pile up.
        CSerramento e = Entry();
        c.change(e);
        // The whole list is compared, so a second hit fails as much as a missing one.
        EXPECT_EQ(Codes(cat, SqlKitBase(e, c.hingeTypeCode, c.language), c.language),
                  std::vector<wxString>{wxString::FromUTF8(c.code)})
            << c.what;
    }
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(KitQueries, StayArmsFollowSequenceAndHand)
{
    CPartsListCatalogue cat;
    int id = 1;
    // substr(4) cuts off KM4_, which makes codes such as BRACCI-L-RS. id runs on over both tables,
    // since the articles of both are kept in T_ARTICLES.
    for (const char* table : {"KM4_BRACCI", "KM4_BRACCI_PALETTO_NASELLO"})
        for (bool logica : {true, false})
            HandedArticles(cat, id, std::string(table).substr(4) + (logica ? "-L-" : "-T-"), [&](int article) {
                cat.Exec(std::string("INSERT INTO ") + table + " VALUES (" + std::to_string(article) + ", " +
                         Flag(logica) + ", " + Flag(!logica) + ", 360, 1700, 700, 2700)");
            });
    CSerramento e = Entry();
    EXPECT_EQ(Codes(cat, SqlBracci(e, 1)), std::vector<wxString>{wxS("BRACCI-L-RS")});
    EXPECT_EQ(Codes(cat, SqlBracciPalettoNasello(e, 1)), std::vector<wxString>{wxS("BRACCI_PALETTO_NASELLO-L-RS")});
    // Manovra 0 asks for Tradizionale and Apertura 0 for left-hand parts, so the ending of the
    // expected codes changes from L-RS to T-LS.
    e.Manovra = 0;
    e.Apertura = 0;
    EXPECT_EQ(Codes(cat, SqlBracci(e, 1)), std::vector<wxString>{wxS("BRACCI-T-LS")});
    EXPECT_EQ(Codes(cat, SqlBracciPalettoNasello(e, 1)), std::vector<wxString>{wxS("BRACCI_PALETTO_NASELLO-T-LS")});
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(KitQueries, LoadConditionFollowsHingeType)
{
    // One hinge and one side-sash hinge per load column, in every hand and packaging.
    CPartsListCatalogue cat;
    int id = 1;
    for (int n = 0; n < 6; ++n)
    {
        HandedArticles(cat, id, std::string("C-") + kLoadColumns[n] + "-", [&](int article) {
            // The values are the id, FINITURA and the six load flags. The side-sash table below
            // has a height range as well, but no width.
            cat.Exec("INSERT INTO KM4_CERNIERE VALUES (" + std::to_string(article) + ", 'T'" + Loads(n) + ")");
        });
        HandedArticles(cat, id, std::string("AA-") + kLoadColumns[n] + "-", [&](int article) {
            cat.Exec("INSERT INTO KM4_ANTA_AFFIANCATA VALUES (" + std::to_string(article) + ", 'T'" + Loads(n) +
                     ", 700, 2700)");
        });
    }
    struct Case
    {
        int tipo;
        int loadColumn; // -1: no load condition, every load is listed
    };
    // Types 1 to 6 select load columns 0 to 5. The values 0, 7 and -1 lie outside and must list
    // all six loads instead of none.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {0, -1}, {7, -1}, {-1, -1}};
    for (const Case& c : cases)
    {
        // A left-hand window: its hinges are left-hand, its side sash's right-hand.
        CSerramento e = Entry();
        e.Apertura = 0;
        // 700 is the lower height limit of the side-sash rows and must still match.
        e.AltezzaAnta = 700;
        e.TipoCerniera = c.tipo;
        std::vector<wxString> hinges, sideSash;
        // Builds the expected codes in the order of insertion, which is the order the queries must
        // return. Type 4 has column 3, so it expects C-70-LS among the hinges and AA-70-RS for the
        // side sash, and nothing else.
        for (int n = 0; n < 6; ++n)
            if (c.loadColumn < 0 || c.loadColumn == n)
            {
                hinges.push_back(wxString::FromUTF8(std::string("C-") + kLoadColumns[n] + "-LS"));
                sideSash.push_back(wxString::FromUTF8(std::string("AA-") + kLoadColumns[n] + "-RS"));
            }
        EXPECT_EQ(Codes(cat, SqlCerniere(e, 1)), hinges) << c.tipo;
        EXPECT_EQ(Codes(cat, SqlAntaAffiancata(e, 1)), sideSash) << c.tipo;
    }
    // The side sash of a left-hand window, industrial packaging, without a load.
    CSerramento e = Entry();
    e.Apertura = 0;
    // 9 is outside 1 to 6 like the last types above, so all six loads come up, now with the
    // industrial ending RI.
    e.TipoCerniera = 9;
    e.Confezionamento = 1;
    std::vector<wxString> sideSash;
    for (const char* load : kLoadColumns)
        sideSash.push_back(wxString::FromUTF8(std::string("AA-") + load + "-RI"));
    EXPECT_EQ(Codes(cat, SqlAntaAffiancata(e, 1)), sideSash);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

// The texts above must also be what the catalogue understands.
TEST(KitQueries, SizeRangesAreInclusive)
{
    CPartsListCatalogue cat;
    // The article fits both hands and both packagings, so that size alone decides.
    cat.Article(10, "STAY", "LR", "SI");
    cat.Exec("INSERT INTO KM4_BRACCI VALUES (10, 'T', 'T', 500, 900, 800, 1200)");
    PartsListContext ctx = cat.Context();
    struct Case
    {
        int w, h;
        bool found;
    };
    // First both lower limits and both upper limits at once, then one side at a time just 1 beyond
    // its limit while the other stays inside.
    const Case cases[] = {
        {500, 800, true},   {900, 1200, true}, {499, 1000, false},
        {901, 1000, false}, {700, 799, false}, {700, 1201, false},
    };
    for (const Case& c : cases)
    {
        CSerramento e = Entry();
        e.LarghezzaAnta = c.w;
        e.AltezzaAnta = c.h;
        // AggiungiRighe appends, so a list kept over the cases would count earlier hits too.
        std::vector<CArticolo> list;
        AggiungiRighe(ctx, SqlBracci(e, 1), list, wxString());
        EXPECT_EQ(list.size(), c.found ? 1u : 0u) << c.w << " x " << c.h;
    }
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(KitQueries, SideSashMatchesTheOppositeHand)
{
    CPartsListCatalogue cat;
    cat.Article(20, "AA-R", "R");
    cat.Article(21, "AA-L", "L");
    cat.Article(22, "AA-IND", "LR", "I");
    cat.Article(23, "AA-OFF", "LR", "S", false);
    // The four rows carry the load 110 that Entry's hinge type asks for and the same height range,
    // so hand, packaging and the enabled flag decide.
    for (int id : {20, 21, 22, 23})
        cat.Exec("INSERT INTO KM4_ANTA_AFFIANCATA VALUES (" + std::to_string(id) +
                 ", 'F', 'T', 'F', 'F', 'F', 'F', 'F', 700, 2700)");
    PartsListContext ctx = cat.Context();

    // A right-hand window needs left-hand side-sash parts: AA-R has the wrong hand, AA-IND the
    // wrong packaging, and AA-OFF is disabled.
    CSerramento e = Entry();
    std::vector<CArticolo> list;
    AggiungiRighe(ctx, SqlAntaAffiancata(e, 1), list, wxS("RAL9010"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Codice, wxS("AA-L"));

    // Now right-hand industrial parts are asked for. AA-R has the hand but not the packaging;
    // AA-IND serves both hands.
    e.Apertura = 0;
    e.Confezionamento = 1;
    list.clear();
    AggiungiRighe(ctx, SqlAntaAffiancata(e, 1), list, wxS("RAL9010"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Codice, wxS("AA-IND"));
}

TEST(AggiungiRighe, OnlyRowsFlaggedExactlyTTakeTheFinish)
{
    CPartsListCatalogue cat;
    cat.Article(31, "H-T");
    cat.Article(32, "H-NULL");
    cat.Article(33, "H-LOWER");
    cat.Article(34, "H-TRUE");
    // The load flag is set in all four rows, so all are found; they differ in FINITURA. It has to
    // be exactly 'T': NULL, lower case and a longer text count as no.
    cat.Exec("INSERT INTO KM4_CERNIERE (ID, FINITURA, PORTATA_110) VALUES "
             "(31, 'T', 'T'), (32, NULL, 'T'), (33, 't', 'T'), (34, 'TRUE', 'T')");
    PartsListContext ctx = cat.Context();
    CSerramento e = Entry();
    e.Apertura = 0;

    std::vector<CArticolo> list;
    AggiungiRighe(ctx, SqlCerniere(e, 1), list, wxS("Argento"));
    // The 5 is the number of pieces the fixture gives when none is passed, and " it" the ending of
    // the Italian text it adds.
    const std::vector<CArticolo> expected = {
        Line("H-T", "H-T it", 5, "Argento", 1),
        Line("H-NULL", "H-NULL it", 5, "", 1),
        Line("H-LOWER", "H-LOWER it", 5, "", 1),
        Line("H-TRUE", "H-TRUE it", 5, "", 1),
    };
    EXPECT_EQ(list, expected);

    // Without a finish text nothing gets one, and a query without the column is fine.
    list.clear();
    AggiungiRighe(ctx, SqlCerniere(e, 1), list, wxString());
    ASSERT_EQ(list.size(), 4u);
    for (const CArticolo& a : list)
        EXPECT_TRUE(a.Finitura.empty());
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(AggiungiRighe, LanguageSelectsDescriptionsAndRowsKeepDatabaseOrder)
{
    CPartsListCatalogue cat;
    // K-B has the lower id and is expected first, although K-A comes before it in the alphabet:
    // sorting the lines by code would show here.
    cat.Article(41, "K-B", "LR", "S", true, 10);
    cat.Article(42, "K-A", "LR", "S", true, 20);
    cat.Description(41, 2, "kit B fr");
    // 42 has no French text: in French it gives no line at all.
    cat.Exec("INSERT INTO KM4_BRACCI VALUES (41, 'T', 'T', 360, 1700, 700, 2700), "
             "(42, 'T', 'T', 360, 1700, 700, 2700)");
    CSerramento e = Entry();

    PartsListContext italian = cat.Context(1);
    std::vector<CArticolo> list;
    AggiungiRighe(italian, SqlBracci(e, 1), list, wxString());
    const std::vector<CArticolo> expectedIt = {Line("K-B", "K-B it", 10, "", 1), Line("K-A", "K-A it", 20, "", 1)};
    EXPECT_EQ(list, expectedIt);

    PartsListContext french = cat.Context(2);
    list.clear();
    // The 2 given to SqlBracci becomes the LANGUAGE_ID condition, and the inner join drops an
    // article that has no text in that language.
    AggiungiRighe(french, SqlBracci(e, 2), list, wxString());
    const std::vector<CArticolo> expectedFr = {Line("K-B", "kit B fr", 10, "", 1)};
    EXPECT_EQ(list, expectedFr);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(AggiungiRighe, ErrorReportsAndKeepsTheRowsRead)
{
    CPartsListCatalogue cat;
    cat.Article(51, "S1");
    cat.Article(52, "S2");
    cat.Article(53, "S3");
    // The table gives way to a view of the same name, so the unchanged query text runs over rows
    // of which one fails.
    cat.Exec("DROP TABLE KM4_BRACCI");
    cat.Exec("CREATE TABLE KM4_BRACCI_DATA (ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX)");
    // The view below puts the failing expression in place of id 52; its CASE leaves 51 and 53 to
    // be read as usual.
    cat.Exec("INSERT INTO KM4_BRACCI_DATA VALUES (51, 'T', 'T', 360, 1700, 700, 2700), "
             "(52, 'T', 'T', 360, 1700, 700, 2700), (53, 'T', 'T', 360, 1700, 700, 2700)");
    // The second row breaks while it is read.
    cat.Exec(std::string("CREATE VIEW KM4_BRACCI AS SELECT CASE WHEN ID = 52 THEN ") + kFailingValue +
             " ELSE ID END AS ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX FROM KM4_BRACCI_DATA");
    PartsListContext ctx = cat.Context();

    // A line that was in the list before the call must survive the error along with the rows
    // already read.
    std::vector<CArticolo> list = {Header("before")};
    AggiungiRighe(ctx, SqlBracci(Entry(), 1), list, wxString());
    // Reading stops at 52, so S3 is missing although its row is intact.
    const std::vector<CArticolo> expected = {Header("before"), Line("S1", "S1 it", 5, "", 1)};
    EXPECT_EQ(list, expected);
    ASSERT_EQ(cat.reporter.Errors().size(), 1u);
    EXPECT_TRUE(cat.reporter.Errors()[0].StartsWith(kDataAccessPrefix)) << cat.reporter.Errors()[0];

    // A missing table fails before any row.
    cat.reporter.Clear();
    list.clear();
    CCatalogueSql broken = SqlBracciPalettoNasello(Entry(), 1);
    // This needs no leading blank because the query text ends in one. The column exists nowhere,
    // so SQLite refuses the statement before it yields a row, and its message contains the name.
    broken << "AND NO_SUCH_COLUMN = 1";
    AggiungiRighe(ctx, broken, list, wxString());
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(cat.reporter.Errors().size(), 1u);
    EXPECT_TRUE(cat.reporter.Errors()[0].Contains(wxS("NO_SUCH_COLUMN"))) << cat.reporter.Errors()[0];
}

TEST(AggiungiArticolo, TakesAnyFlagsAndThrowsToTheCaller)
{
    CPartsListCatalogue cat;
    // Right-hand, industrial and disabled: the query by id has no condition on these flags, so the
    // line is added all the same.
    cat.Article(1776, "ROSTRO", "R", "I", false, 2);
    cat.Article(1777, "ONLY-IT");
    cat.Description(1776, 2, "griffe");
    std::vector<CArticolo> list;

    PartsListContext french = cat.Context(2);
    AggiungiArticolo(french, list, 1776, wxS("F9"), 3);
    AggiungiArticolo(french, list, 1777, wxString(), 1); // no French text: no line
    AggiungiArticolo(french, list, 9999, wxString(), 1); // no such article: no line
    const std::vector<CArticolo> expected = {Line("ROSTRO", "griffe", 2, "F9", 3)};
    EXPECT_EQ(list, expected);

    // Without the description table the query itself fails, unlike the two lookups above, which
    // merely find no row.
    cat.Exec("DROP TABLE T_ARTICLE_SHORT_DESCS");
    // Handling the error is left to the caller: the list must be as before and the reporter must
    // stay silent.
    EXPECT_THROW(AggiungiArticolo(french, list, 1776, wxString(), 1), wxSQLite3Exception);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(SostituisciCodice, ReplacesExactCodesKeepingQuantityFinishAndLongText)
{
    CPartsListCatalogue cat;
    cat.Article(1813, "4700.3L", "LR", "S", true, 7);
    // Two lines have exactly 4700.L. The others differ by case, a trailing blank or one more
    // letter and must be passed over.
    std::vector<CArticolo> list = {
        CArticolo(wxS("4700.L"), wxS("long"), wxS("old"), 5, wxS("Oro"), 2),
        Line("4700.l", "lower case", 5, "", 1),
        Line("4700.L ", "trailing space", 5, "", 1),
        Line("4700.LX", "longer", 5, "", 1),
        Line("4700.L", "again", 1, "", 4),
    };
    PartsListContext ctx = cat.Context();
    SostituisciCodice(ctx, list, wxS("4700.L"), 1813);
    const std::vector<CArticolo> expected = {
        CArticolo(wxS("4700.3L"), wxS("long"), wxS("4700.3L it"), 7, wxS("Oro"), 2),
        Line("4700.l", "lower case", 5, "", 1),
        Line("4700.L ", "trailing space", 5, "", 1),
        Line("4700.LX", "longer", 5, "", 1),
        Line("4700.3L", "4700.3L it", 7, "", 4),
    };
    EXPECT_EQ(list, expected);

    // An article missing in the current language leaves the line as it was.
    PartsListContext german = cat.Context(3);
    // This time the code matches the lower-case line, but 1813 has no German text, so the lookup
    // gives no row to copy from.
    SostituisciCodice(german, list, wxS("4700.l"), 1813);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(SostituisciCodice, ErrorLeavesTheLineAsFarAsChangedAndGoesOn)
{
    CPartsListCatalogue cat;
    // The renamed table keeps the data and a view takes over its old name, because the lookup goes
    // to T_ARTICLES.
    cat.Exec("ALTER TABLE T_ARTICLES RENAME TO T_ARTICLES_DATA");
    // Two rows for 1814: the first one reads, the second one breaks.
    cat.Exec(std::string("CREATE VIEW T_ARTICLES AS SELECT ID, CASE WHEN CODE_COMPLETE = 'BROKEN' THEN ") +
             kFailingValue +
             " ELSE CODE_COMPLETE END AS CODE_COMPLETE, NUM_PIECES, ENABLED, DESTRO, SINISTRO, "
             "CONF_STANDARD, CONF_INDUSTRIALE FROM T_ARTICLES_DATA");
    // The id appears twice with different codes, so a lookup of 1814 yields a good row and then a
    // failing one. Both depend on the description added below to pass the join.
    cat.Exec("INSERT INTO T_ARTICLES_DATA VALUES (1814, '4700.3R', 9, 'T', 'T', 'T', 'T', 'T'), "
             "(1814, 'BROKEN', 9, 'T', 'T', 'T', 'T', 'T')");
    cat.Description(1814, 1, "new text");
    std::vector<CArticolo> list = {
        Line("4700.R", "first", 5, "Bronzo", 1),
        Line("OTHER", "other", 5, "", 1),
        Line("4700.R", "second", 5, "", 3),
    };
    PartsListContext ctx = cat.Context();
    SostituisciCodice(ctx, list, wxS("4700.R"), 1814);
    // Both matching lines already hold the values of the good row when the error comes, and these
    // are not taken back. The first error does not end the pass: the third line is changed as
    // well.
    const std::vector<CArticolo> expected = {
        Line("4700.3R", "new text", 9, "Bronzo", 1),
        Line("OTHER", "other", 5, "", 1),
        Line("4700.3R", "new text", 9, "", 3),
    };
    EXPECT_EQ(list, expected);
    const std::vector<wxString> errors = cat.reporter.Errors();
    ASSERT_EQ(errors.size(), 2u); // one per matching line
    for (const wxString& error : errors)
        EXPECT_TRUE(error.StartsWith(kDataAccessPrefix)) << error;
}
