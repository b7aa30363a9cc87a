/*
 * Brings the program up in a fixed sequence of steps and takes it down again at exit. OnInit holds
 * that sequence, and later steps use what earlier ones prepared: the working folder, the names the
 * configuration is found by, the locale and the catalogue. The application object owns the
 * settings, the database, the printing object and the current order, and GetEntryContext bundles
 * part of that state for code that edits entries. OnExit saves the settings first and then
 * releases what ReleaseAll covers.
 */
#include "app/Kolmexa4App.h"

#include "app/AppInfo.h"
#include "app/Language.h"
#include "catalogue/Catalogue.h"
#include "graphics/PicturesUi.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameIds.h"
#include "reports/KVHtmlEasyPrinting.h"

#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstdlib>

// The cast is unchecked: it needs the running application object to exist already and to be a
// Kolmexa4App.
Kolmexa4App& GetApp()
{
    return *static_cast<Kolmexa4App*>(wxApp::GetInstance());
}

bool Kolmexa4App::OnInit()
{
    EnterProgramFolder();
    SetVendorName(GetVendorName());
    // Vendor and application name come before LoadSettings, because wxConfigBase::Get creates the
    // configuration object on first use and names its storage after them.
    SetAppName(GetAppTitle());
    LoadSettings();
    CreatePrinting();
    CreatePictures();
    InitLanguage();
    ReadCommandLine();
    OpenCatalogue();
    RegisterImageHandlers();
    CreateMainFrame();
    RegisterFileSystemHandlers();
    return true;
}

int Kolmexa4App::OnExit()
{
    // The save must precede wxApp::OnExit, which deletes the global configuration object.
    if (wxConfigBase* config = wxConfigBase::Get())
        m_settings.Save(*config);
    ReleaseAll();
    return wxApp::OnExit();
}

void Kolmexa4App::ReleaseAll()
{
    delete m_printing;
    // Both pointers are nulled after deletion, so that a later delete of either does nothing.
    m_printing = nullptr;
    delete m_commessa;
    m_commessa = nullptr;
    CloseCatalogue();
}

void Kolmexa4App::NewCommessa()
{
    // The previous order is destroyed here, so pointers to it held elsewhere become invalid.
    delete m_commessa;
    m_commessa = new CCommessa();
}

EntryContext Kolmexa4App::GetEntryContext()
{
    // Without an order, both choices are passed on as NessunaScelta.
    const int estrusore = m_commessa ? m_commessa->Estrusore : NessunaScelta;
    const int profilo = m_commessa ? m_commessa->Profilo : NessunaScelta;
    return EntryContext{m_db, m_reporter, m_settings.LanguageID, m_isFrench, estrusore, profilo};
}

void Kolmexa4App::EnterProgramFolder()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxSetWorkingDirectory(exe.GetPath(wxPATH_GET_VOLUME));
}

void Kolmexa4App::LoadSettings()
{
    m_settings.Load(*wxConfigBase::Get());
}

void Kolmexa4App::CreatePrinting()
{
    m_printing = new CKVHtmlEasyPrinting(GetAppTitle());
}

void Kolmexa4App::CreatePictures()
{
    m_pictures.Load();
}

void Kolmexa4App::InitLanguage()
{
    // The prefix is built from the working folder, so EnterProgramFolder must have run before; it
    // must also be added before the catalogues are looked up below.
    wxLocale::AddCatalogLookupPathPrefix(wxFileName::GetCwd() + wxFILE_SEP_PATH + wxS("languages"));

    const LanguageChoice choice =
        DeriveLanguage(LinguaSalvata(*wxConfigBase::Get(), m_reporter), wxLocale::GetSystemLanguage());
    {
        // A locale the system has not generated only means Italian texts; no box for it.
        wxLogNull noLog;
        m_locale.Init(choice.localeLanguage);
    }
    m_locale.AddCatalog(wxS("wxstd"));
    m_locale.AddCatalog(wxS("Kolmexa4"));

    m_isFrench = choice.isFrench;
    // A locale that could not be set leaves the texts Italian and the catalogue texts English.
    m_settings.LanguageID = m_locale.IsOk() ? choice.languageId : 4;
}

void Kolmexa4App::ReadCommandLine()
{
    static const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_PARAM, nullptr, nullptr, "nome file progetto", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    wxCmdLineParser parser(entries, argc, argv);
    int result = 0;
    {
        wxLogNull noLog;
        // The argument false keeps the parser from showing its usage text. Only a result of 0
        // means a successful parse, and in the other cases the start-up file stays empty.
        result = parser.Parse(false);
    }
    m_startupFile.clear();
    if (result == 0 && parser.GetParamCount() > 0)
    {
        wxFileName file(parser.GetParam(0));
        file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG);
        m_startupFile = file.GetFullPath();
    }
}

void Kolmexa4App::OpenCatalogue()
{
    // Exiting here bypasses OnExit, so the settings are not written when the catalogue cannot be
    // opened.
    if (!::OpenCatalogue(m_db, GetCatalogueFileName(), m_serviceText, m_reporter))
        std::exit(1);
}

void Kolmexa4App::CloseCatalogue()
{
    ::CloseCatalogue(m_db);
}

void Kolmexa4App::RegisterImageHandlers()
{
    // wxImage takes ownership of the handlers and deletes them itself at shutdown.
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
}

void Kolmexa4App::CreateMainFrame()
{
    // The frame is not stored because wxWidgets owns top-level windows and deletes them after they
    // are closed.
    auto* frame = new CMainFrame(nullptr, ID_CMAINFRAME, _("Main frame"));
    frame->Show(true);
}

void Kolmexa4App::RegisterFileSystemHandlers()
{
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxFileSystem::AddHandler(new wxZipFSHandler);
}
