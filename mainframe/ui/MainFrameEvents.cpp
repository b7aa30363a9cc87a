// The main window's commands: what each menu, tool, button and header control does.

#include "mainframe/ui/MainFrame.h"

#include "app/ui/AboutDialog.h"
#include "app/ui/Kolmexa4App.h"
#include "app/ui/OpzioniDialog.h"
#include "base/AppInfo.h"
#include "base/WindowIds.h"
#include "job/Commessa.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/IntValueChoice.h"
#include "mainframe/ui/SerramentiList.h"
#include "reports/ui/StampaDialog.h"
#include "update/ui/DlgControlloAggiornamenti.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// Answers the main window's commands: files, printing, options, updates, the header controls and
// the list of windows. Those that would replace the order or close the window first pass through
// MayDropChanges(), which can lead to a save by way of Salva() and ChiediNomeFile(). Those that
// change the order's windows do it while a CRegistraPasso on m_storia is alive, and refresh the
// list with UltimoCambio() after it has ended. SegnaModifica() marks the order changed and starts
// the countdown to its recovery copy. The event table at the end ties commands to handlers, some
// of which serve several controls.
wxString JobFileWildcard()
{
    return _("Commesse Kolmexa4 (*.km4)|*.km4|Tutti i file (*.*)|*.*");
}

} // namespace

// Gives the path to save to, or an empty string if the user cancels. It keeps asking until the
// name is unused or the user agrees to replace the file.
wxString CMainFrame::ChiediNomeFile()
{
    const CCommessa* commessa = Commessa();
    wxString folder = CartellaDialoghi();
    // Saving under another name starts from the current one.
    wxString name = commessa && !commessa->NomeFile.empty() ? wxFileName(commessa->NomeFile).GetFullName() : wxString();
    for (;;)
    {
        // The question about replacing a file is ours: the dialog would ask about the name
        // as typed, before the extension is added.
        wxFileDialog dialog(this, _("Salva commessa con nome"), folder, name, JobFileWildcard(), wxFD_SAVE);
        if (dialog.ShowModal() != wxID_OK)
            return wxString();
        // The existence test needs the completed name: with lavoro typed and lavoro.km4 already on
        // disk, it is lavoro.km4 that must bring up the question.
        const wxString path = NomeFileCommessa(dialog.GetPath(), dialog.GetFilterIndex() == 0);
        if (path.empty() || !wxFileName::FileExists(path) ||
            GetApp().GetReporter().AskYesNo(wxString::Format(_("Il file %s esiste gia'.\nVuoi sostituirlo?"), path)))
            return path;
        // No: back to the dialog, where the user left it.
        const wxFileName chosen(path);
        folder = chosen.GetPath();
        name = chosen.GetFullName();
    }
}

bool CMainFrame::SalvaCommessa()
{
    return Salva(false);
}

bool CMainFrame::SalvaCommessaConNome()
{
    return Salva(true);
}

// Saves the order and then brings the window into line with the file written. With no order, or
// when the save does not go through, it returns false before the recovery copy, the history, the
// lock or the title is touched.
bool CMainFrame::Salva(bool conNome)
{
    CCommessa* commessa = Commessa();
    if (!commessa)
        return false;
    // The header is read from the text controls, where the user's latest typing is, and handed to
    // the save.
    const HeaderTexts header{m_clienteText->GetValue(), m_descrizioneText->GetValue()};
    const auto askPath = [this]() { return ChiediNomeFile(); };
    Kolmexa4App& app = GetApp();
    // Name and read-only state are taken before the save, which may change them, and are compared
    // afterwards to decide on the title. An order with no name saved for the first time as
    // lavoro.km4 keeps its title; one that was read-only gets a new one.
    const wxString fileEra = commessa->NomeFile;
    const bool solaLetturaEra = commessa->SolaLettura;
    // The leading :: picks the free functions. Inside the class the bare names would find the
    // members, which take no arguments.
    const bool saved = conNome ? ::SalvaCommessaConNome(*commessa, app.m_settings, header, askPath, app.GetReporter())
                               : ::SalvaCommessa(*commessa, app.m_settings, header, askPath, app.GetReporter());
    if (!saved)
        return false;
    // Not before the save has succeeded: after a failed one the recovery copy is still needed.
    EliminaCopiaRecupero();
    m_storia.Salvata();
    RebuildRecentFilesMenu();
    // The file written is the one this program has open from now on.
    if (!m_lock.Holds(commessa->NomeFile))
    {
        JobFileLockHolder holder;
        m_lock.Acquire(commessa->NomeFile, holder);
    }
    // Under another name the window edits the new file from now on; the title says which. A
    // first save keeps the new order's title.
    if (conNome || solaLetturaEra || (!fileEra.empty() && commessa->NomeFile != fileEra))
        SetTitle(TitoloCommessa(commessa->NomeFile));
    MostraComandoSalva();
    return true;
}

// The save is passed as a callback, so the free function runs it only if its question leads there.
// True tells the caller to go on.
bool CMainFrame::ChiediSalvataggio()
{
    return ::ChiediSalvataggio(GetApp().GetReporter(), [this]() { return SalvaCommessa(); });
}

bool CMainFrame::MayDropChanges()
{
    const CCommessa* commessa = Commessa();
    // The order of the tests matters: with no order, or one without changes, the answer is true
    // and the user is not asked.
    return !commessa || !commessa->Modificata || ChiediSalvataggio();
}

// When the changes are saved or given up the recovery copy goes too, otherwise the next start
// would offer work the user had chosen to drop.
void CMainFrame::OnClose(wxCloseEvent& event)
{
    // A session that is ending cannot wait for the user to fix the order: it closes anyway.
    if (MayDropChanges())
        EliminaCopiaRecupero();
    else if (event.CanVeto())
    {
        // Returning without Skip() keeps the default handler, which destroys the window, from
        // running. The recovery copy stays, as the changes are still unsaved.
        event.Veto();
        return;
    }
    else
        ScriviCopiaRecupero(); // what the user could not save waits for the next start
    event.Skip();
}

void CMainFrame::OnSize(wxSizeEvent& event)
{
    // Called before the early return, so the default size handling runs during set-up as well.
    event.Skip();
    if (m_initializing)
        return;
    // The default handling lays the panel out only after this handler; the columns need the
    // list's new width now.
    Layout();
    ResizeColumns();
}

void CMainFrame::OnNew(wxCommandEvent&)
{
    if (MayDropChanges())
        NuovaCommessa();
}

void CMainFrame::OnOpen(wxCommandEvent&)
{
    // The question comes before the file dialog. Cancelling the dialog afterwards leaves the
    // current order open, since only ApriCommessa() replaces it.
    if (!MayDropChanges())
        return;
    wxFileDialog dialog(this, _("Apri commessa"), CartellaDialoghi(), wxString(), JobFileWildcard(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    if (!path.empty())
        ApriCommessa(path);
}

void CMainFrame::OnSave(wxCommandEvent&)
{
    SalvaCommessa();
}

void CMainFrame::OnSaveAs(wxCommandEvent&)
{
    SalvaCommessaConNome();
}

void CMainFrame::OnPrint(wxCommandEvent&)
{
    if (!Commessa())
        return;
    // The reports print the header as it stands on screen, saved or not.
    const NomiProfilo nomi{m_estrusoreChoice->GetStringSelection(), m_profiloChoice->GetStringSelection()};
    CStampaDialog dialog(this,
                         GetApp().GetStampaContext(m_clienteText->GetValue(), m_descrizioneText->GetValue(), nomi));
    dialog.ShowModal();
}

void CMainFrame::OnPrintUpdate(wxUpdateUIEvent& event)
{
    const CCommessa* commessa = Commessa();
    event.Enable(commessa && commessa->GetCount() > 0);
}

void CMainFrame::OnExit(wxCommandEvent&)
{
    // Close(false) sends a close event that can be vetoed, so leaving by the menu meets the same
    // question in OnClose() as closing the window.
    Close(false);
}

// The dialog holds its own copies of the values, and the settings are written only after OK, so
// cancelling changes nothing.
void CMainFrame::OnOpzioni(wxCommandEvent&)
{
    CSettings& settings = GetApp().m_settings;
    COpzioniDialog dialog(this, ID_OPZIONI_DIALOG, _("Opzioni"));
    // ChangeValue() fills the field without sending a text event, which SetValue() would send.
    dialog.m_ragioneSociale->ChangeValue(settings.RagioneSociale);
    dialog.SetUrlAggiornamenti(settings.UrlAggiornamenti);
    if (dialog.ShowModal() != wxID_OK)
        return;
    settings.RagioneSociale = dialog.m_ragioneSociale->GetValue();
    settings.UrlAggiornamenti = dialog.GetUrlAggiornamenti();
}

void CMainFrame::OnAggiornamenti(wxCommandEvent&)
{
    // The two answers are copied out of the dialog so that it is already destroyed when this
    // window acts on them.
    bool browserAvviato = false;
    bool catalogoAggiornato = false;
    {
        CDlgControlloAggiornamenti dialog(this, GetApp().GetAggiornamentiContext());
        if (m_avviaBrowser)
            dialog.SetAvviaBrowser(m_avviaBrowser);
        dialog.ShowModal();
        browserAvviato = dialog.BrowserAvviato();
        catalogoAggiornato = dialog.CatalogoAggiornato();
    }
    if (catalogoAggiornato)
        CatalogoAggiornato();
    // The new program is installed from the browser; this one makes way for it.
    if (browserAvviato)
        Close();
}

void CMainFrame::OnAbout(wxCommandEvent&)
{
    CAboutDialog dialog(this, ID_ABOUT_DIALOG, _("Informazioni su Kolmexa4"));
    dialog.SetVersion(GetProgramVersion());
    dialog.ShowModal();
}

// Serves both header fields and finds which one from the event's source. While m_ripristinoTesto
// is set the text is not passed to the field's history, so text being put back does not count as
// new typing; the order is marked changed all the same.
void CMainFrame::OnHeaderTextChanged(wxCommandEvent& event)
{
    if (const CampoTesto campo = CampoDi(wxDynamicCast(event.GetEventObject(), wxWindow));
        campo.storia && !m_ripristinoTesto)
        campo.storia->Cambiato(campo.testo->GetValue());
    if (Commessa())
        SegnaModifica();
}

void CMainFrame::OnEstrusoreSelected(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    // Opened before the first assignment, so that the step covers both the extruder and the
    // profile.
    const CRegistraPasso passo(m_storia, *commessa, _("Cambia estrusore"));
    // The old profile was picked from the previous extruder's list, so it is cleared even when no
    // new extruder is selected.
    commessa->Profilo = NessunaScelta;
    SegnaModifica();
    if (m_estrusoreChoice->GetSelection() == wxNOT_FOUND)
    {
        commessa->Estrusore = NessunaScelta;
        return;
    }
    const int value = SelectedIntValue(m_estrusoreChoice);
    // Fills the profile choice for the new extruder. Profilo stays at NessunaScelta until the user
    // picks from it.
    FillProfili(value);
    commessa->Estrusore = value;
}

void CMainFrame::OnProfiloSelected(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    const CRegistraPasso passo(m_storia, *commessa, _("Cambia profilo"));
    SegnaModifica();
    commessa->Profilo = SelectedIntValue(m_profiloChoice);
}

// The event table uses this for the extruder choice as well as the profile one. Adding or
// importing windows sets the flag, and so does restoring a recovery copy.
void CMainFrame::OnProfiloUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!m_profiloBloccato);
}

void CMainFrame::OnSerramentoActivated(wxListEvent& event)
{
    // The event carries a row of the list, while ModificaSerramento() wants an index in the order;
    // IndiceDi() turns one into the other.
    ModificaSerramento(m_serramentiList->IndiceDi(event.GetIndex()));
}

void CMainFrame::OnAggiungi(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    Kolmexa4App& app = GetApp();
    if (!commessa || !PuoAggiungere(*commessa, app.GetReporter()))
        return;

    CSerramento serramento;
    ApplyDefaults(app.m_settings, serramento);
    // The editor works on a local window, so cancelling leaves the order, the history and the
    // remembered defaults alone.
    if (!m_entryEditor->Edit(this, _("Aggiungi serramento"), serramento))
        return;

    {
        // The inner block ends the step as soon as the window is appended, before the list asks
        // for the last change.
        const CRegistraPasso passo(m_storia, *commessa, _("Aggiungi serramento"));
        commessa->Append(serramento);
    }
    // Appending at the end shifts no index, so the rows selected before can be passed back
    // unchanged.
    m_serramentiList->Aggiorna(m_serramentiList->RigheSelezionate(), m_storia.UltimoCambio());
    SegnaModifica();
    // The accepted window becomes the source of the defaults that ApplyDefaults() puts into the
    // next new one.
    RememberDefaults(app.m_settings, serramento);
    m_profiloBloccato = true;
}

// Also serves the import command, which like this one needs an open order.
void CMainFrame::OnAggiungiUpdate(wxUpdateUIEvent& event)
{
    event.Enable(Commessa() != nullptr);
}

void CMainFrame::OnModifica(wxCommandEvent&)
{
    const long row = SelectedRow();
    const CCommessa* commessa = Commessa();
    if (row < 0 || !commessa)
        return;
    if (PuoModificare(*commessa, GetApp().GetReporter()))
        ModificaSerramento(row);
}

// Here row is an index in the order, not a position in the list. The double click and the edit
// command both end here.
void CMainFrame::ModificaSerramento(long row)
{
    CCommessa* commessa = Commessa();
    // The list mirrors the order, but a row that the order does not have must never be used.
    if (!commessa || row < 0 || static_cast<size_t>(row) >= commessa->GetCount())
        return;

    // A copy is edited and written back only on OK, so a cancelled edit leaves the order's window
    // untouched.
    CSerramento serramento = commessa->GetSerramento(static_cast<size_t>(row));
    if (m_entryEditor->Edit(this, _("Modifica serramento"), serramento))
    {
        {
            // The step names the one window it covers and must exist before the assignment
            // replaces it.
            const CRegistraPasso passo(m_storia, *commessa, _("Modifica serramento"), {static_cast<size_t>(row)});
            commessa->GetSerramento(static_cast<size_t>(row)) = serramento;
        }
        m_serramentiList->Aggiorna(m_serramentiList->RigheSelezionate(), m_storia.UltimoCambio());
        SegnaModifica();
        RememberDefaults(GetApp().m_settings, serramento);
    }
    // Done after a cancelled edit as well, so the keyboard is back on the window the user came
    // from.
    m_serramentiList->SelezionaSerramento(row, true);
    m_serramentiList->SetFocus();
}

void CMainFrame::OnElimina(wxCommandEvent&)
{
    const long row = SelectedRow();
    CCommessa* commessa = Commessa();
    if (row < 0 || !commessa)
        return;
    if (!GetApp().GetReporter().AskYesNo(_("Sei sicuro di voler eliminare questo serramento?")))
        return;
    {
        // Created while the window is still in the order, with its index, so the step begins from
        // the state before the deletion.
        const CRegistraPasso passo(m_storia, *commessa, _("Elimina serramento"), {static_cast<size_t>(row)});
        SegnaModifica();
        commessa->RemoveSerramento(static_cast<size_t>(row));
    }
    // The other selected rows stay selected; those below the deleted one move up.
    std::vector<long> selezione;
    // The list has not been refreshed yet and still gives the old indexes. With 2, 5 and 7
    // selected and 2 deleted, 2 drops out and the others become 4 and 6.
    for (const long selected : m_serramentiList->RigheSelezionate())
        if (selected != row)
            selezione.push_back(selected > row ? selected - 1 : selected);
    m_serramentiList->Aggiorna(selezione, m_storia.UltimoCambio());
}

// Copies all the selected windows in one history step, and the copies then replace the originals
// as the selection.
void CMainFrame::OnDuplica(wxCommandEvent&)
{
    CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    const std::vector<long> selected = m_serramentiList->RigheSelezionate();
    std::vector<size_t> copies;
    {
        CRegistraPasso passo(m_storia, *commessa, _("Duplica serramento"));
        copies = DuplicaSerramenti(*commessa, std::vector<size_t>(selected.begin(), selected.end()));
        // Where the copies land is known only once they are made, so the step is told afterwards,
        // while it is still open.
        passo.Messi(copies);
    }
    // With no copies made, the order is not marked changed and the list keeps its selection.
    if (copies.empty())
        return;
    SegnaModifica();
    m_serramentiList->Aggiorna(std::vector<long>(copies.begin(), copies.end()), m_storia.UltimoCambio());
    // The focus goes to the first copy. RigaDi() turns its index into a list row, and a negative
    // result means there is none to focus.
    if (const long riga = m_serramentiList->RigaDi(static_cast<long>(copies.front())); riga >= 0)
        m_serramentiList->SetItemState(riga, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

void CMainFrame::OnListContextMenu(wxContextMenuEvent& event)
{
    // PopupMenu() returns only when the menu has closed, so a menu owned by this function lives
    // long enough and is freed at its end.
    std::unique_ptr<wxMenu> menu = CreaMenuSerramenti();
    const wxPoint position = event.GetPosition();
    // From the keyboard the event comes without a position: the menu opens at the list.
    PopupMenu(menu.get(), position == wxDefaultPosition ? m_serramentiList->GetPosition() : ScreenToClient(position));
}

// Shared by the edit, duplicate and delete buttons, which all need an order and a selected row.
void CMainFrame::OnSelectionUpdate(wxUpdateUIEvent& event)
{
    event.Enable(Commessa() != nullptr && SelectedRow() >= 0);
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    // A reference, not a copy, so that the existence check and the menu rebuilt below work on the
    // history kept in the settings.
    CRecentFiles& files = GetApp().m_settings.FileHistory;
    // Taken before the question: saving first would move the file the user picked.
    const wxString path = files.GetFile(static_cast<size_t>(event.GetId() - wxID_FILE1));
    if (!MayDropChanges() || path.empty())
        return;
    // If the check fails the current order stays open and only the menu is built again from the
    // history.
    if (FileRecenteEsiste(files, path, GetApp().GetReporter()))
        ApriCommessa(path);
    else
        RebuildRecentFilesMenu();
}

// clang-format off
wxBEGIN_EVENT_TABLE(CMainFrame, wxFrame)
    EVT_CLOSE(CMainFrame::OnClose)
    EVT_SIZE(CMainFrame::OnSize)
    EVT_MENU(wxID_NEW, CMainFrame::OnNew)
    EVT_MENU(wxID_OPEN, CMainFrame::OnOpen)
    EVT_MENU(wxID_SAVE, CMainFrame::OnSave)
    EVT_MENU(wxID_SAVEAS, CMainFrame::OnSaveAs)
    EVT_MENU(wxID_PRINT, CMainFrame::OnPrint)
    EVT_UPDATE_UI(wxID_PRINT, CMainFrame::OnPrintUpdate)
    EVT_MENU(wxID_EXIT, CMainFrame::OnExit)
    EVT_MENU(ID_MENU_OPZIONI, CMainFrame::OnOpzioni)
    EVT_MENU(ID_MENU_AGGIORNAMENTI, CMainFrame::OnAggiornamenti)
    EVT_MENU(wxID_ABOUT, CMainFrame::OnAbout)
    EVT_TEXT(ID_TEXT_CLIENTE, CMainFrame::OnHeaderTextChanged)
    EVT_TEXT(ID_TEXT_DESCRIZIONE, CMainFrame::OnHeaderTextChanged)
    EVT_CHOICE(ID_CHOICE_ESTRUSORE, CMainFrame::OnEstrusoreSelected)
    EVT_CHOICE(ID_CHOICE_PROFILO, CMainFrame::OnProfiloSelected)
    EVT_UPDATE_UI(ID_CHOICE_ESTRUSORE, CMainFrame::OnProfiloUpdate)
    EVT_UPDATE_UI(ID_CHOICE_PROFILO, CMainFrame::OnProfiloUpdate)
    EVT_LIST_ITEM_ACTIVATED(ID_LISTCTRL_SERRAMENTI, CMainFrame::OnSerramentoActivated)
    EVT_BUTTON(ID_BUTTON_AGGIUNGI, CMainFrame::OnAggiungi)
    EVT_UPDATE_UI(ID_BUTTON_AGGIUNGI, CMainFrame::OnAggiungiUpdate)
    EVT_BUTTON(ID_BUTTON_MODIFICA, CMainFrame::OnModifica)
    EVT_BUTTON(ID_BUTTON_ELIMINA, CMainFrame::OnElimina)
    EVT_BUTTON(ID_BUTTON_DUPLICA, CMainFrame::OnDuplica)
    EVT_UPDATE_UI(ID_BUTTON_MODIFICA, CMainFrame::OnSelectionUpdate)
    EVT_UPDATE_UI(ID_BUTTON_DUPLICA, CMainFrame::OnSelectionUpdate)
    EVT_UPDATE_UI(ID_BUTTON_ELIMINA, CMainFrame::OnSelectionUpdate)
    // The context menu and the shortcut send the buttons' commands as menu commands.
    EVT_MENU(ID_BUTTON_AGGIUNGI, CMainFrame::OnAggiungi)
    EVT_MENU(ID_BUTTON_MODIFICA, CMainFrame::OnModifica)
    EVT_MENU(ID_BUTTON_DUPLICA, CMainFrame::OnDuplica)
    EVT_MENU(ID_BUTTON_ELIMINA, CMainFrame::OnElimina)
    EVT_COMMAND_CONTEXT_MENU(ID_LISTCTRL_SERRAMENTI, CMainFrame::OnListContextMenu)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, CMainFrame::OnRecentFile)
    EVT_MENU(ID_MENU_IMPORTA_ELENCO, CMainFrame::OnImportaElenco)
    EVT_UPDATE_UI(ID_MENU_IMPORTA_ELENCO, CMainFrame::OnAggiungiUpdate)
    EVT_MENU(ID_MENU_ESPORTA_ELENCO, CMainFrame::OnEsportaElenco)
    EVT_UPDATE_UI(ID_MENU_ESPORTA_ELENCO, CMainFrame::OnEsportaElencoUpdate)
    EVT_MENU(ID_MENU_MODIFICA_SELEZIONATI, CMainFrame::OnModificaSelezionati)
    EVT_UPDATE_UI(ID_MENU_MODIFICA_SELEZIONATI, CMainFrame::OnModificaSelezionatiUpdate)
    EVT_TIMER(ID_TIMER_COPIA_RECUPERO, CMainFrame::OnCopiaRecuperoTimer)
    EVT_MENU(wxID_UNDO, CMainFrame::OnAnnulla)
    EVT_MENU(wxID_REDO, CMainFrame::OnRipeti)
    EVT_UPDATE_UI(wxID_UNDO, CMainFrame::OnAnnullaUpdate)
    EVT_UPDATE_UI(wxID_REDO, CMainFrame::OnRipetiUpdate)
    EVT_LIST_COL_CLICK(ID_LISTCTRL_SERRAMENTI, CMainFrame::OnColonnaClick)
    EVT_LIST_COL_RIGHT_CLICK(ID_LISTCTRL_SERRAMENTI, CMainFrame::OnColonnaMenu)
    EVT_MENU_RANGE(ID_MENU_COLONNA_PRIMA, ID_MENU_COLONNA_ULTIMA, CMainFrame::OnColonnaMostra)
    EVT_TEXT(ID_SEARCH_SERRAMENTI, CMainFrame::OnCerca)
    EVT_SEARCH_CANCEL(ID_SEARCH_SERRAMENTI, CMainFrame::OnCercaAnnulla)
    EVT_CHAR_HOOK(CMainFrame::OnCharHook)
    EVT_MENU(ID_MENU_VERIFICA_COMMESSA, CMainFrame::OnVerificaCommessa)
    EVT_UPDATE_UI(ID_MENU_VERIFICA_COMMESSA, CMainFrame::OnCommessaPienaUpdate)
    EVT_MENU(ID_MENU_RICALCOLA_DISTINTE, CMainFrame::OnRicalcolaDistinte)
    EVT_UPDATE_UI(ID_MENU_RICALCOLA_DISTINTE, CMainFrame::OnCommessaPienaUpdate)
wxEND_EVENT_TABLE()
