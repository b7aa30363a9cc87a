#pragma once

#include <wx/string.h>

class wxConfigBase;
class wxLocale;
class IReporter;

// The seven interface languages offered, in list order; the first stands for the system's.
struct OfferedLanguage
{
    const char* name;    // English name, translated when shown
    int language;        // wxLanguage
    const char* ownName; // the language's name in itself (UTF-8), empty for the system's
};
extern const OfferedLanguage kOfferedLanguages[7];

// A language as the list shows it: its name in the interface's language followed by its name
// in itself, so that whoever cannot read the interface still finds their own ("Tedesco
// (Deutsch)"); the name alone where the two are the same.
wxString NomeLinguaInElenco(const OfferedLanguage& language);

// The system language as the list of languages sees it. The toolkit tells the language of
// its home country (de_DE, fr_FR, it_IT, es_ES, ru_RU, en_GB) apart from the generic one;
// the list offers only the generic one, so those count as it. Other variants stay as they are.
int GenericLanguage(int systemLanguage);

// The language to initialise the locale with, given the stored choice (0 when none) and
// the system language. 0 means the system default, which is kept only when the system
// speaks one of the six languages (no regional variant such as Swiss German); otherwise English.
int ChooseStartupLanguage(int storedLanguage, int systemLanguage);

// Catalogue language code for the language the locale actually uses:
// Italian 1, French 2, German 3, English 4, Spanish 5, Russian 6, any other 4.
int CatalogueLanguageId(int localeLanguage);

// The French variants apply when the locale's canonical name begins with "fr".
bool IsFrenchLocale(const wxString& canonicalName);

// What start-up derives from the stored and the system language.
struct LanguageChoice
{
    int localeLanguage = 0; // passed to wxLocale::Init
    int resolvedLanguage = 0; // the language the locale then uses
    int languageId = 4;
    bool isFrench = false;
};
LanguageChoice DeriveLanguage(int storedLanguage, int systemLanguage);

// Starts the interface language on `locale`: the stored choice (0 for none) or the system's,
// with the catalogues "wxstd" and "Kolmexa4" looked up in `languagesFolder`. The texts are
// translated even where the system has no locale for the language (it is not generated):
// only the toolkit's GTK labels and the number formats then stay as they were.
LanguageChoice StartLanguage(wxLocale& locale, int storedLanguage, const wxString& languagesFolder);

// The stored interface language ("/Settings/ui_language"): 0 (the system default) when
// none is stored or "default"; an unknown name is reported as an error and gives 0 too.
int LinguaSalvata(wxConfigBase& config, IReporter& reporter);
// Stores "default" for the system language, the canonical name otherwise; the "no choice"
// value stores nothing.
void SalvaLingua(wxConfigBase& config, int language);

// Language for a short code on the command line ("it", "fr", "de", "en", "es", "ru"), or -1.
int LanguageFromCode(const wxString& code);
