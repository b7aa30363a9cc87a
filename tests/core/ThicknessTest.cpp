/*
 * Checks how a glass size and a hinge type become a thickness in whole millimetres, and the table
 * of types those results rest on. Massimo joins the two: it looks a code up and passes that row's
 * numbers to the formula, so a wrong row also shows as a wrong thickness. The rounding is tested
 * apart on plain doubles, including values no int can hold. The tests share no state and can run
 * in any order.
 */
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The code must be in the table, because the row is read at once and FindHingeType gives nullptr
// for codes such as 0 and 7.
int Massimo(int h, int w, int code)
{
    const HingeType* type = FindHingeType(code);
    return SpessoreMassimo(h, w, type->a, type->b, type->c);
}

} // namespace

// Types 4, 5 and 6 have the same a, b and c in the table, so their columns agree: 36, 36, 36 for
// 1200 x 800.
TEST(Thickness, LargestGlassPerHingeType)
{
    struct Case { int h, w; int expected[kHingeTypeCount]; };
    const Case cases[] = {
        {1200, 800, {53, 69, 84, 36, 36, 36}},
        {1400, 1000, {34, 45, 55, 21, 21, 21}},
        {1500, 1500, {14, 22, 22, 6, 6, 6}},
        {2000, 1200, {18, 24, 30, 14, 14, 14}},
    };
    // Codes start at 1 and the array at 0: type 3 at 1400 x 1000 is expected[2], which is 55.
    for (const Case& c : cases)
        for (int code = 1; code <= kHingeTypeCount; ++code)
            EXPECT_EQ(Massimo(c.h, c.w, code), c.expected[code - 1]) << c.h << " x " << c.w << ", type " << code;
}

// The first value is floored, and one is added when the second reaches the next whole number.
// 58.49 gives 58, and 60.05 is at least 59, so the result is 59; it stays 59 although 60.05 is
// past 60 too. A NaN as second value reaches nothing and leaves 58.
TEST(Thickness, OneMoreKilogramReachingTheNextMillimetreCountsIt)
{
    struct Case { double p, q; int expected; };
    const Case cases[] = {
        {58.49, 60.05, 59},
        {58.49, 59.0, 59},   // the next millimetre exactly
        {58.49, 58.99, 58},
        {58.0, 58.0, 58},
        {-0.5, 0.2, 0},      // floor of -0.5 is -1, one more reaches 0
        {-3.2, -3.1, -4},
        {58.49, std::nan(""), 58},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrotondaSpessore(c.p, c.q), c.expected) << c.p << " / " << c.q;
}

TEST(Thickness, ValuesThatAreNoNumberOrBeyondIntNeverWrap)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ArrotondaSpessore(std::nan(""), 1.0), INT_MIN);
    EXPECT_EQ(ArrotondaSpessore(inf, inf), INT_MIN);
    EXPECT_EQ(ArrotondaSpessore(-inf, 1.0), INT_MIN);
    EXPECT_EQ(ArrotondaSpessore(1e300, 1e300), INT_MAX);
    EXPECT_EQ(ArrotondaSpessore(-1e300, -1e300), INT_MIN);
    // The floor is 2147483646 and the second value reaches one more, so INT_MAX is here the
    // ordinary result of the rounding.
    EXPECT_EQ(ArrotondaSpessore(2147483646.5, 2147483647.5), INT_MAX);
}

TEST(Thickness, SizesWithoutMeaningMakeEveryHingeInfeasible)
{
    // A side of exactly 100 mm, or no width, divides by zero: the smallest int.
    struct Size { int h, w; };
    const Size undefined[] = {{100, 800}, {1200, 100}, {1200, 0}, {0, 0}, {100, 100}};
    for (const Size& c : undefined)
        for (int code = 1; code <= kHingeTypeCount; ++code)
            EXPECT_EQ(Massimo(c.h, c.w, code), INT_MIN) << c.h << " x " << c.w << ", type " << code;

    // The extremes of int go through the formulas without overflow and carry no glass.
    const Size extreme[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN},
                            {INT_MIN, 800},     {1200, INT_MAX}};
    for (const Size& c : extreme)
        for (int code = 1; code <= kHingeTypeCount; ++code)
            EXPECT_LE(Massimo(c.h, c.w, code), 0) << c.h << " x " << c.w << ", type " << code;
}

TEST(HingeTypes, TableOfTypes)
{
    struct Case { int code; const char* label; int a, b, c; bool soloStandard; int maxWidth; };
    const Case cases[] = {
        {1, "Portata max 110 Kg sormonto", 110, 40, 100, false, 1700},
        {2, "Portata max 140 Kg sormonto", 140, 60, 130, false, 1700},
        {3, "Portata max 170 Kg sormonto", 170, 60, 130, false, 1700},
        {4, "Portata max 70 Kg compl. int.", 110, 25, 70, true, 1500},
        {5, "Portata max 70 Kg compl. int. dente 4 mm", 110, 25, 70, true, 1500},
        {6, "Portata max 70 Kg compl. int. H battuta 10 mm", 110, 25, 70, true, 1500},
    };
    for (const Case& c : cases)
    {
        const HingeType* t = FindHingeType(c.code);
        // The row is dereferenced below, so a missing one must end the test here.
        ASSERT_NE(t, nullptr) << c.code;
        EXPECT_EQ(EtichettaCerniera(*t), wxString::FromUTF8(c.label));
        EXPECT_EQ(t->a, c.a) << c.code;
        EXPECT_EQ(t->b, c.b) << c.code;
        EXPECT_EQ(t->c, c.c) << c.code;
        EXPECT_EQ(t->soloStandard, c.soloStandard) << c.code;
        EXPECT_EQ(MinLarghezza(c.code), 360) << c.code;
        EXPECT_EQ(MaxLarghezza(c.code), c.maxWidth) << c.code;
    }
    EXPECT_EQ(FindHingeType(0), nullptr);
    EXPECT_EQ(FindHingeType(7), nullptr);
    // An entry without a hinge type is held to the wider range.
    EXPECT_EQ(MaxLarghezza(0), 1700);
}

// Code and packaging choose the article together, though not for type 4, which has 1719 in both.
// Codes outside the table, 0 and 9, give article 0.
TEST(HingeTypes, FinishArticleByTypeAndPackaging)
{
    struct Case { int code, confezionamento, article; };
    const Case cases[] = {
        {1, 0, 1717}, {1, 1, 1718}, {2, 0, 1722}, {2, 1, 1718}, {3, 0, 1723}, {3, 1, 1724},
        {4, 0, 1719}, {4, 1, 1719}, {5, 0, 1720}, {6, 0, 1899}, {0, 0, 0}, {9, 1, 0},
        {1, 7, 1718}, // any packaging but Standard is Industriale
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArticoloFinitureCerniera(c.code, c.confezionamento), c.article) << c.code << "/" << c.confezionamento;
}
