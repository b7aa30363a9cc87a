// The menus, the toolbar and the panel of the main window.

#include "mainframe/ui/MainFrame.h"

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/MainFrameStoria.h"
#include "mainframe/ui/SerramentiList.h"
#include "mainframe/ColonneSerramenti.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/accel.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

// Sets the control pointers that the rest of the constructor relies on: RebuildRecentFilesMenu
// needs the File menu, FillEstrusori the extruder choice and ShowCommessa the list and the text
// fields. It therefore has to run before them, and after the frame itself has been created.
void CMainFrame::CreateControls()
{
    BuildMenuBar();
    BuildToolBar();
    BuildPanel();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, ID_STATUSBAR);

    // Duplicating has no menu of its own to carry its shortcut.
    wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_CTRL, 'D', ID_BUTTON_DUPLICA),
                                 wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO)};
    // The keys become commands with the IDs of the Duplica button and of the redo entry in the
    // edit menu.
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));
}

// The caller owns the menu. Its first four entries carry the IDs of the panel's buttons, but
// choosing one sends a menu event where a button sends a button event, so each of these IDs needs
// both kinds bound. The other three share their IDs with entries of the File menu.
std::unique_ptr<wxMenu> CMainFrame::CreaMenuSerramenti()
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(ID_BUTTON_AGGIUNGI, _("Aggiungi"));
    menu->Append(ID_BUTTON_MODIFICA, _("Modifica"));
    // Here the Ctrl-D only tells the user the key: a menu outside the menu bar does not act on its
    // shortcuts, and the accelerator table set in CreateControls does the work.
    menu->Append(ID_BUTTON_DUPLICA, _("Duplica\tCtrl-D"));
    menu->Append(ID_BUTTON_ELIMINA, _("Elimina"));
    menu->AppendSeparator();
    menu->Append(ID_MENU_MODIFICA_SELEZIONATI, _("Modifica serramenti selezionati..."));
    menu->AppendSeparator();
    menu->Append(ID_MENU_VERIFICA_COMMESSA, _("Verifica commessa"));
    menu->Append(ID_MENU_RICALCOLA_DISTINTE, _("Ricalcola distinte..."));
    return menu;
}

void CMainFrame::BuildMenuBar()
{
    // Each menu belongs to the bar once appended, and the bar to the frame after SetMenuBar, so
    // nothing is deleted by hand. m_fileMenu is kept as a plain pointer, to change the save label
    // and the recent files later.
    auto* menuBar = new wxMenuBar;

    m_fileMenu = new wxMenu;
    m_fileMenu->Append(wxID_NEW, _("Nuova commessa\tCtrl-N"), wxString(), wxITEM_NORMAL);
    m_fileMenu->Append(wxID_OPEN, _("Apri commessa\tCtrl-O"), wxString(), wxITEM_NORMAL);
    // Added without a label, since MostraComandoSalva chooses it and needs the item to exist. If
    // the application holds no order yet, that call picks the plain "Salva commessa".
    m_fileMenu->Append(wxID_SAVE, wxString(), wxString(), wxITEM_NORMAL);
    MostraComandoSalva();
    m_fileMenu->Append(wxID_SAVEAS, _("Salva commessa con nome...\tCtrl-Shift-S"), wxString(), wxITEM_NORMAL);
    m_fileMenu->AppendSeparator();
    m_fileMenu->Append(ID_MENU_IMPORTA_ELENCO, _("Importa elenco serramenti..."), wxString(), wxITEM_NORMAL);
    m_fileMenu->Append(ID_MENU_ESPORTA_ELENCO, _("Esporta elenco serramenti..."), wxString(), wxITEM_NORMAL);
    m_fileMenu->Append(ID_MENU_MODIFICA_SELEZIONATI, _("Modifica serramenti selezionati..."), wxString(),
                       wxITEM_NORMAL);
    m_fileMenu->Append(ID_MENU_VERIFICA_COMMESSA, _("Verifica commessa"), wxString(), wxITEM_NORMAL);
    m_fileMenu->Append(ID_MENU_RICALCOLA_DISTINTE, _("Ricalcola distinte..."), wxString(), wxITEM_NORMAL);
    m_fileMenu->AppendSeparator();
    m_fileMenu->Append(wxID_PRINT, _("Stampa\tCtrl-P"), wxString(), wxITEM_NORMAL);
    m_fileMenu->AppendSeparator();
    m_fileMenu->Append(wxID_EXIT, _("Esci"), wxString(), wxITEM_NORMAL);
    menuBar->Append(m_fileMenu, _("File"));

    auto* editMenu = new wxMenu;
    editMenu->Append(wxID_UNDO, EtichettaAnnulla(wxString()), wxString(), wxITEM_NORMAL);
    editMenu->Append(wxID_REDO, EtichettaRipeti(wxString()), wxString(), wxITEM_NORMAL);
    menuBar->Append(editMenu, _("Modifica"));

    auto* toolsMenu = new wxMenu;
    toolsMenu->Append(ID_MENU_OPZIONI, _("Opzioni"), wxString(), wxITEM_NORMAL);
    menuBar->Append(toolsMenu, _("Strumenti"));

    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_MENU_AGGIORNAMENTI, _("Ricerca aggiornamenti"), wxString(), wxITEM_NORMAL);
    helpMenu->AppendSeparator();
    helpMenu->Append(wxID_ABOUT, _("Informazioni su Kolmexa4"), wxString(), wxITEM_NORMAL);
    menuBar->Append(helpMenu, _("?"));

    SetMenuBar(menuBar);
}

// The tools use the IDs of the File menu's entries, so a click and the menu choice arrive as the
// same command.
void CMainFrame::BuildToolBar()
{
    wxToolBar* toolBar = wxFrame::CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_TOOLBAR);
    toolBar->SetToolBitmapSize(wxSize(16, 16));
    toolBar->AddTool(wxID_NEW, _("Nuovo"), GetBitmapResource(wxS("graphics/tlb_NewDocumentHS.png")), wxNullBitmap,
                     wxITEM_NORMAL, _("Nuova commessa"), wxString());
    toolBar->AddTool(wxID_OPEN, wxString(), GetBitmapResource(wxS("graphics/tlb_openHS.png")), wxNullBitmap,
                     wxITEM_NORMAL, _("Apri commessa"), wxString());
    toolBar->AddTool(wxID_SAVE, wxString(), GetBitmapResource(wxS("graphics/tlb_saveHS.png")), wxNullBitmap,
                     wxITEM_NORMAL, _("Salva commessa"), wxString());
    toolBar->AddSeparator();
    toolBar->AddTool(wxID_PRINT, wxString(), GetBitmapResource(wxS("graphics/tlb_PrintHS.png")), wxNullBitmap,
                     wxITEM_NORMAL, _("Stampa"), wxString());
    // Must follow the last AddTool: tools added afterwards do not show until it is called again.
    toolBar->Realize();
}

// Stacks the header grid, the search field and the body. Only the body has a stretch factor, so it
// takes all the spare height; inside it the list takes the spare width and the button column keeps
// its own.
void CMainFrame::BuildPanel()
{
    // Tab visits the controls in the order they are created, so moving a creation below also
    // changes the keyboard order.
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_STATIC | wxTAB_TRAVERSAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(top);

    // The toolkit refuses wxEXPAND together with an alignment in a grid cell; an expanded
    // cell fills its row anyway, so expanding alone keeps the controls centred in the row.
    auto* header = new wxFlexGridSizer(3, 2, 0, 0);
    // Columns count from 0: the labels keep their width and the fields take the rest.
    header->AddGrowableCol(1);
    top->Add(header, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // Single-line fields have their label beside their text; the description's label stays at
    // its first line; all labels line up on the left.
    header->Add(new wxStaticText(panel, wxID_STATIC, _("Cliente:")), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL,
                5);
    m_clienteText = new wxTextCtrl(panel, ID_TEXT_CLIENTE, wxString());
    header->Add(m_clienteText, 0, wxEXPAND | wxALL, 5);

    header->Add(new wxStaticText(panel, wxID_STATIC, _("Descrizione:")), 0, wxALIGN_LEFT | wxALL, 5);
    m_descrizioneText =
        new wxTextCtrl(panel, ID_TEXT_DESCRIZIONE, wxString(), wxDefaultPosition, wxSize(-1, 60), wxTE_MULTILINE);
    header->Add(m_descrizioneText, 0, wxEXPAND | wxALL, 5);

    header->Add(new wxStaticText(panel, wxID_STATIC, _("Estrusore:")), 0,
                wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Both choices share one grid cell, and their equal stretch factors split the spare width
    // evenly. This is the sixth item of a grid made for 3 rows of 2, so a further field needs a
    // higher row count.
    auto* profilo = new wxBoxSizer(wxHORIZONTAL);
    header->Add(profilo, 0, wxEXPAND);
    m_estrusoreChoice = new wxChoice(panel, ID_CHOICE_ESTRUSORE);
    profilo->Add(m_estrusoreChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    profilo->Add(new wxStaticText(panel, wxID_STATIC, _("Profilo:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_profiloChoice = new wxChoice(panel, ID_CHOICE_PROFILO);
    profilo->Add(m_profiloChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The search keeps, as the user types, the windows whose texts hold what is typed.
    m_cerca = new wxSearchCtrl(panel, ID_SEARCH_SERRAMENTI, wxString());
    m_cerca->ShowCancelButton(true);
    m_cerca->SetDescriptiveText(_("Cerca serramenti"));
    top->Add(m_cerca, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    top->Add(body, 1, wxEXPAND | wxALL, 5);

    // Several rows may be selected, to duplicate them at once; editing and deleting act on the
    // first of them.
    m_serramentiList = new CSerramentiList(
        panel, ID_LISTCTRL_SERRAMENTI, []() { return GetApp().m_commessa; },
        [](const CCommessa& commessa)
        { return LeggiNomiCatalogo(GetApp().m_db, commessa, GetApp().GetReporter()); });
    // The list gets functions instead of the order itself, because ApriCommessa deletes the order
    // and puts another in its place; a stored pointer would dangle.
    m_serramentiList->SetOnConteggio([this]() { MostraConteggio(); });
    body->Add(m_serramentiList, 1, wxEXPAND | wxALL, 5);

    // The buttons share the width of the widest, so that the column reads as one block.
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    body->Add(buttons, 0, wxEXPAND | wxALL, 5);
    m_aggiungiButton = new wxButton(panel, ID_BUTTON_AGGIUNGI, _("Aggiungi"));
    m_aggiungiButton->SetToolTip(_("Aggiunge un elemento alla commessa"));
    // No top border here: the column already has the same 5 pixels around it as the list, so the
    // first button starts level with the list's top edge.
    buttons->Add(m_aggiungiButton, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_modificaButton = new wxButton(panel, ID_BUTTON_MODIFICA, _("Modifica"));
    m_modificaButton->SetToolTip(_("Modifica l'elemento selezionato"));
    buttons->Add(m_modificaButton, 0, wxEXPAND | wxALL, 5);
    m_duplicaButton = new wxButton(panel, ID_BUTTON_DUPLICA, _("Duplica"));
    m_duplicaButton->SetToolTip(_("Aggiunge una copia di ogni elemento selezionato"));
    buttons->Add(m_duplicaButton, 0, wxEXPAND | wxALL, 5);
    m_eliminaButton = new wxButton(panel, ID_BUTTON_ELIMINA, _("Elimina"));
    m_eliminaButton->SetToolTip(_("Elimina l'elemento selezionato"));
    buttons->Add(m_eliminaButton, 0, wxEXPAND | wxALL, 5);

    // Reads the text that RecordLayout stores with Scrivi, so the two must agree on its format.
    m_serramentiList->ImpostaColonne(ColonneVisibili::Leggi(GetApp().m_settings.ColonneElenco));
}

// Takes out the old entries and their separator before appending the current ones, so it can be
// called repeatedly without doubling them. ApriCommessa calls it after adding a file to the
// history.
void CMainFrame::RebuildRecentFilesMenu()
{
    // Tries every ID instead of counting the files, because the history may have changed since the
    // entries were made.
    for (int id = wxID_FILE1; id <= wxID_FILE9; ++id)
    {
        if (m_fileMenu->FindItem(id))
            m_fileMenu->Destroy(id);
    }
    if (m_recentSeparator)
    {
        m_fileMenu->Destroy(m_recentSeparator);
        // Destroy has deleted the item. With an empty history the function returns below without
        // setting a new one, and the next call would destroy it a second time.
        m_recentSeparator = nullptr;
    }

    const CRecentFiles& files = GetApp().m_settings.FileHistory;
    if (files.GetCount() == 0)
        return;
    m_recentSeparator = m_fileMenu->AppendSeparator();
    // The ID follows the position: file 0 gets wxID_FILE1 and file 2 gets wxID_FILE3. The removal
    // loop above stops at wxID_FILE9, so MaxFiles must not exceed 9.
    for (size_t i = 0; i < files.GetCount() && i < CRecentFiles::MaxFiles; ++i)
        m_fileMenu->Append(wxID_FILE1 + static_cast<int>(i), RecentFileLabel(i, files.GetFile(i)));
}
