#pragma once

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "base/ui/MessageBoxes.h"
#include "entry/EntryContext.h"
#include "graphics/ui/PicturesUi.h"
#include "job/Commessa.h"
#include "job/speed/JobFileReadAhead.h"
#include "reports/ui/StampaContext.h"
#include "update/AggiornamentiModel.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/wxsqlite3.h>

class CKVHtmlEasyPrinting;

class Kolmexa4App : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;

    // Replaces the job order being edited by a fresh one.
    void NewCommessa();
    // Opens the catalogue and checks its structure; on failure shows why and ends the
    // process with status 1.
    void OpenCatalogue();
    void CloseCatalogue();

    wxString GetStartupFile() const { return m_startupFile; }
    // The job file named on the command line, read from the start of the process on, before
    // the toolkit is up (see main); the main window opens the start-up file through it.
    static CJobFileReadAhead& StartupRead();
    // The command line as main() read it, before the toolkit started; the start-up takes the
    // job file from it.
    static CommandLineAnswer& CommandLine();
    IReporter& GetReporter() { return m_reporter; }
    // What a window entry of the current order works against: the catalogue, its language,
    // the order's profile system and the message boxes.
    EntryContext GetEntryContext();
    // What the update check works with: the settings' address and the open catalogue.
    AggiornamentiContext GetAggiornamentiContext();
    // What the print dialog works with: the current order (there must be one), the heading
    // made of the header as the main window shows it and the settings' company name, the
    // printing helper, the images folder, the catalogue in use and the message boxes.
    StampaContext GetStampaContext(const wxString& cliente, const wxString& descrizione, const NomiProfilo& nomi);

    CCommessa* m_commessa = nullptr;
    wxSQLite3Database m_db;
    // The catalogue file m_db reads, as an absolute path: no export may take its place.
    wxString m_cataloguePath;
    CSettings m_settings;
    CWindowPictures m_pictures;
    CKVHtmlEasyPrinting* m_printing = nullptr;
    wxLocale m_locale;
    wxString m_startupFile;
    bool m_isFrench = false;
    wxString m_serviceText;

protected:
    // The start-up steps, also used one by one by the GUI tests' application.
    void EnterProgramFolder();
    void LoadSettings();
    void CreatePrinting();
    void CreatePictures();
    void InitLanguage();
    void ReadCommandLine();
    void RegisterImageHandlers();
    void CreateMainFrame();
    void RegisterFileSystemHandlers();
    void ReleaseAll();

    CMessageBoxReporter m_reporter;
};

// The running application object.
Kolmexa4App& GetApp();
