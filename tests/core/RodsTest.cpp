/*
 * Checks which rods CalcolaAste picks for a window's width and height, and how their lines read. A
 * and C depend on the height, B and D on the width, and C and D also need their kit flag. Each
 * test fills a fake catalogue with AddRods, takes a context from it and compares the returned
 * lines in letter order. The catalogue's reporter shows whether an error was raised on the way.
 */
#include "catalogue/PartsList.h"

#include "PartsListFixture.h"

#include <gtest/gtest.h>

namespace
{

// Rods 1725..1735 with codes "R<id>".
void AddRods(CPartsListCatalogue& cat)
{
    for (int id = 1725; id <= 1735; ++id)
        cat.Article(id, "R" + std::to_string(id), "LR", "S", true, 1);
}

// "A1726" for rod A article 1726, "B-" for the information line.
std::vector<std::string> Summary(const std::vector<CArticolo>& lines)
{
    std::vector<std::string> out;
    for (const CArticolo& a : lines)
    {
        // The letter is read at index 5, right after "ASTA ", so every line's description has to
        // begin that way. The code loses its leading R: "R1726" under "ASTA A" becomes "A1726".
        const std::string letter = a.DescrCorta.utf8_string().substr(5, 1);
        out.push_back(a.Codice.empty() ? letter + "-" : letter + a.Codice.utf8_string().substr(1));
    }
    return out;
}

} // namespace

TEST(CalcolaAste, BandEdges)
{
    CPartsListCatalogue cat;
    AddRods(cat);
    PartsListContext ctx = cat.Context();
    struct Case
    {
        int w, h;
        bool kit6, kit8;
        std::vector<std::string> rods;
    };
    // Sizes mostly come in pairs on either side of a limit: height 899 gives A1726 and 900 gives
    // A1727. Article numbers do not always rise with the size, since 2150 gives A1734 but 2350
    // gives A1733. Height 2701 drops A and C but keeps B, and width 1701 drops B and D but keeps
    // A.
    const Case cases[] = {
        // Rod A by height.
        {1000, 700, false, false, {"A1726", "B1726"}},
        {1000, 899, false, false, {"A1726", "B1726"}},
        {1000, 900, false, false, {"A1727", "B1726"}},
        {1000, 2099, false, false, {"A1732", "B1726"}},
        {1000, 2150, false, false, {"A1734", "B1726"}},
        {1000, 2350, false, false, {"A1733", "B1726"}},
        {1000, 2700, false, false, {"A1735", "B1726"}},
        {1000, 2701, false, false, {"B1726"}},
        {1000, 699, false, false, {"B1726"}},
        // Rod B by width.
        {359, 1000, false, false, {"A1727"}},
        {360, 1000, false, false, {"A1727", "B-"}},
        {794, 1000, false, false, {"A1727", "B-"}},
        {795, 1000, false, false, {"A1727", "B1725"}},
        {944, 1000, false, false, {"A1727", "B1725"}},
        {945, 1000, false, false, {"A1727", "B1726"}},
        {1700, 1000, false, false, {"A1727", "B1729"}},
        {1701, 1000, false, false, {"A1727"}},
        // Rod C by height, only with the 6-point kit.
        {1000, 1299, true, false, {"A1728", "B1726", "C1726"}},
        {1000, 1300, true, false, {"A1729", "B1726", "C1727"}},
        {1000, 1300, false, false, {"A1729", "B1726"}},
        {1000, 2700, true, false, {"A1735", "B1726", "C1730"}},
        {1000, 2701, true, false, {"B1726"}},
        // Rod D by width, only with the 8-point kit.
        {509, 1000, false, true, {"A1727", "B-"}},
        {510, 1000, false, true, {"A1727", "B-", "D1725"}},
        {1199, 1000, false, true, {"A1727", "B1727", "D1725"}},
        {1200, 1000, false, true, {"A1727", "B1727", "D1726"}},
        {1700, 1000, false, true, {"A1727", "B1729", "D1726"}},
        {1701, 1000, false, true, {"A1727"}},
        // All four, in letter order.
        {1200, 2200, true, true, {"A1734", "B1727", "C1729", "D1726"}},
        {0, 0, true, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Summary(CalcolaAste(ctx, c.w, c.h, c.kit6, c.kit8)), c.rods)
            << c.w << " x " << c.h << " kit6 " << c.kit6 << " kit8 " << c.kit8;
    // A size outside every band just yields no line; it is not reported as an error.
    EXPECT_TRUE(cat.reporter.messages.empty());
}

TEST(CalcolaAste, LinesCarryThePrefixedDescription)
{
    CPartsListCatalogue cat;
    AddRods(cat);
    // Only rod 1727 gets a text in language 2, so it is the only rod that can appear in the second
    // half of this test.
    cat.Description(1727, 2, "tringle 1727");
    // Width 700 falls in B's information band (360 to 794) and gives D 1725; height 1300 gives A
    // 1729 and C 1727. The information line has no code, only a description.
    const std::vector<CArticolo> expected = {
        Line("R1729", "ASTA A: R1729 it", 1, "", 1),
        Header("ASTA B: in dotazione"),
        Line("R1727", "ASTA C: R1727 it", 1, "", 1),
        Line("R1725", "ASTA D: R1725 it", 1, "", 1),
    };
    EXPECT_EQ(CalcolaAste(cat.Context(), 700, 1300, true, true), expected);

    // A rod without a text in the language is simply missing; the information line stays.
    const std::vector<CArticolo> french = {
        Header("ASTA B: in dotazione"),
        Line("R1727", "ASTA C: tringle 1727", 1, "", 1),
    };
    EXPECT_EQ(CalcolaAste(cat.Context(2), 700, 1300, true, true), french);
    EXPECT_TRUE(cat.reporter.messages.empty());
}

// Rods are looked up in letter order and the first failure ends the run. A, found before B breaks,
// stays in the result, and exactly one error is reported.
TEST(CalcolaAste, ErrorSkipsTheRemainingLetters)
{
    CPartsListCatalogue cat;
    AddRods(cat);
    // Rod B (1728 at width 1400) breaks; A, C and D are fine on their own.
    cat.BreakArticles("1728");
    const std::vector<CArticolo> lines = CalcolaAste(cat.Context(), 1400, 1000, true, true);
    const std::vector<CArticolo> expected = {Line("R1727", "ASTA A: R1727 it", 1, "", 1)};
    EXPECT_EQ(lines, expected);
    const std::vector<wxString> errors = cat.reporter.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].StartsWith(kDataAccessPrefix)) << errors[0];
}
