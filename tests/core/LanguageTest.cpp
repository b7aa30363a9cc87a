#include "app/Language.h"

#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cstdlib>
#include <vector>

namespace {

// Error messages logged while it lives.
class CErrorCapture : public wxLog
{
public:
    CErrorCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CErrorCapture() override { wxLog::SetActiveTarget(m_previous); }

    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(msg);
    }

private:
    wxLog* m_previous;
};

// The process's locale settings as a user's session would have them, for the test's span.
class CSystemLocale
{
public:
    CSystemLocale(const char* lcAll, const char* locPath = nullptr)
    {
        setenv("LC_ALL", lcAll, 1);
        if (locPath)
            setenv("LOCPATH", locPath, 1);
    }
    ~CSystemLocale()
    {
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
    }
};

const wxString kLanguages = wxS(KM4_PROGRAM_DIR "/languages");

} // namespace

TEST(Language, StartupChoiceFromStoredAndSystemLanguage)
{
    struct Case
    {
        const char* what;
        int stored, system;
        int expectedLocale, expectedId;
        bool expectedFrench;
    };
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
        // A system set up in the language's home country: the toolkit names these apart from
        // the generic language, and they are the system language all the same.
        {"German (Germany) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_GERMAN_GERMANY, wxLANGUAGE_DEFAULT, 3, false},
        {"French (France) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_FRENCH_FRANCE, wxLANGUAGE_DEFAULT, 2, true},
        {"Italian (Italy) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_ITALIAN_ITALY, wxLANGUAGE_DEFAULT, 1, false},
        {"Spanish (Spain) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_SPANISH_SPAIN, wxLANGUAGE_DEFAULT, 5, false},
        {"Russian (Russia) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_RUSSIAN_RUSSIA, wxLANGUAGE_DEFAULT, 6, false},
        {"English (UK) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_ENGLISH_UK, wxLANGUAGE_DEFAULT, 4, false},
        {"English (US) system", wxLANGUAGE_DEFAULT, wxLANGUAGE_ENGLISH_US, wxLANGUAGE_ENGLISH, 4, false},
        {"Austrian German system", wxLANGUAGE_DEFAULT, wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_ENGLISH, 4, false},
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
    EXPECT_TRUE(reporter.Errors().empty());
}

TEST(Language, UnknownStoredCodeIsReportedOnceAndTheSystemLanguageStarts)
{
    CTempDir dir;
    wxFileConfig config(wxS("Kolmexa4"), wxS("Tarvo"), dir.File(wxS("s.conf")));
    config.Write(wxS("/Settings/ui_language"), wxS("itlian"));
    const CSystemLocale german("de_DE.UTF-8");

    CRecordingReporter reporter;
    CErrorCapture logged;
    wxLocale locale;
    const LanguageChoice choice = StartLanguage(locale, LinguaSalvata(config, reporter), kLanguages);

    EXPECT_EQ(reporter.Errors(), std::vector<wxString>{wxS("Uknown locale code 'itlian' in registry.")});
    EXPECT_TRUE(logged.errors.empty());
    EXPECT_EQ(choice.localeLanguage, wxLANGUAGE_DEFAULT);
    EXPECT_EQ(choice.languageId, 3);
    EXPECT_TRUE(locale.IsOk());
    EXPECT_EQ(wxGetTranslation(wxS("Aggiungi")), wxString::FromUTF8("Hinzufügen"));
}

TEST(Language, TextsAreTranslatedWhereTheSystemLacksTheLocale)
{
    CTempDir dir;
    wxFileConfig config(wxS("Kolmexa4"), wxS("Tarvo"), dir.File(wxS("s.conf")));
    SalvaLingua(config, wxLANGUAGE_RUSSIAN);
    // With its own empty locale folder the C library knows no locale but C.
    const CSystemLocale none("C.UTF-8", dir.Path().utf8_str());

    CRecordingReporter reporter;
    CErrorCapture logged;
    wxLocale locale;
    const LanguageChoice choice = StartLanguage(locale, LinguaSalvata(config, reporter), kLanguages);

    EXPECT_FALSE(locale.IsOk());
    EXPECT_TRUE(reporter.Errors().empty());
    EXPECT_TRUE(logged.errors.empty()) << "the missing locale was logged";
    EXPECT_EQ(choice.languageId, 6);
    EXPECT_EQ(wxGetTranslation(wxS("Aggiungi")), wxString::FromUTF8("Добавить"));
    // The toolkit's own texts come from its catalogue beside the program.
    EXPECT_EQ(wxGetTranslation(wxS("&Yes")), wxString::FromUTF8("&Да"));
}
