#include "app/ui/Kolmexa4App.h"

#include "app/Language.h"
#include "app/ui/FirstPaint.h"
#include "base/AppInfo.h"
#include "base/WindowIds.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"
#include "graphics/ui/PicturesUi.h"
#include "job/RecoveryCopy.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/MainFrame.h"
#include "reports/ImagesFolder.h"
#include "reports/ui/KVHtmlEasyPrinting.h"
#include "update/Download.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include <cstdlib>

Kolmexa4App& GetApp()
{
    return *static_cast<Kolmexa4App*>(wxApp::GetInstance());
}

CJobFileReadAhead& Kolmexa4App::StartupRead()
{
    static CJobFileReadAhead readAhead;
    return readAhead;
}

CommandLineAnswer& Kolmexa4App::CommandLine()
{
    static CommandLineAnswer answer;
    return answer;
}

bool Kolmexa4App::OnInit()
{
    EnterProgramFolder();
    SetVendorName(GetVendorName());
    SetAppName(GetAppTitle());
    LoadSettings();
    CreatePrinting();
    // The entry dialog's pictures are decoded once the main window is on screen and the program
    // waits for the user (or when the dialog first shows one): the main window does not wait for
    // them.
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
    if (wxConfigBase* config = wxConfigBase::Get())
        m_settings.Save(*config);
    ReleaseAll();
    return wxApp::OnExit();
}

void Kolmexa4App::ReleaseAll()
{
    delete m_printing;
    m_printing = nullptr;
    delete m_commessa;
    m_commessa = nullptr;
    CloseCatalogue();
}

void Kolmexa4App::NewCommessa()
{
    delete m_commessa;
    m_commessa = new CCommessa();
}

EntryContext Kolmexa4App::GetEntryContext()
{
    const int estrusore = m_commessa ? m_commessa->Estrusore : NessunaScelta;
    const int profilo = m_commessa ? m_commessa->Profilo : NessunaScelta;
    return EntryContext{m_db, m_reporter, m_settings.LanguageID, m_isFrench, estrusore, profilo};
}

AggiornamentiContext Kolmexa4App::GetAggiornamentiContext()
{
    // The program folder's catalogue first; a user who may not change it gets a copy of their own.
    return AggiornamentiContext{m_settings.UrlAggiornamenti, m_db,       GetCatalogueFileName(), m_serviceText,
                                GetProgramVersion(),         m_reporter, UserCataloguePath()};
}

StampaContext Kolmexa4App::GetStampaContext(const wxString& cliente, const wxString& descrizione,
                                            const NomiProfilo& nomi)
{
    const IntestazioneStampa intestazione = IntestazioneReport(cliente, descrizione, nomi, m_settings.RagioneSociale,
                                                               m_commessa->NomeFile, MomentoStampa());
    // An update may have moved the program onto the user's copy since the start.
    const wxString inUso = CatalogueFileOf(m_db);
    const wxString catalogo = inUso.empty() ? m_cataloguePath : inUso;
    return StampaContext{
        *m_commessa,
        intestazione,
        *m_printing,
        CartellaImmagini(),
        catalogo,
        m_reporter,
        CartellaIniziale(m_settings.UltimaCartella, wxStandardPaths::Get().GetDocumentsDir(), wxGetHomeDir())};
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
    // The catalogue language follows the language the texts are shown in, also where the
    // system lacks the locale and only the program's catalogues translate.
    const LanguageChoice choice = StartLanguage(m_locale, LinguaSalvata(*wxConfigBase::Get(), m_reporter),
                                                wxFileName::GetCwd() + wxFILE_SEP_PATH + wxS("languages"));
    m_isFrench = choice.isFrench;
    m_settings.LanguageID = choice.languageId;
}

void Kolmexa4App::ReadCommandLine()
{
    // The argument main() chose, as the toolkit converted it once it had set up the locale.
    const int index = CommandLine().jobFileIndex;
    m_startupFile.clear();
    if (index > 0 && index < argc)
        m_startupFile = StartupFilePath(argv[index], CommandLine().startFolder);
}

void Kolmexa4App::OpenCatalogue()
{
    m_cataloguePath = ScegliCatalogo(wxFileName::GetCwd()).path;
    if (!::OpenCatalogue(m_db, m_cataloguePath, m_serviceText, m_reporter))
        std::exit(1);
}

void Kolmexa4App::CloseCatalogue()
{
    ::CloseCatalogue(m_db);
}

void Kolmexa4App::RegisterImageHandlers()
{
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
}

void Kolmexa4App::CreateMainFrame()
{
    SetAsideEarlierRecoveryCopy(RecoveryFolder());
    auto* frame = new CMainFrame(nullptr, ID_CMAINFRAME, _("Main frame"));
    frame->Show(true);
    ReportFirstPaintIfAsked(frame);
}

void Kolmexa4App::RegisterFileSystemHandlers()
{
    RegistraGestoriFileSystem();
}
