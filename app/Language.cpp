/*
 * Turns a stored choice and the system's language into the locale to start, the catalogue's
 * language number and the French flag. LinguaSalvata reads the choice from the configuration,
 * DeriveLanguage combines it with the system language without touching any locale, and
 * StartLanguage applies the result to a wxLocale. SalvaLingua writes a choice in the form
 * LinguaSalvata accepts. Through all of this wxLANGUAGE_DEFAULT, which is 0, stands for following
 * the system.
 */
#include "app/Language.h"

#include "base/Reporter.h"

#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

// wxTRANSLATE only marks the names for extraction, since this table is built before a locale is
// loaded. The translation is looked up each time a name is shown.
const OfferedLanguage kOfferedLanguages[7] = {
    {wxTRANSLATE("(Use default language)"), wxLANGUAGE_DEFAULT, ""},
    {wxTRANSLATE("English"), wxLANGUAGE_ENGLISH, "English"},
    {wxTRANSLATE("French"), wxLANGUAGE_FRENCH, "Français"},
    {wxTRANSLATE("German"), wxLANGUAGE_GERMAN, "Deutsch"},
    {wxTRANSLATE("Italian"), wxLANGUAGE_ITALIAN, "Italiano"},
    {wxTRANSLATE("Russian"), wxLANGUAGE_RUSSIAN, "Русский"},
    {wxTRANSLATE("Spanish"), wxLANGUAGE_SPANISH, "Español"},
};

wxString NomeLinguaInElenco(const OfferedLanguage& language)
{
    const wxString shown = wxGetTranslation(wxString::FromUTF8(language.name));
    const wxString own = wxString::FromUTF8(language.ownName);
    // The system's entry has no own name, and in an untranslated interface "English" equals its
    // own name; both are shown without brackets.
    if (own.empty() || own == shown)
        return shown;
    return shown + wxS(" (") + own + wxS(")");
}

namespace {

bool IsSupportedGeneric(int language)
{
    switch (language)
    {
    case wxLANGUAGE_ENGLISH:
    case wxLANGUAGE_FRENCH:
    case wxLANGUAGE_GERMAN:
    case wxLANGUAGE_ITALIAN:
    case wxLANGUAGE_RUSSIAN:
    case wxLANGUAGE_SPANISH:
        return true;
    default:
        return false;
    }
}

} // namespace

int GenericLanguage(int systemLanguage)
{
    switch (systemLanguage)
    {
    case wxLANGUAGE_ENGLISH_UK: return wxLANGUAGE_ENGLISH;
    case wxLANGUAGE_FRENCH_FRANCE: return wxLANGUAGE_FRENCH;
    case wxLANGUAGE_GERMAN_GERMANY: return wxLANGUAGE_GERMAN;
    case wxLANGUAGE_ITALIAN_ITALY: return wxLANGUAGE_ITALIAN;
    case wxLANGUAGE_RUSSIAN_RUSSIA: return wxLANGUAGE_RUSSIAN;
    case wxLANGUAGE_SPANISH_SPAIN: return wxLANGUAGE_SPANISH;
    default: return systemLanguage;
    }
}

int ChooseStartupLanguage(int storedLanguage, int systemLanguage)
{
    // A stored language wins without being checked against the six supported ones.
    if (storedLanguage != wxLANGUAGE_DEFAULT)
        return storedLanguage;
    return IsSupportedGeneric(GenericLanguage(systemLanguage)) ? wxLANGUAGE_DEFAULT : wxLANGUAGE_ENGLISH;
}

int CatalogueLanguageId(int localeLanguage)
{
    switch (localeLanguage)
    {
    case wxLANGUAGE_ITALIAN: return 1;
    case wxLANGUAGE_FRENCH: return 2;
    case wxLANGUAGE_GERMAN: return 3;
    case wxLANGUAGE_ENGLISH: return 4;
    case wxLANGUAGE_SPANISH: return 5;
    case wxLANGUAGE_RUSSIAN: return 6;
    default: return 4;
    }
}

bool IsFrenchLocale(const wxString& canonicalName)
{
    return canonicalName.StartsWith(wxS("fr"));
}

// With nothing stored and a system in French (France), the locale stays at the default, the
// resolved language is French, the id is 2 and isFrench is true. With Swiss German instead, both
// languages become English, the id is 4 and isFrench is false.
LanguageChoice DeriveLanguage(int storedLanguage, int systemLanguage)
{
    LanguageChoice choice;
    choice.localeLanguage = ChooseStartupLanguage(storedLanguage, systemLanguage);
    choice.resolvedLanguage =
        choice.localeLanguage == wxLANGUAGE_DEFAULT ? GenericLanguage(systemLanguage) : choice.localeLanguage;
    // The resolved language is passed, because wxLANGUAGE_DEFAULT itself would fall through to 4
    // even on an Italian system.
    choice.languageId = CatalogueLanguageId(choice.resolvedLanguage);
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(choice.resolvedLanguage);
    choice.isFrench = info && IsFrenchLocale(info->CanonicalName);
    return choice;
}

LanguageChoice StartLanguage(wxLocale& locale, int storedLanguage, const wxString& languagesFolder)
{
    wxLocale::AddCatalogLookupPathPrefix(languagesFolder);
    const LanguageChoice choice = DeriveLanguage(storedLanguage, wxLocale::GetSystemLanguage());
    {
        // A locale the system lacks is no error of the program's: its texts still come from
        // the catalogues below.
        wxLogNull quiet;
        locale.Init(choice.localeLanguage);
    }
    locale.AddCatalog(wxS("wxstd"));
    locale.AddCatalog(wxS("Kolmexa4"));
    return choice;
}

int LinguaSalvata(wxConfigBase& config, IReporter& reporter)
{
    // This moves the configuration's current path and does not restore it, so callers must set
    // their own path before using relative keys.
    config.SetPath(wxS("/Settings"));
    const wxString stored = config.Read(wxS("ui_language"), wxString());
    if (stored.empty() || stored == wxS("default"))
        return wxLANGUAGE_DEFAULT;

    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(stored);
    // The lookup also accepts descriptive names, so the code must match exactly: a stored "German"
    // finds the entry for "de" but is still refused.
    if (info && info->CanonicalName == stored)
        return info->Language;

    // At start-up this runs before the locale is initialised, so the message then appears
    // untranslated.
    reporter.ShowError(wxString::Format(_("Uknown locale code '%s' in registry."), stored));
    return wxLANGUAGE_DEFAULT;
}

void SalvaLingua(wxConfigBase& config, int language)
{
    // Returns before the path changes, so an earlier stored choice survives.
    if (language == wxLANGUAGE_UNKNOWN)
        return;
    config.SetPath(wxS("/Settings"));
    if (language == wxLANGUAGE_DEFAULT)
    {
        config.Write(wxS("ui_language"), wxS("default"));
    }
    else
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        // A language unknown to wxWidgets also leaves the stored value as it was.
        if (info)
            config.Write(wxS("ui_language"), info->CanonicalName);
    }
    config.Flush();
}

int LanguageFromCode(const wxString& code)
{
    static const struct { const wchar_t* code; int language; } codes[] = {
        {L"it", wxLANGUAGE_ITALIAN}, {L"fr", wxLANGUAGE_FRENCH}, {L"de", wxLANGUAGE_GERMAN},
        {L"en", wxLANGUAGE_ENGLISH}, {L"es", wxLANGUAGE_SPANISH}, {L"ru", wxLANGUAGE_RUSSIAN},
    };
    // The comparison is exact and case-sensitive: "IT" and "de_DE" both give -1, which differs
    // from the 0 of wxLANGUAGE_DEFAULT.
    for (const auto& c : codes)
        if (code == c.code)
            return c.language;
    return -1;
}
