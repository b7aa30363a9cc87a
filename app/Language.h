#pragma once

#include <wx/string.h>

class wxConfigBase;
class IReporter;

// The seven interface languages offered, in list order; the first stands for the system's.
struct OfferedLanguage
{
    const char* name; // English name, translated when shown
    int language;     // wxLanguage
};
extern const OfferedLanguage kOfferedLanguages[7];

// The language to initialise the locale with, given the stored choice (0 when none) and
// the system language. 0 means the system default, which is kept only when the system
// speaks one of the six languages exactly (no regional variant); otherwise English.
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

// The stored interface language ("/Settings/ui_language"): 0 (the system default) when
// none is stored or "default"; an unknown name is reported as an error and gives 0 too.
int LinguaSalvata(wxConfigBase& config, IReporter& reporter);
// Stores "default" for the system language, the canonical name otherwise; the "no choice"
// value stores nothing.
void SalvaLingua(wxConfigBase& config, int language);

// Language for a short code on the command line ("it", "fr", "de", "en", "es", "ru"), or -1.
int LanguageFromCode(const wxString& code);
