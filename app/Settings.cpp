#include "app/Settings.h"

#include "base/SettingInt.h"

#include <wx/confbase.h>

namespace {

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

struct DefaultKey
{
    const wchar_t* key;
    int CSettings::*member;
    int defaultValue;
};

const DefaultKey kDefaultKeys[] = {
    {L"Manovra", &CSettings::Manovra, 0},
    {L"Fulcro", &CSettings::Fulcro, 0},
    {L"Apertura", &CSettings::Apertura, 0},
    {L"Confezionamento", &CSettings::Confezionamento, 0},
    {L"TipoCerniera", &CSettings::TipoCerniera, 0},
    {L"FinituraCernieraID", &CSettings::FinituraCernieraID, -1},
    {L"TipoComando", &CSettings::TipoComando, 0},
    {L"CodiceComandoID", &CSettings::CodiceComandoID, -1},
    {L"FinituraComandoID", &CSettings::FinituraComandoID, -1},
    {L"EstrusoreID", &CSettings::EstrusoreID, -1},
    {L"ProfiloID", &CSettings::ProfiloID, -1},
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
    config.SetPath(wxS("/Mainframe/Layout"));
    x = ReadSettingInt(config, wxS("x"), 50);
    y = ReadSettingInt(config, wxS("y"), 50);
    w = ReadSettingInt(config, wxS("w"), 600);
    h = ReadSettingInt(config, wxS("h"), 400);
    Maximized = ReadBool(config, wxS("Maximized"), false);

    config.SetPath(wxS("/Settings/MRU"));
    FileHistory.Load(config);

    config.SetPath(wxS("/Settings"));
    RagioneSociale = config.Read(wxS("RagioneSociale"), wxString());
    UltimaCartella = config.Read(wxS("UltimaCartella"), wxString());
    UrlAggiornamenti = config.Read(wxS("UrlAggiornamenti"), DefaultUrlAggiornamenti());

    config.SetPath(wxS("/Settings/DefaultSerramenti"));
    for (const DefaultKey& k : kDefaultKeys)
        this->*k.member = ReadSettingInt(config, k.key, k.defaultValue);
}

void CSettings::Save(wxConfigBase& config) const
{
    config.SetPath(wxS("/Mainframe/Layout"));
    if (!Maximized)
    {
        config.Write(wxS("x"), x);
        config.Write(wxS("y"), y);
        config.Write(wxS("w"), w);
        config.Write(wxS("h"), h);
    }
    config.Write(wxS("Maximized"), Maximized);

    config.SetPath(wxS("/Settings"));
    config.Write(wxS("RagioneSociale"), RagioneSociale);
    config.Write(wxS("UltimaCartella"), UltimaCartella);

    config.SetPath(wxS("/Settings/MRU"));
    FileHistory.Save(config);

    config.SetPath(wxS("/Settings/DefaultSerramenti"));
    for (const DefaultKey& k : kDefaultKeys)
        config.Write(k.key, this->*k.member);
    config.Flush();
}
