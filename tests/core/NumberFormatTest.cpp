/*
 * Checks the conversions between int and text in both directions, including the limits of int.
 */
#include "base/NumberFormat.h"

#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberFormat, IntToStringIsPlainDecimal)
{
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-1000), "-1000");
    EXPECT_EQ(IntToString(INT_MAX), "2147483647");
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    // Zero is the one value here on which the two functions differ: "0" against an empty text.
    EXPECT_EQ(IntToStringOrEmpty(0), "");
    EXPECT_EQ(IntToStringOrEmpty(7), "7");
}

TEST(NumberFormat, LeadingIntReadsLikeTheJobFileAndTheDialog)
{
    struct Case { const char* text; int expected; };
    // Leading white space and one sign are accepted, then digits up to the first other character,
    // so "12e3" gives 12. Without digits the result is 0. Values out of range stop at the nearest
    // limit: 2147483648 gives INT_MAX.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12", 12}, {"12abc", 12}, {"12e3", 12}, {"  42", 42}, {"\n\t-7x", -7},
        {"+5", 5}, {"-", 0}, {"1 2", 1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", INT_MAX},
        {"000123", 123}, {"1.5", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingInt(wxString::FromUTF8(c.text)), c.expected) << "text: '" << c.text << "'";
}
