/*
 * Moves the program's settings between a CSettings object and four groups of the configuration:
 * window layout, recent files, general values and the defaults for new entries. Load and Save walk
 * the same groups, setting the path before each one because the keys are relative. LanguageID is
 * touched by neither. A value that cannot be read falls back to the one a freshly built CSettings
 * holds, not to what the object held before.
 */
#include "app/Settings.h"

#include "base/SettingInt.h"

#include <wx/confbase.h>

namespace {

// Accepts the 1 or 0 that Save writes as well as "true" or "false" in any case, with blanks around
// them. Other text, such as "yes", gives the default.
bool ReadBool(wxConfigBase& config, const wxString& key, bool defaultValue)
{
    wxString text;
    if (!config.Read(key, &text))
        return defaultValue;
    text.Trim(true).Trim(false);
    if (text == wxS("1") || text.CmpNoCase(wxS("true")) == 0)
        return true;
    if (text == wxS("0") || text.CmpNoCase(wxS("false")) == 0)
        return false;
    return defaultValue;
}

// Pairs a configuration key with the int member it fills, so that one loop can serve all such
// settings.
struct DefaultKey
{
    const wchar_t* key;
    int CSettings::*member;
};

// Load and Save both run over this table, so a new default needs only its member and one row here.
// The keys are the stored names: after renaming one, the old value is no longer found and the
// default applies.
const DefaultKey kDefaultKeys[] = {
    {L"Manovra", &CSettings::Manovra},
    {L"Fulcro", &CSettings::Fulcro},
    {L"Apertura", &CSettings::Apertura},
    {L"Confezionamento", &CSettings::Confezionamento},
    {L"TipoCerniera", &CSettings::TipoCerniera},
    {L"FinituraCernieraID", &CSettings::FinituraCernieraID},
    {L"TipoComando", &CSettings::TipoComando},
    {L"CodiceComandoID", &CSettings::CodiceComandoID},
    {L"FinituraComandoID", &CSettings::FinituraComandoID},
    {L"EstrusoreID", &CSettings::EstrusoreID},
    {L"ProfiloID", &CSettings::ProfiloID},
};

} // namespace

wxString DefaultUrlAggiornamenti()
{
    return wxString::FromUTF8(KM4_URL_AGGIORNAMENTI);
}

// wxConfig's own integer read accepts trailing junk in some versions; read the text and
// insist on a whole number so that an unreadable value falls back to the default.
void CSettings::Load(wxConfigBase& config)
{
    // A missing or unreadable value takes the one written in the class.
    const CSettings defaults;
    config.SetPath(wxS("/Mainframe/Layout"));
    x = ReadSettingInt(config, wxS("x"), defaults.x);
    y = ReadSettingInt(config, wxS("y"), defaults.y);
    w = ReadSettingInt(config, wxS("w"), defaults.w);
    h = ReadSettingInt(config, wxS("h"), defaults.h);
    Maximized = ReadBool(config, wxS("Maximized"), defaults.Maximized);
    ColonneElenco = config.Read(wxS("ColonneElenco"), defaults.ColonneElenco);

    config.SetPath(wxS("/Settings/MRU"));
    FileHistory.Load(config);

    config.SetPath(wxS("/Settings"));
    RagioneSociale = config.Read(wxS("RagioneSociale"), defaults.RagioneSociale);
    UltimaCartella = config.Read(wxS("UltimaCartella"), defaults.UltimaCartella);
    UrlAggiornamenti = config.Read(wxS("UrlAggiornamenti"), wxString());
    // An empty stored address counts as none, so that the built-in one applies.
    if (UrlAggiornamenti.empty())
        UrlAggiornamenti = defaults.UrlAggiornamenti;

    config.SetPath(wxS("/Settings/DefaultSerramenti"));
    // The fallback is taken through the same member pointer: a missing "Fulcro" gives 0, a missing
    // "ProfiloID" gives -1.
    for (const DefaultKey& k : kDefaultKeys)
        this->*k.member = ReadSettingInt(config, k.key, defaults.*k.member);
}

void CSettings::Save(wxConfigBase& config) const
{
    config.SetPath(wxS("/Mainframe/Layout"));
    // While maximised, x, y, w and h are not written, so the stored values of the last normal
    // window stay in place.
    if (!Maximized)
    {
        config.Write(wxS("x"), x);
        config.Write(wxS("y"), y);
        config.Write(wxS("w"), w);
        config.Write(wxS("h"), h);
    }
    config.Write(wxS("Maximized"), Maximized);
    config.Write(wxS("ColonneElenco"), ColonneElenco);

    config.SetPath(wxS("/Settings"));
    config.Write(wxS("RagioneSociale"), RagioneSociale);
    config.Write(wxS("UltimaCartella"), UltimaCartella);
    // The built-in address is not written down: a program built with another one then uses it.
    if (UrlAggiornamenti == DefaultUrlAggiornamenti())
        config.DeleteEntry(wxS("UrlAggiornamenti"), false);
    else
        config.Write(wxS("UrlAggiornamenti"), UrlAggiornamenti);

    config.SetPath(wxS("/Settings/MRU"));
    FileHistory.Save(config);

    config.SetPath(wxS("/Settings/DefaultSerramenti"));
    for (const DefaultKey& k : kDefaultKeys)
        config.Write(k.key, this->*k.member);
    // Writes the changes out now instead of waiting for the configuration object to be destroyed.
    config.Flush();
}
