#pragma once

#include "app/RecentFiles.h"

#include <wx/string.h>

class wxConfigBase;

// What the program remembers between runs. Loaded once at start-up, saved once at shutdown.
class CSettings
{
public:
    // Catalogue language code (1 Italian .. 6 Russian); derived from the locale, never stored.
    int LanguageID = 1;
    wxString RagioneSociale;
    CRecentFiles FileHistory;

    bool Maximized = false;
    int x = 50;
    int y = 50;
    int w = 600;
    int h = 400;

    // The choices a new window entry starts from.
    int Manovra = 0;
    int Fulcro = 0;
    int Apertura = 0;
    int Confezionamento = 0;
    int TipoCerniera = 0;
    int FinituraCernieraID = -1;
    int TipoComando = 0;
    int CodiceComandoID = -1;
    int FinituraComandoID = -1;

    // Extruder and profile a new job order starts from.
    int EstrusoreID = -1;
    int ProfiloID = -1;

    // Unreadable or missing values give the defaults above.
    void Load(wxConfigBase& config);
    // A maximised main window keeps the position and size it had before.
    void Save(wxConfigBase& config) const;

    bool operator==(const CSettings&) const = default;
};

// An integer setting under the config's current path: only a whole number in range counts
// (blanks around it allowed); anything else, or no key, gives defaultValue.
int ReadSettingInt(wxConfigBase& config, const wxString& key, int defaultValue);
