// Texts translated once for a run: the same words as the toolkit's own look-up, and never a
// language the run did not start in.

#include "base/TestiTradotti.h"

#include "app/Language.h"

#include <gtest/gtest.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <memory>

namespace
{

const char* const kTesto = wxTRANSLATE("ANTA RIBALTA");

std::unique_ptr<wxLocale> Lingua(int language)
{
    auto locale = std::make_unique<wxLocale>();
    wxLogNull quiet;
    StartLanguage(*locale, language, wxS(KM4_PROGRAM_DIR "/languages"));
    return locale;
}

} // namespace

TEST(TestiTradotti, KeepTheLanguageOfTheirRunOnly)
{
    auto french = Lingua(wxLANGUAGE_FRENCH);
    const wxString francese = wxGetTranslation(wxString::FromUTF8(kTesto));
    ASSERT_NE(francese, wxString::FromUTF8(kTesto)) << "no French catalogue";
    {
        const CTestiTradotti run;
        EXPECT_EQ(Tradotto(kTesto), francese);
        // Asked again in the run: the same text.
        EXPECT_EQ(Tradotto(kTesto), francese);
        {
            const CTestiTradotti inner;
            EXPECT_EQ(Tradotto(kTesto), francese);
        }
        EXPECT_EQ(Tradotto(kTesto), francese);
    }
    french.reset();

    // The next language, in a run or not, is never answered from the French run.
    auto german = Lingua(wxLANGUAGE_GERMAN);
    const wxString tedesco = wxGetTranslation(wxString::FromUTF8(kTesto));
    ASSERT_NE(tedesco, francese);
    EXPECT_EQ(Tradotto(kTesto), tedesco);
    const CTestiTradotti run;
    EXPECT_EQ(Tradotto(kTesto), tedesco);
}
