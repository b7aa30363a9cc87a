/*
 * Checks how the interface language is chosen at startup, how French is recognised and how the
 * user's choice is kept in the configuration. DeriveLanguage gets the stored and the system
 * language as plain arguments, so its results do not depend on the machine running the test. The
 * storage tests use a configuration file in a temporary folder and a reporter that records errors
 * instead of showing them.
 */
#include "app/Language.h"

#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/intl.h>

TEST(Language, StartupChoiceFromStoredAndSystemLanguage)
{
    struct Case
    {
        const char* what;
        int stored, system;
        int expectedLocale, expectedId;
        bool expectedFrench;
    };
    // A stored wxLANGUAGE_DEFAULT leaves the choice to the system. Plain German keeps
    // wxLANGUAGE_DEFAULT as the locale with id 3, while Swiss German, like Japanese, falls back to
    // English with id 4. A stored language wins and becomes the locale itself.
    const Case cases[] = {
        {"Italian system, nothing stored", wxLANGUAGE_DEFAULT, wxLANGUAGE_ITALIAN, wxLANGUAGE_DEFAULT, 1, false},
        {"Swiss German system", wxLANGUAGE_DEFAULT, wxLANGUAGE_GERMAN_SWISS, wxLANGUAGE_ENGLISH, 4, false},
        {"Canadian French system", wxLANGUAGE_DEFAULT, wxLANGUAGE_FRENCH_CANADIAN, wxLANGUAGE_ENGLISH, 4, false},
        {"French system", wxLANGUAGE_DEFAULT, wxLANGUAGE_FRENCH, wxLANGUAGE_DEFAULT, 2, true},
        {"German system", wxLANGUAGE_DEFAULT, wxLANGUAGE_GERMAN, wxLANGUAGE_DEFAULT, 3, false},
        {"Spanish system", wxLANGUAGE_DEFAULT, wxLANGUAGE_SPANISH, wxLANGUAGE_DEFAULT, 5, false},
        {"Russian system", wxLANGUAGE_DEFAULT, wxLANGUAGE_RUSSIAN, wxLANGUAGE_DEFAULT, 6, false},
        {"English system", wxLANGUAGE_DEFAULT, wxLANGUAGE_ENGLISH, wxLANGUAGE_DEFAULT, 4, false},
        {"Japanese system", wxLANGUAGE_DEFAULT, wxLANGUAGE_JAPANESE, wxLANGUAGE_ENGLISH, 4, false},
        {"unknown system", wxLANGUAGE_DEFAULT, wxLANGUAGE_UNKNOWN, wxLANGUAGE_ENGLISH, 4, false},
        {"stored French wins", wxLANGUAGE_FRENCH, wxLANGUAGE_ITALIAN, wxLANGUAGE_FRENCH, 2, true},
        {"stored Russian", wxLANGUAGE_RUSSIAN, wxLANGUAGE_JAPANESE, wxLANGUAGE_RUSSIAN, 6, false},
        {"stored Italian", wxLANGUAGE_ITALIAN, wxLANGUAGE_ENGLISH, wxLANGUAGE_ITALIAN, 1, false},
    };
    for (const Case& c : cases)
    {
        const LanguageChoice choice = DeriveLanguage(c.stored, c.system);
        EXPECT_EQ(choice.localeLanguage, c.expectedLocale) << c.what;
        EXPECT_EQ(choice.languageId, c.expectedId) << c.what;
        EXPECT_EQ(choice.isFrench, c.expectedFrench) << c.what;
    }
}

TEST(Language, FrenchFlagFollowsTheCanonicalName)
{
    EXPECT_TRUE(IsFrenchLocale(wxS("fr_FR")));
    EXPECT_TRUE(IsFrenchLocale(wxS("fr")));
    EXPECT_FALSE(IsFrenchLocale(wxS("it_IT")));
    EXPECT_FALSE(IsFrenchLocale(wxS("")));
}

TEST(Language, StoredLanguageRoundTrip)
{
    // Declared before the configuration, so that the folder outlives it: wxFileConfig writes
    // pending changes when it is destroyed.
    CTempDir dir;
    wxFileConfig config(wxS("Kolmexa4"), wxS("Tarvo"), dir.File(wxS("s.conf")));
    CRecordingReporter reporter;
    EXPECT_EQ(LinguaSalvata(config, reporter), wxLANGUAGE_DEFAULT);

    for (int language : {wxLANGUAGE_ENGLISH, wxLANGUAGE_FRENCH, wxLANGUAGE_GERMAN, wxLANGUAGE_ITALIAN,
                         wxLANGUAGE_RUSSIAN, wxLANGUAGE_SPANISH})
    {
        SalvaLingua(config, language);
        EXPECT_EQ(LinguaSalvata(config, reporter), language);
    }

    SalvaLingua(config, wxLANGUAGE_DEFAULT);
    EXPECT_EQ(config.Read(wxS("/Settings/ui_language"), wxS("?")), "default");
    EXPECT_EQ(LinguaSalvata(config, reporter), wxLANGUAGE_DEFAULT);

    // Cancelling the list stores nothing.
    SalvaLingua(config, wxLANGUAGE_ITALIAN);
    SalvaLingua(config, wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(LinguaSalvata(config, reporter), wxLANGUAGE_ITALIAN);
    // One reporter serves all the reads above, so this covers the first one too: a missing entry
    // is no error.
    EXPECT_TRUE(reporter.Errors().empty());
}

TEST(Language, UnknownStoredCodeIsReportedAndGivesTheSystemLanguage)
{
    CTempDir dir;
    wxFileConfig config(wxS("Kolmexa4"), wxS("Tarvo"), dir.File(wxS("s.conf")));
    // SalvaLingua takes a language number, so a misspelt code has to be written straight to the
    // key.
    config.Write(wxS("/Settings/ui_language"), wxS("itlian"));

    CRecordingReporter reporter;
    EXPECT_EQ(LinguaSalvata(config, reporter), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(reporter.Errors(), std::vector<wxString>{wxS("Uknown locale code 'itlian' in registry.")});
}
