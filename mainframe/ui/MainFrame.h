#pragma once

#include "job/JobFileLock.h"
#include "job/StoriaCommessa.h"
#include "mainframe/StoriaTesto.h"
#include "mainframe/ui/EntryEditor.h"

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/textentry.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <vector>

class CCommessa;
class CRecoveryCopy;
class CSerramentiList;
class wxButton;
class wxChoice;
class wxContextMenuEvent;
class wxListEvent;
class wxMenu;
class wxMenuItem;
class wxSearchCtrl;
class wxTextCtrl;

// The program's only top-level window: the header and the window entries of the job order
// that the application holds, and the commands that start, open and save job orders.
class CMainFrame : public wxFrame
{
public:
    CMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(500, 400), long style = wxDEFAULT_FRAME_STYLE);
    ~CMainFrame() override;

    void ShowCommessa();
    // The extruder and profile choices filled from the catalogue, showing the order's.
    void MostraProfilo();
    // After the catalogue was replaced: the choices show the new catalogue's names, and the
    // user is asked whether the order's parts lists are to be recomputed with it.
    void CatalogoAggiornato();
    void RefreshSerramentiList();
    void FillEstrusori();
    void FillProfili(int estrusore);
    // True when the order was written.
    bool SalvaCommessa();
    // Always asks for the path; a written file binds the order to it.
    bool SalvaCommessaConNome();
    // True when the action that asked may go on (see the flows' ChiediSalvataggio).
    bool ChiediSalvataggio();
    void NuovaCommessa();
    // True when the file was accepted; a refused file leaves the order being edited as it was.
    bool ApriCommessa(const wxString& path);
    void ModificaSerramento(long row);
    void ResizeColumns();

    // The commands the list's context menu offers for its rows.
    static std::unique_ptr<wxMenu> CreaMenuSerramenti();

    static wxBitmap GetBitmapResource(const wxString& name);
    static wxIconBundle GetIconResource(const wxString& name);

    // Replaces the window entry editor; tests put a scripted one here.
    void SetEntryEditor(std::unique_ptr<IEntryEditor> editor) { m_entryEditor = std::move(editor); }
    bool IsProfiloBloccato() const { return m_profiloBloccato; }
    // Replaces the system's browser for the update check's program download; tests intercept it.
    void SetAvviaBrowser(std::function<bool(const wxString&)> avvia) { m_avviaBrowser = std::move(avvia); }

    // Marks the order changed and makes sure its recovery copy follows within seconds.
    void SegnaModifica();
    // Writes the recovery copy now, as the timer would; tests and the benchmark call it.
    void ScriviCopiaRecupero();
    // The copy this window keeps; tests wait on it.
    CRecoveryCopy& CopiaRecupero() { return *m_copiaRecupero; }
    // The order's undo history; an action records itself with a CRegistraPasso around it.
    CStoriaCommessa& Storia() { return m_storia; }

private:
    void CreateControls();
    void BuildMenuBar();
    void BuildToolBar();
    void BuildPanel();
    void RebuildRecentFilesMenu();
    // "Salva" of a read-only order saves under another name, and its menu entry says so.
    void MostraComandoSalva();
    void RestoreLayout();
    void RecordLayout();

    CCommessa* Commessa() const;
    // The pending changes are saved or dropped as the user says; false when the action that
    // asked must not go on.
    bool MayDropChanges();
    long SelectedRow() const;
    // The folder the open and save dialogs start in.
    wxString CartellaDialoghi() const;
    bool Salva(bool conNome);
    // The save dialog, with the extension rule and the question before a file is replaced;
    // the empty text when the user gave up.
    wxString ChiediNomeFile();

    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPrintUpdate(wxUpdateUIEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnOpzioni(wxCommandEvent& event);
    void OnAggiornamenti(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHeaderTextChanged(wxCommandEvent& event);
    void OnEstrusoreSelected(wxCommandEvent& event);
    void OnProfiloSelected(wxCommandEvent& event);
    void OnProfiloUpdate(wxUpdateUIEvent& event);
    void OnSerramentoActivated(wxListEvent& event);
    void OnAggiungi(wxCommandEvent& event);
    void OnAggiungiUpdate(wxUpdateUIEvent& event);
    void OnModifica(wxCommandEvent& event);
    void OnElimina(wxCommandEvent& event);
    void OnDuplica(wxCommandEvent& event);
    void OnListContextMenu(wxContextMenuEvent& event);
    void OnSelectionUpdate(wxUpdateUIEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    // Many windows at once (MainFrameElenco.cpp).
    void OnImportaElenco(wxCommandEvent& event);
    void OnEsportaElenco(wxCommandEvent& event);
    void OnEsportaElencoUpdate(wxUpdateUIEvent& event);
    void OnModificaSelezionati(wxCommandEvent& event);
    void OnModificaSelezionatiUpdate(wxUpdateUIEvent& event);
    void OnCopiaRecuperoTimer(wxTimerEvent& event);
    // Undo and redo (MainFrameStoria.cpp).
    void OnAnnulla(wxCommandEvent& event);
    void OnRipeti(wxCommandEvent& event);
    void OnAnnullaUpdate(wxUpdateUIEvent& event);
    void OnRipetiUpdate(wxUpdateUIEvent& event);
    // The window shows the order as an undo or redo left it.
    void MostraDopoStoria();
    // The list as a view: sorted, searched, checked (MainFrameVerifica.cpp).
    void OnColonnaClick(wxListEvent& event);
    void OnColonnaMenu(wxListEvent& event);
    void OnColonnaMostra(wxCommandEvent& event);
    void OnCerca(wxCommandEvent& event);
    void OnCercaAnnulla(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a text field take back or make again what was typed
    // there, never the order's last action: true when the key was one of these and a text
    // field had it (MainFrameStoria.cpp).
    bool TastoStoriaTesto(const wxKeyEvent& event);
    // A text field with its typing history, for the field or the part of it that has the
    // keyboard; none for any other window.
    struct CampoTesto
    {
        wxTextEntryBase* testo = nullptr;
        CStoriaTesto* storia = nullptr;
    };
    CampoTesto CampoDi(const wxWindow* finestra);
    void OnVerificaCommessa(wxCommandEvent& event);
    void OnRicalcolaDistinte(wxCommandEvent& event);
    void OnCommessaPienaUpdate(wxUpdateUIEvent& event);
    void MostraConteggio();
    // The entries the order's checks act on: the selected ones, or all when none is.
    std::vector<size_t> SerramentiScelti() const;

    // The order's unsaved work is gone for good (saved, or dropped by the user).
    void EliminaCopiaRecupero();
    // At start-up: the orders of runs that did not end normally, offered back one by one.
    void OffriRecupero();

    wxMenu* m_fileMenu = nullptr;
    wxTextCtrl* m_clienteText = nullptr;
    wxTextCtrl* m_descrizioneText = nullptr;
    wxChoice* m_estrusoreChoice = nullptr;
    wxChoice* m_profiloChoice = nullptr;
    wxSearchCtrl* m_cerca = nullptr;
    CSerramentiList* m_serramentiList = nullptr;
    wxButton* m_aggiungiButton = nullptr;
    wxButton* m_modificaButton = nullptr;
    wxButton* m_duplicaButton = nullptr;
    wxButton* m_eliminaButton = nullptr;
    bool m_initializing = true;
    bool m_profiloBloccato = false;

    // The separator before the recent files, present only while there are some.
    wxMenuItem* m_recentSeparator = nullptr;
    std::unique_ptr<IEntryEditor> m_entryEditor;
    std::function<bool(const wxString&)> m_avviaBrowser;
    std::unique_ptr<CRecoveryCopy> m_copiaRecupero;
    wxTimer m_copiaRecuperoTimer;
    wxDateTime m_ultimaModifica;
    // The mark beside the open order's file that this program has it open.
    CJobFileLock m_lock;
    CStoriaCommessa m_storia;
    CStoriaTesto m_storiaCliente;
    CStoriaTesto m_storiaDescrizione;
    CStoriaTesto m_storiaCerca;
    // A field is being given back an earlier text: that is no typing to remember.
    bool m_ripristinoTesto = false;

    wxDECLARE_EVENT_TABLE();
};
