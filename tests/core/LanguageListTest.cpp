// The language list as each interface language shows it: every language also named in itself,
// so that a user who cannot read the interface's language finds their own.

#include "app/Language.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstdlib>
#include <vector>

namespace {

struct ListCase
{
    int language;
    const char* code;
    std::vector<const char*> names; // the list, in the order of kOfferedLanguages
    const char* restart;            // the message after a change
};

const ListCase kCases[] = {
    {wxLANGUAGE_ITALIAN, "it",
     {"(Usa la lingua del sistema)", "Inglese (English)", "Francese (Français)", "Tedesco (Deutsch)", "Italiano",
      "Russo (Русский)", "Spagnolo (Español)"},
     "Riavvia il programma perche' la modifica abbia effetto."},
    {wxLANGUAGE_ENGLISH, "en",
     {"(Use default language)", "English", "French (Français)", "German (Deutsch)", "Italian (Italiano)",
      "Russian (Русский)", "Spanish (Español)"},
     "You must restart the program for this change to take effect."},
    {wxLANGUAGE_RUSSIAN, "ru",
     {"(Язык системы)", "Английский (English)", "Французский (Français)", "Немецкий (Deutsch)",
      "Итальянский (Italiano)", "Русский", "Испанский (Español)"},
     "Изменение вступит в силу после перезапуска программы."},
    {wxLANGUAGE_GERMAN, "de",
     {"(Sprache des Systems)", "Englisch (English)", "Französisch (Français)", "Deutsch", "Italienisch (Italiano)",
      "Russisch (Русский)", "Spanisch (Español)"},
     "Die Änderung wird nach einem Neustart des Programms wirksam."},
};

class LanguageListTest : public testing::TestWithParam<ListCase>
{
};

} // namespace

TEST_P(LanguageListTest, NamesEachLanguageAlsoInItself)
{
    const ListCase& c = GetParam();
    // Without the system's locale for the language: the catalogues beside the program alone.
    CTempDir noLocales;
    setenv("LOCPATH", noLocales.Path().utf8_str(), 1);
    wxLocale locale;
    {
        wxLogNull quiet;
        StartLanguage(locale, c.language, wxS(KM4_PROGRAM_DIR "/languages"));
    }
    unsetenv("LOCPATH");

    std::vector<wxString> shown;
    for (const OfferedLanguage& l : kOfferedLanguages)
        shown.push_back(NomeLinguaInElenco(l));
    std::vector<wxString> expected;
    for (const char* name : c.names)
        expected.push_back(wxString::FromUTF8(name));
    EXPECT_EQ(expected, shown);
    EXPECT_EQ(wxString::FromUTF8(c.restart),
              wxGetTranslation(wxS("You must restart the program for this change to take effect.")));
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageListTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.code); });
