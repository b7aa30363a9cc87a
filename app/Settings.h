#pragma once

#include "app/RecentFiles.h"

#include <wx/string.h>

class wxConfigBase;

// The update address the program was built with (the build option KM4_URL_AGGIORNAMENTI).
wxString DefaultUrlAggiornamenti();

// What the program remembers between runs. Loaded once at start-up, saved once at shutdown.
class CSettings
{
public:
    // Catalogue language code (1 Italian .. 6 Russian); derived from the locale, never stored.
    int LanguageID = 1;
    wxString RagioneSociale;
    CRecentFiles FileHistory;
    // The folder of the job file last opened or saved; the file dialogs start there.
    wxString UltimaCartella;

    // The order list's columns: which are shown and how wide (see ColonneVisibili).
    wxString ColonneElenco;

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

    // The update server's folder "version/"; the build's address until the store names another
    // (set in the options dialog, stored only while it differs from the build's).
    wxString UrlAggiornamenti = DefaultUrlAggiornamenti();

    // Extruder and profile a new job order starts from.
    int EstrusoreID = -1;
    int ProfiloID = -1;

    // Unreadable or missing values give the defaults above.
    void Load(wxConfigBase& config);
    // A maximised main window keeps the position and size it had before.
    void Save(wxConfigBase& config) const;

    bool operator==(const CSettings&) const = default;
};
