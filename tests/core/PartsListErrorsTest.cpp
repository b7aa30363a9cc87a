/*
 * Checks that CalcolaArticoli survives database errors: a step that fails loses its own remaining
 * lines, reports one error, and the later steps still run. A window that passes through every step
 * is first computed on a healthy catalogue to fix the reference list. Each failure case then
 * damages a fresh catalogue and compares the result with that list minus the lines the failure
 * should cost. The last test closes the connection so that every query fails.
 */
#include "catalogue/PartsList.h"

#include "PartsListFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

std::vector<std::string> Summary(const std::vector<CArticolo>& list)
{
    std::vector<std::string> out;
    // A line without a code is a header or a spacer and shows its description in brackets, so an
    // empty one becomes "[]". Articles show code and quantity only; pieces and finish are not
    // compared here.
    for (const CArticolo& a : list)
        out.push_back(a.Codice.empty() ? "[" + a.DescrCorta.utf8_string() + "]"
                                       : a.Codice.utf8_string() + "*" + std::to_string(a.Quantita));
    return out;
}

using Lines = std::vector<std::string>;

Lines Without(Lines lines, const Lines& missing)
{
    for (const std::string& m : missing)
    {
        const auto it = std::find(lines.begin(), lines.end(), m);
        // A name that is not in the list fails the test, which catches typing errors in the cases.
        // The check does not stop the function, so the test below is still needed: erasing end()
        // is undefined behaviour.
        EXPECT_NE(it, lines.end()) << m;
        if (it != lines.end())
            lines.erase(it);
    }
    return lines;
}

// A double window that goes through every step: lever handle, both kits, claws, bolt and keeper,
// a tall sash and a 170 kg hinge with horizontal pivot (base kit replaced at the end).
CSerramento EveryStep()
{
    CSerramento e = DoubleWindow();
    // The width must lie within 430 to 849, the range of the BR-PN stay arm in the fixture; the
    // 1000 inherited from SingleWindow would not.
    e.LarghezzaAnta = 780;
    e.AltezzaAnta = 1500;
    e.TipoCerniera = 3;
    e.TipoComando = 1;
    e.Kit6PuntiChiusura = true;
    e.Kit8PuntiChiusura = true;
    e.NRostriAntiEffrazione = 2;
    // Replaces the two bolts of DoubleWindow with one bolt and its keeper, hence PALETTO*1 and
    // NASELLO-R*1.
    e.ChiusuraAntaAffiancata = 1;
    return e;
}

PartsListSelections EveryStepSelections()
{
    PartsListSelections s = Selections();
    s.hingeTypeCode = 3;
    // The window itself still carries handle 1117 from SingleWindow; the expected MA-1130 follows
    // this selection.
    s.handleCodeId = 1130;
    return s;
}

// The order matters, because the lists are compared line by line and one case below changes the
// line at index 1. Rods A to D are R1730, the "in dotazione" line, R1727 and R1725. The main sash
// is right-hand, so the side sash takes the left-hand hinge AA-L.
const Lines kHealthy = {
    "[ANTA RIBALTA]",
    "4700.O3R*1",
    "4710*1",
    "BR-PN*1",
    "CE-SUPPORT*1",
    "CE-170*1",
    "MA-1130*1",
    "MA-ACC*1",
    "K6-R*1",
    "K8-R*1",
    "ROSTRO*2",
    "R1730*1",
    "[ASTA B: in dotazione]",
    "R1727*1",
    "R1725*1",
    "[]",
    "[ANTA AFFIANCATA]",
    "AA-L*1",
    "AA-SUPPORT*1",
    "AA-ALTA*1",
    "PALETTO*1",
    "NASELLO-R*1",
    "2525W*1",
};

} // namespace

TEST(CalcolaArticoliErrors, EveryStepWorksOnAHealthyCatalogue)
{
    CPartsListCatalogue cat;
    AddWindowHardware(cat);
    EXPECT_EQ(Summary(CalcolaArticoli(cat.Context(), EveryStep(), EveryStepSelections())), kHealthy);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(CalcolaArticoliErrors, AFailingStepReportsOnceAndTheListGoesOn)
{
    struct Case
    {
        const char* what;
        std::function<void(CPartsListCatalogue&)> breakIt;
        Lines expected;
        size_t errors;
    };
    // What is lost depends on the order within a step. Lines added before the failing query stay,
    // and those after it are skipped: with the claws unreadable both kits remain, while an
    // unreadable 6-point kit also takes the 8-point kit and the claws with it.
    const Case cases[] = {
        {"base kit table missing", [](CPartsListCatalogue& c) { c.Exec("DROP TABLE KM4_KIT_BASE"); },
         Without(kHealthy, {"4700.O3R*1", "4710*1"}), 1},
        {"stay arm table missing", [](CPartsListCatalogue& c) { c.Exec("DROP TABLE KM4_BRACCI_PALETTO_NASELLO"); },
         Without(kHealthy, {"BR-PN*1"}), 1},
        {"hinge table renamed",
         [](CPartsListCatalogue& c) { c.Exec("ALTER TABLE KM4_CERNIERE RENAME TO KM4_CERNIERE_OLD"); },
         Without(kHealthy, {"CE-170*1", "CE-SUPPORT*1"}), 1},
        {"lever accessory unreadable: the handle stays", [](CPartsListCatalogue& c) { c.BreakArticles("1771"); },
         Without(kHealthy, {"MA-ACC*1"}), 1},
        {"handle unreadable: the step ends", [](CPartsListCatalogue& c) { c.BreakArticles("1130"); },
         Without(kHealthy, {"MA-1130*1", "MA-ACC*1"}), 1},
        {"6-point kit unreadable: no 8-point kit, no claws", [](CPartsListCatalogue& c) { c.BreakArticles("1743"); },
         Without(kHealthy, {"K6-R*1", "K8-R*1", "ROSTRO*2"}), 1},
        {"claws unreadable: the kits stay", [](CPartsListCatalogue& c) { c.BreakArticles("1776"); },
         Without(kHealthy, {"ROSTRO*2"}), 1},
        {"rod C unreadable: A and B stay, D is skipped", [](CPartsListCatalogue& c) { c.BreakArticles("1727"); },
         Without(kHealthy, {"R1727*1", "R1725*1"}), 1},
        {"side-sash hinge table missing", [](CPartsListCatalogue& c) { c.Exec("DROP TABLE KM4_ANTA_AFFIANCATA"); },
         Without(kHealthy, {"AA-L*1", "AA-SUPPORT*1"}), 1},
        {"bolt unreadable: no keeper, no espagnolette", [](CPartsListCatalogue& c) { c.BreakArticles("1760"); },
         Without(kHealthy, {"PALETTO*1", "NASELLO-R*1", "2525W*1"}), 1},
        {"replacement unreadable: the base kit stays", [](CPartsListCatalogue& c) { c.BreakArticles("1847"); },
         []
         {
             Lines l = kHealthy;
             // Index 1 is the base kit. 4700.2R is the one first chosen for a right-hand sash with
             // horizontal pivot, and it stays when its replacement 4700.O3R cannot be read.
             l[1] = "4700.2R*1";
             return l;
         }(),
         1},
        // One box per failing query: base kits, stay arms, hinges, handle, kits, rods, side-sash
        // hinges, side-sash accessories. No base kit is left to replace.
        {"descriptions missing", [](CPartsListCatalogue& c) { c.Exec("DROP TABLE T_ARTICLE_SHORT_DESCS"); },
         Lines{"[ANTA RIBALTA]", "[]", "[ANTA AFFIANCATA]"}, 8},
    };
    for (const Case& c : cases)
    {
        CPartsListCatalogue cat;
        AddWindowHardware(cat);
        // The damage must come after the rows are added, because BreakArticles turns T_ARTICLES
        // into a view, which SQLite does not let the fixture insert into.
        c.breakIt(cat);
        EXPECT_EQ(Summary(CalcolaArticoli(cat.Context(), EveryStep(), EveryStepSelections())), c.expected) << c.what;
        const std::vector<wxString> errors = cat.reporter.Errors();
        EXPECT_EQ(errors.size(), c.errors) << c.what;
        // Equal counts mean that no message of another kind was shown.
        EXPECT_EQ(cat.reporter.messages.size(), errors.size()) << c.what;
        for (const wxString& error : errors)
            EXPECT_TRUE(error.StartsWith(kDataAccessPrefix)) << c.what << ": " << error;
    }
}

TEST(CalcolaArticoliErrors, ClosedConnectionGivesErrorBoxesNotACrash)
{
    CPartsListCatalogue cat;
    AddWindowHardware(cat);
    // The rows are added first, as that needs an open connection. The fixture's destructor checks
    // IsOpen, so it does not close the database twice.
    cat.Db().Close();
    EXPECT_EQ(Summary(CalcolaArticoli(cat.Context(), EveryStep(), EveryStepSelections())),
              (Lines{"[ANTA RIBALTA]", "[]", "[ANTA AFFIANCATA]"}));
    const std::vector<wxString> errors = cat.reporter.Errors();
    // The same count as with the descriptions missing: each step tries its own query and reports
    // its own failure, rather than the first error ending the calculation.
    EXPECT_EQ(errors.size(), 8u);
    for (const wxString& error : errors)
        EXPECT_TRUE(error.StartsWith(kDataAccessPrefix)) << error;
}
