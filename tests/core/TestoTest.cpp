#include "job/Testo.h"

#include <gtest/gtest.h>

#include <string>

// A text taken from the toolkit keeps every character, whether it starts plain ASCII, turns to
// other characters midway or carries one UTF-8 cannot (written as U+FFFD, as the writer does).
TEST(TestoTest, FromToolkitString)
{
    struct Case
    {
        const char* what;
        std::wstring text;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", L"", ""},
        {"plain ASCII", L"F1 sinistra 7", "F1 sinistra 7"},
        {"other characters after ASCII", L"Finestra \u00e8 \u0436", "Finestra \xC3\xA8 \xD0\xB6"},
        {"other characters first", L"\u00e8a",
         "\xC3\xA8"
         "a"},
        {"a character beyond the first plane", L"x\U0001F600y", "x\xF0\x9F\x98\x80y"},
        {"a lone surrogate after ASCII", std::wstring(L"ab") + wchar_t(0xD800) + L"c",
         "ab\xEF\xBF\xBD"
         "c"},
        {"DEL, the last ASCII character", L"a\x7f\x80", "a\x7f\xC2\x80"},
    };
    for (const Case& c : cases)
    {
        CTesto testo;
        testo = "something before";
        testo = wxString(c.text);
        EXPECT_EQ(testo.Utf8(), c.utf8) << c.what;
        EXPECT_EQ(CTesto(wxString(c.text)).Utf8(), c.utf8) << c.what;
    }
}
