/*
 * Runs CalcolaArticoli on sample windows against a small hardware catalogue and checks which rows
 * come out, in what order, quantity and finish. Some tests compare whole CArticolo rows; the
 * table-driven ones turn the list into short text lines with Summary and, where only one stretch
 * matters, cut it out first. Each table case starts from a fresh window, changes a few fields and
 * computes again on the catalogue its test has prepared. Several tests also require that the
 * reporter collected no messages, because the returned list alone would not show them.
 */
#include "catalogue/PartsList.h"

#include "PartsListFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One text per line: "[header]", "CODE*quantity" and "/finish" when there is one.
std::vector<std::string> Summary(const std::vector<CArticolo>& list)
{
    std::vector<std::string> out;
    for (const CArticolo& a : list)
    {
        // An empty code marks a heading row, so its quantity and finish are left out. A heading
        // without text, the blank row before the side sash, becomes "[]".
        if (a.Codice.empty())
        {
            out.push_back("[" + a.DescrCorta.utf8_string() + "]");
            continue;
        }
        // Description and the number passed third to Line are not carried over, so a change in
        // either shows up only in the tests that compare whole rows. Example: code CE-110,
        // quantity 1, finish Argento gives "CE-110*1/Argento".
        std::string s = a.Codice.utf8_string() + "*" + std::to_string(a.Quantita);
        if (!a.Finitura.empty())
            s += "/" + a.Finitura.utf8_string();
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

// The left operand is taken by value, so kSingleHead can be extended in many cases without being
// changed itself.
Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The single window up to its handle: header, base kits, stay arms, hinges.
const Lines kSingleHead = {"[ANTA RIBALTA]", "4700.2R*1", "4710*1", "BR*1", "CE-110*1/Argento", "CE-SUPPORT*1"};

// googletest constructs a new fixture for each test, so cat is filled again every time and the
// UPDATE, DELETE and DROP statements of one test do not reach the next.
class CalcolaArticoliTest : public ::testing::Test
{
protected:
    CalcolaArticoliTest() { AddWindowHardware(cat); }

    // Fixes the language to 1, the one whose texts end in "it" in the expected rows. A test for
    // another language has to call CalcolaArticoli itself.
    std::vector<CArticolo> Compute(const CSerramento& e, const PartsListSelections& s = Selections(),
                                   bool isFrench = false)
    {
        return CalcolaArticoli(cat.Context(1, isFrench), e, s);
    }

    CPartsListCatalogue cat;
};

} // namespace

TEST_F(CalcolaArticoliTest, SingleWindowInOrder)
{
    // Vector equality makes the order part of the check: heading, base kits, stay arms, hinges,
    // handle, then rods A and B.
    const std::vector<CArticolo> expected = {
        Header("ANTA RIBALTA"),
        Line("4700.2R", "4700.2R it", 5, "", 1),
        Line("4710", "4710 it", 5, "", 1),
        Line("BR", "BR it", 5, "", 1),
        Line("CE-110", "CE-110 it", 5, "Argento", 1),
        Line("CE-SUPPORT", "CE-SUPPORT it", 5, "", 1),
        Line("CR-1117", "CR-1117 it", 5, "F9", 1),
        Line("R1728", "ASTA A: R1728 it", 1, "", 1),
        Line("R1726", "ASTA B: R1726 it", 1, "", 1),
    };
    EXPECT_EQ(Compute(SingleWindow()), expected);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST_F(CalcolaArticoliTest, DoubleWindowAddsTheSideSash)
{
    // The first nine rows equal those of the single window. The side sash only appends: a blank
    // heading, its own heading, hinges, then bolts and espagnolettes.
    const std::vector<CArticolo> expected = {
        Header("ANTA RIBALTA"),
        Line("4700.2R", "4700.2R it", 5, "", 1),
        Line("4710", "4710 it", 5, "", 1),
        Line("BR", "BR it", 5, "", 1),
        Line("CE-110", "CE-110 it", 5, "Argento", 1),
        Line("CE-SUPPORT", "CE-SUPPORT it", 5, "", 1),
        Line("CR-1117", "CR-1117 it", 5, "F9", 1),
        Line("R1728", "ASTA A: R1728 it", 1, "", 1),
        Line("R1726", "ASTA B: R1726 it", 1, "", 1),
        Header(""),
        Header("ANTA AFFIANCATA"),
        Line("AA-L", "AA-L it", 5, "Argento", 1),
        Line("AA-SUPPORT", "AA-SUPPORT it", 5, "", 1),
        Line("PALETTO", "PALETTO it", 5, "", 2),
        Line("2525W", "2525W it", 5, "", 2),
    };
    EXPECT_EQ(Compute(DoubleWindow()), expected);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST_F(CalcolaArticoliTest, SideSashClosings)
{
    struct Case
    {
        const char* what;
        std::function<void(CSerramento&)> change;
        Lines expected;
    };
    // With default opening the main kit is right-hand (4700.2R) and the side sash left-hand
    // (AA-L); Apertura 0 swaps both, and the keeper keeps the hand of the main kit. Bolt and
    // keeper turns BR into BR-PN and halves PALETTO and 2525W from 2 to 1. The last case shows
    // that BR-PN also needs a double window, while the rod B heading appears for a single one too.
    const Case cases[] = {
        {"two bolts: bolt and espagnolette twice, no keeper", [](CSerramento&) {},
         kSingleHead + Lines{"CR-1117*1/F9", "R1728*1", "R1726*1", "[]", "[ANTA AFFIANCATA]", "AA-L*1/Argento",
                             "AA-SUPPORT*1", "PALETTO*2", "2525W*2"}},
        {"bolt and keeper: own stay arms, bolt, keeper, espagnolette once",
         [](CSerramento& e)
         {
             e.ChiusuraAntaAffiancata = 1;
             e.LarghezzaAnta = 780;
         },
         Lines{"[ANTA RIBALTA]", "4700.2R*1", "4710*1", "BR-PN*1", "CE-110*1/Argento", "CE-SUPPORT*1", "CR-1117*1/F9",
               "R1728*1", "[ASTA B: in dotazione]", "[]", "[ANTA AFFIANCATA]", "AA-L*1/Argento", "AA-SUPPORT*1",
               "PALETTO*1", "NASELLO-R*1", "2525W*1"}},
        {"left hand: right-hand side sash and left keeper",
         [](CSerramento& e)
         {
             e.ChiusuraAntaAffiancata = 1;
             e.LarghezzaAnta = 780;
             e.Apertura = 0;
         },
         Lines{"[ANTA RIBALTA]", "4700.2L*1", "4710*1", "BR-PN*1", "CE-110*1/Argento", "CE-SUPPORT*1", "CR-1117*1/F9",
               "R1728*1", "[ASTA B: in dotazione]", "[]", "[ANTA AFFIANCATA]", "AA-R*1/Argento", "AA-SUPPORT*1",
               "PALETTO*1", "NASELLO-L*1", "2525W*1"}},
        {"no espagnolette chosen", [](CSerramento& e) { e.FerrogliereID = -1; },
         kSingleHead + Lines{"CR-1117*1/F9", "R1728*1", "R1726*1", "[]", "[ANTA AFFIANCATA]", "AA-L*1/Argento",
                             "AA-SUPPORT*1", "PALETTO*2"}},
        {"a single window with bolt and keeper set keeps the ordinary stay arms",
         [](CSerramento& e)
         {
             e.Tipologia = 0;
             e.ChiusuraAntaAffiancata = 1;
             e.LarghezzaAnta = 780;
         },
         Lines{"[ANTA RIBALTA]", "4700.2R*1", "4710*1", "BR*1", "CE-110*1/Argento", "CE-SUPPORT*1", "CR-1117*1/F9",
               "R1728*1", "[ASTA B: in dotazione]"}},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, since the change functions set only the fields that differ and
        // rely on defaults for the rest.
        CSerramento e = DoubleWindow();
        c.change(e);
        EXPECT_EQ(Summary(Compute(e)), c.expected) << c.what;
    }
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST_F(CalcolaArticoliTest, SideSashArticleForTallSashesOrTheSixPointKit)
{
    struct Case
    {
        int height;
        bool kit6;
        bool expected;
    };
    // The limit is exclusive: 1400 gives no AA-ALTA, 1401 does. The six-point kit brings it at any
    // height tried, even 700.
    const Case cases[] = {{1400, false, false}, {1401, false, true}, {1400, true, true}, {700, true, true}};
    for (const Case& c : cases)
    {
        CSerramento e = DoubleWindow();
        e.AltezzaAnta = c.height;
        e.Kit6PuntiChiusura = c.kit6;
        const Lines lines = Summary(Compute(e));
        const auto side = std::find(lines.begin(), lines.end(), "[ANTA AFFIANCATA]");
        // Stops the test before the iterator is advanced past a missing heading. The three rows
        // skipped next are the heading, AA-L and AA-SUPPORT.
        ASSERT_NE(side, lines.end());
        // It comes first among the accessories, right after the side-sash hinges.
        const Lines accessories(side + 3, lines.end());
        const Lines expected = c.expected ? Lines{"AA-ALTA*1", "PALETTO*2", "2525W*2"} : Lines{"PALETTO*2", "2525W*2"};
        EXPECT_EQ(accessories, expected) << c.height << " kit6 " << c.kit6;
    }
    // A single window never gets it.
    CSerramento single = SingleWindow();
    // Well above the 1400 limit, so height cannot be the reason the article is absent.
    single.AltezzaAnta = 2000;
    const Lines lines = Summary(Compute(single));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AA-ALTA*1"), 0);
}

TEST_F(CalcolaArticoliTest, HandleKitsAndClaws)
{
    struct Case
    {
        const char* what;
        int tipoComando;
        int handleCodeId;
        bool kit6, kit8;
        int claws;
        int apertura;
        Lines steps; // the lines between the hinges and the rods
    };
    // Ids -100 and -1 yield no handle row, and neither does 4242, which also has to stay silent
    // because the reporter is checked after the loop. Claws are one row whose quantity is the
    // count, and the kits take R or L from apertura.
    const Case cases[] = {
        {"espagnolette handle", 0, 1117, false, false, 0, 1, {"CR-1117*1/F9"}},
        {"lever handle with a real code adds its accessory", 1, 1130, false, false, 0, 1, {"MA-1130*1/F9", "MA-ACC*1"}},
        {"lever handle \"Nessuna\"", 1, -100, false, false, 0, 1, {}},
        {"no handle selected", 1, -1, false, false, 0, 1, {}},
        {"three claws make one line", 0, 1117, false, false, 3, 1, {"CR-1117*1/F9", "ROSTRO*3"}},
        {"right-hand kits", 0, 1117, true, true, 2, 1, {"CR-1117*1/F9", "K6-R*1", "K8-R*1", "ROSTRO*2"}},
        {"left-hand kits", 0, 1117, true, true, 0, 0, {"CR-1117*1/F9", "K6-L*1", "K8-L*1"}},
        {"a handle missing from the catalogue adds nothing", 0, 4242, false, false, 0, 1, {}},
    };
    for (const Case& c : cases)
    {
        CSerramento e = SingleWindow();
        e.TipoComando = c.tipoComando;
        e.Kit6PuntiChiusura = c.kit6;
        e.Kit8PuntiChiusura = c.kit8;
        e.NRostriAntiEffrazione = c.claws;
        e.Apertura = c.apertura;
        // The rods depend on the sash size. SingleWindow as built starts them with R1728; these
        // measures give R1727, which the search below uses as the end of the stretch.
        e.AltezzaAnta = 1000;
        e.LarghezzaAnta = 1000;
        PartsListSelections s = Selections();
        s.handleCodeId = c.handleCodeId;
        const Lines lines = Summary(Compute(e, s));
        const auto first = std::find(lines.begin(), lines.end(), "CE-SUPPORT*1") + 1;
        const auto rods = std::find(lines.begin(), lines.end(), "R1727*1");
        // The range must not be reversed when the vector is built from it. Equal iterators are
        // fine and give the empty list some cases expect.
        ASSERT_LE(first, rods) << c.what;
        EXPECT_EQ(Lines(first, rods), c.steps) << c.what;
    }
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST_F(CalcolaArticoliTest, BaseKitReplacements)
{
    // Every one of the four base kits on the list, and one of them as a finished hinge part too,
    // so that the replacements can be seen to keep quantity and finish.
    cat.Exec("UPDATE T_ARTICLES SET DESTRO = 'T', SINISTRO = 'T' WHERE ID BETWEEN 101 AND 104");
    // With both pivot flags set, the choice of pivot no longer filters the kits, so Fulcro can
    // only show through the replacements.
    cat.Exec("UPDATE KM4_KIT_BASE SET FULCRO_ORIZZONTALE = 'T', FULCRO_VERTICALE = 'T'");
    cat.Exec("DELETE FROM KM4_KIT_BASE WHERE ID = 105");
    cat.Exec("INSERT INTO KM4_CERNIERE VALUES (104, 'T', 'T', 'T', 'T', 'T', 'T', 'T')");

    struct Case
    {
        const char* what;
        bool isFrench;
        int tipoComando;
        bool cremonese300;
        int tipoCerniera;
        int fulcro;
        Lines kits; // base kits, then the base kit that doubles as hinge part
    };
    // The result when no rule applies. The fifth row comes from article 104 in the hinge table and
    // carries the hinge finish.
    const Lines none = {"4700.R*1", "4700.L*1", "4700.2R*1", "4700.2L*1", "4700.2L*1/Argento"};
    // The French rule needs all three: French flag, command type 0 and the 300 mm box; the two
    // near misses drop one each. Hinge types 3 to 6 replace only one pair, depending on the pivot:
    // horizontal (1) turns 4700.2R into 4700.O3R, vertical (0) turns 4700.R into 4700.V3R. Types 1
    // and 2 replace nothing. In the last case the French codes win: 4700.3R stands where the hinge
    // rule alone would give 4700.V3R.
    const Case cases[] = {
        {"Italian", false, 0, true, 1, 1, none},
        {"French 300 mm espagnolette",
         true,
         0,
         true,
         1,
         1,
         {"4700.3R*1", "4700.3L*1", "4700.3R*1", "4700.3L*1", "4700.3L*1/Argento"}},
        {"French 300 mm box not ticked", true, 0, false, 1, 1, none},
        {"French 300 mm with a lever handle", true, 1, true, 1, 1, none},
        {"140 kg hinge, vertical pivot", false, 0, false, 2, 0, none},
        {"140 kg hinge, horizontal pivot", false, 0, false, 2, 1, none},
        {"170 kg hinge, horizontal pivot",
         false,
         0,
         false,
         3,
         1,
         {"4700.R*1", "4700.L*1", "4700.O3R*1", "4700.O3L*1", "4700.O3L*1/Argento"}},
        {"170 kg hinge, vertical pivot",
         false,
         0,
         false,
         3,
         0,
         {"4700.V3R*1", "4700.V3L*1", "4700.2R*1", "4700.2L*1", "4700.2L*1/Argento"}},
        {"70 kg hinge, vertical pivot",
         false,
         0,
         false,
         4,
         0,
         {"4700.V3R*1", "4700.V3L*1", "4700.2R*1", "4700.2L*1", "4700.2L*1/Argento"}},
        {"70 kg hinge with tooth, horizontal pivot",
         false,
         0,
         false,
         5,
         1,
         {"4700.R*1", "4700.L*1", "4700.O3R*1", "4700.O3L*1", "4700.O3L*1/Argento"}},
        {"70 kg hinge with rebate, horizontal pivot",
         false,
         0,
         false,
         6,
         1,
         {"4700.R*1", "4700.L*1", "4700.O3R*1", "4700.O3L*1", "4700.O3L*1/Argento"}},
        {"French replacements leave nothing for the hinge rule",
         true,
         0,
         true,
         6,
         0,
         {"4700.3R*1", "4700.3L*1", "4700.3R*1", "4700.3L*1", "4700.3L*1/Argento"}},
    };
    for (const Case& c : cases)
    {
        CSerramento e = SingleWindow();
        e.TipoComando = c.tipoComando;
        e.AltCremonese300 = c.cremonese300;
        e.TipoCerniera = c.tipoCerniera;
        e.Fulcro = c.fulcro;
        PartsListSelections s = Selections();
        s.handleCodeId = -100; // keeps the handle out of the way
        const Lines lines = Summary(Compute(e, s, c.isFrench));
        Lines kits;
        // Keeps rows starting with "4700", as rfind from position 0 can only match at the start.
        // Other hinge parts and rods are ignored.
        for (const std::string& line : lines)
            if (line.rfind("4700", 0) == 0)
                kits.push_back(line);
        EXPECT_EQ(kits, c.kits) << c.what;
    }
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST_F(CalcolaArticoliTest, LanguageChangesOnlyTheTexts)
{
    cat.Description(103, 2, "kit de base");
    cat.Description(1728, 2, "tringle");
    // Only articles 103 and 1728 were given a text in language 2. The others drop out of the list
    // without a message, while the headings and the "ASTA A: " prefix stay as they are.
    const std::vector<CArticolo> expected = {
        Header("ANTA RIBALTA"),
        Line("4700.2R", "kit de base", 5, "", 1),
        Line("R1728", "ASTA A: tringle", 1, "", 1),
    };
    EXPECT_EQ(CalcolaArticoli(cat.Context(2), SingleWindow(), Selections()), expected);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

// The recompute reads under one lock of its own; it must give it back, and must leave a
// transaction that someone else opened as it found it.
TEST_F(CalcolaArticoliTest, LeavesTheConnectionAsItFoundIt)
{
    const std::vector<CArticolo> expected = Compute(SingleWindow());
    // In SQLite autocommit is on exactly when no transaction is open, so this shows that the
    // recompute has closed its own.
    EXPECT_TRUE(cat.Db().GetAutoCommit());

    // SQLite does not nest BEGIN, so the recompute has to work inside this transaction. Autocommit
    // must still be off afterwards: neither a commit nor a rollback may have ended it.
    cat.Db().Begin();
    EXPECT_EQ(Compute(SingleWindow()), expected);
    EXPECT_FALSE(cat.Db().GetAutoCommit());
    cat.Db().Commit();

    // After a failing step too.
    cat.Exec("DROP TABLE KM4_BRACCI");
    // The rows are ignored here; what counts is that the failure path also closes the transaction
    // and reports exactly one error.
    Compute(SingleWindow());
    EXPECT_TRUE(cat.Db().GetAutoCommit());
    EXPECT_EQ(cat.reporter.Errors().size(), 1u);
}
