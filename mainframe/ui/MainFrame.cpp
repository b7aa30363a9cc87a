#include "mainframe/ui/MainFrame.h"

#include "app/ui/FirstPaint.h"
#include "app/ui/Kolmexa4App.h"
#include "app/ui/ProgressTask.h"
#include "base/NumberFormat.h"
#include "base/ui/ListHeading.h"
#include "base/ui/WindowLayoutUi.h"
#include "catalogue/ProfileChoices.h"
#include "graphics/ui/PicturesUi.h"
#include "base/WindowIds.h"
#include "job/Commessa.h"
#include "job/RecoveryCopy.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/IntValueChoice.h"
#include "mainframe/ui/SerramentiList.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

CMainFrame::CMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
    : m_entryEditor(CreateDialogEntryEditor()), m_copiaRecupero(std::make_unique<CRecoveryCopy>(RecoveryFolder())),
      m_copiaRecuperoTimer(this, ID_TIMER_COPIA_RECUPERO)
{
    wxFrame::Create(parent, id, title, pos, size, style);
    CreateControls();
    RebuildRecentFilesMenu();
    SetIcons(GetIconResource(wxS("graphics/Kolmexa4_icon.xpm")));
    Centre(wxBOTH);
    RestoreLayout();

    // The columns can only be sized once the sizers have placed the list.
    m_initializing = false;
    SendSizeEvent(wxSEND_EVENT_POST);

    FillEstrusori();
    // A file named at start-up that cannot be opened is named in the message, which may be
    // the user's only clue to a mistyped name.
    const wxString startupFile = GetApp().GetStartupFile();
    bool opened = false;
    if (!startupFile.empty() && !wxFileName::FileExists(startupFile))
        GetApp().GetReporter().ShowError(_("Il file specificato e' inesistente") + wxS(": ") + startupFile);
    else if (!startupFile.empty())
        opened = ApriCommessa(startupFile);
    if (!opened)
        NuovaCommessa();
    // Whatever was read ahead for the start-up is stale from here on.
    Kolmexa4App::StartupRead().Drop();
    OffriRecupero();
    // The entry dialog is built once the window is on screen and the user has not yet asked
    // for anything, so that even the first Aggiungi or Modifica finds it ready.
    WhenIdleAfterFirstPaint(this, [this]() { m_entryEditor->Prepara(this); });
}

CMainFrame::~CMainFrame()
{
    m_copiaRecuperoTimer.Stop();
    RecordLayout();
    // The controls go only after this body; a size event on the way must not reach them.
    m_initializing = true;
}

void CMainFrame::RestoreLayout()
{
    const CSettings& settings = GetApp().m_settings;
    if (LayoutPlausibileOnDisplay(settings.x, settings.y, settings.w, settings.h))
    {
        Move(settings.x, settings.y);
        SetClientSize(settings.w, settings.h);
    }
}

void CMainFrame::RecordLayout()
{
    CSettings& settings = GetApp().m_settings;
    const bool maximized = IsMaximized();
    if (!maximized)
    {
        int x = 0, y = 0, w = 0, h = 0;
        GetPosition(&x, &y);
        GetClientSize(&w, &h);
        if (LayoutPlausibileOnDisplay(x, y, w, h))
        {
            settings.x = x;
            settings.y = y;
            settings.w = w;
            settings.h = h;
        }
    }
    settings.Maximized = maximized;
    settings.ColonneElenco = m_serramentiList->Colonne().Scrivi();
}

CCommessa* CMainFrame::Commessa() const
{
    return GetApp().m_commessa;
}

long CMainFrame::SelectedRow() const
{
    // The first selected row as the list shows it, sorted or not.
    return m_serramentiList->IndiceDi(m_serramentiList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

wxString CMainFrame::CartellaDialoghi() const
{
    return CartellaIniziale(GetApp().m_settings.UltimaCartella, wxStandardPaths::Get().GetDocumentsDir(),
                            wxGetHomeDir());
}

void CMainFrame::MostraComandoSalva()
{
    const CCommessa* commessa = Commessa();
    const bool conNome = commessa && commessa->SolaLettura;
    m_fileMenu->SetLabel(wxID_SAVE, conNome ? _("Salva commessa con nome...\tCtrl-S") : _("Salva commessa\tCtrl-S"));
}

void CMainFrame::ResizeColumns()
{
    m_serramentiList->AdattaColonne();
}

void CMainFrame::RefreshSerramentiList()
{
    m_serramentiList->MostraTutto();
}

void CMainFrame::FillEstrusori()
{
    FillIntValueChoice(m_estrusoreChoice, ListEstrusori(GetApp().m_db, GetApp().GetReporter()));
}

void CMainFrame::FillProfili(int estrusore)
{
    FillIntValueChoice(m_profiloChoice, ListProfili(GetApp().m_db, estrusore, GetApp().GetReporter()));
}

void CMainFrame::ShowCommessa()
{
    const CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    RefreshSerramentiList();
    m_clienteText->ChangeValue(commessa->Cliente);
    m_descrizioneText->ChangeValue(commessa->Descrizione);
    // Another order's texts are not the user's typing to take back.
    m_storiaCliente.Azzera(commessa->Cliente);
    m_storiaDescrizione.Azzera(commessa->Descrizione);
    MostraProfilo();
}

void CMainFrame::MostraProfilo()
{
    const CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    m_profiloChoice->Clear();
    // The choice must never show an extruder the order does not have: a new order without a
    // stored extruder would otherwise keep showing the previous order's, and be refused.
    m_estrusoreChoice->SetSelection(wxNOT_FOUND);
    if (commessa->Estrusore > 0 || commessa->Estrusore == EstrusoreNonSpecificato)
    {
        SelectIntValue(m_estrusoreChoice, commessa->Estrusore);
        FillProfili(commessa->Estrusore);
    }
    if (commessa->Profilo > 0)
        SelectIntValue(m_profiloChoice, commessa->Profilo);
}

void CMainFrame::CatalogoAggiornato()
{
    // The names come from the new catalogue; the order keeps its extruder and profile.
    FillEstrusori();
    MostraProfilo();
    CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    // What a check found was against the catalogue that is gone.
    m_serramentiList->DimenticaEsiti();
    bool ricalcolata = false;
    {
        const CRegistraPasso passo(m_storia, *commessa, _("Ricalcola distinte"), TutteLeVoci(*commessa));
        ricalcolata = RicalcolaDopoAggiornamento(*commessa, GetApp().GetEntryContext(), GetApp().GetReporter());
    }
    if (ricalcolata)
    {
        m_serramentiList->Aggiorna(m_serramentiList->RigheSelezionate(), m_storia.UltimoCambio());
        SegnaModifica();
    }
}

void CMainFrame::NuovaCommessa()
{
    m_lock.Release();
    GetApp().NewCommessa();
    ApplyDefaultProfilo(GetApp().m_settings, *Commessa());
    m_storia.Svuota();
    ShowCommessa();
    m_profiloBloccato = false;
    SetTitle(TitoloNuovaCommessa());
    MostraComandoSalva();
    EliminaCopiaRecupero();
}

bool CMainFrame::ApriCommessa(const wxString& path)
{
    // Through the order read ahead at start-up: it serves the start-up file only, and reads
    // afresh once dropped.
    const JobFileSource read =
        ReadBehindProgress(this, [](const wxString& file, CCommessa& into, JobFileProblem* problem)
                           { return Kolmexa4App::StartupRead().Read(file, into, problem); });
    // The file open already is locked already; a file that is refused leaves the lock of the
    // order being edited as it was.
    const bool stessoFile = m_lock.Holds(path);
    CJobFileLock lock;
    const ModoApertura modo = stessoFile ? ModoApertura::Normale : BloccaCommessa(lock, path, GetApp().GetReporter());
    if (modo == ModoApertura::Annulla)
        return false;
    std::unique_ptr<CCommessa> loaded = CaricaCommessa(path, GetApp().GetReporter(), read);
    if (!loaded)
        return false;
    loaded->SolaLettura = modo == ModoApertura::SolaLettura;
    if (!stessoFile)
        m_lock = std::move(lock);

    Kolmexa4App& app = GetApp();
    delete app.m_commessa;
    app.m_commessa = loaded.release();
    m_storia.Svuota();

    ShowCommessa();
    m_profiloBloccato = true;
    app.m_settings.FileHistory.AddFile(path);
    RicordaCartella(app.m_settings, path);
    RebuildRecentFilesMenu();
    SetTitle(TitoloCommessa(path, app.m_commessa->SolaLettura));
    MostraComandoSalva();
    EliminaCopiaRecupero();
    return true;
}

wxBitmap CMainFrame::GetBitmapResource(const wxString& name)
{
    return GetToolbarBitmap(name);
}

wxIconBundle CMainFrame::GetIconResource(const wxString& name)
{
    return GetProgramIcon(name);
}
