// The main window as it opens: its menus, toolbar and controls, its title, and the layout
// it takes from the settings and leaves there.

#include "MainFrameTest.h"
#include "mainframe/ColonneSerramenti.h"

#include "base/ui/WindowLayoutUi.h"

#include <wx/display.h>

using namespace mainframe_test;

namespace
{

// Opens the real window and compares its menus, controls and geometry with fixed expectations.
// MenuLabels joins a menu into one string, so a single comparison covers the order, the separators
// and the text of its items. The layout tests depend on the order of calls: settings are written
// before CreateFrame, which applies them, and read again after DestroyFrame, which records them.
// After each resize the pending events are handled before anything is measured, since the columns
// and controls follow the new size through them.
wxString MenuLabels(wxMenu* menu)
{
    wxString labels;
    // GetItemLabel keeps the tab and the accelerator, so a changed shortcut fails the comparison
    // too.
    for (wxMenuItem* item : menu->GetMenuItems())
        labels << (item->IsSeparator() ? wxString(wxS("---")) : item->GetItemLabel()) << wxS("|");
    return labels;
}

} // namespace

TEST_F(MainFrameTest, OpensOnANewOrderWithItsMenusToolbarAndControls)
{
    CreateFrame();

    EXPECT_EQ(kTitoloNuova, frame->GetTitle());
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_FALSE(frame->IsProfiloBloccato());

    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(4u, bar->GetMenuCount());
    EXPECT_EQ(wxS("File"), bar->GetMenuLabel(0));
    EXPECT_EQ(wxS("Modifica"), bar->GetMenuLabel(1));
    EXPECT_EQ(wxS("Strumenti"), bar->GetMenuLabel(2));
    EXPECT_EQ(wxS("?"), bar->GetMenuLabel(3));
    EXPECT_EQ(wxS("Nuova commessa\tCtrl-N|Apri commessa\tCtrl-O|Salva commessa\tCtrl-S|"
                  "Salva commessa con nome...\tCtrl-Shift-S|---|Importa elenco serramenti...|"
                  "Esporta elenco serramenti...|Modifica serramenti selezionati...|Verifica commessa|"
                  "Ricalcola distinte...|---|Stampa\tCtrl-P|---|Esci|"),
              MenuLabels(bar->GetMenu(0)));
    EXPECT_EQ(wxS("Annulla\tCtrl-Z|Ripeti\tCtrl-Y|"), MenuLabels(bar->GetMenu(1)));
    EXPECT_EQ(wxS("Opzioni|"), MenuLabels(bar->GetMenu(2)));
    EXPECT_EQ(wxS("Ricerca aggiornamenti|---|Informazioni su Kolmexa4|"), MenuLabels(bar->GetMenu(3)));
    EXPECT_NE(nullptr, bar->FindItem(ID_MENU_OPZIONI));
    EXPECT_NE(nullptr, bar->FindItem(ID_MENU_AGGIORNAMENTI));

    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(nullptr, tools);
    EXPECT_EQ(ID_TOOLBAR, tools->GetId());
    // The two arrays run in parallel by toolbar position. The separator's empty tip only keeps
    // them aligned, because the loop moves on before comparing it.
    const int toolIds[] = {wxID_NEW, wxID_OPEN, wxID_SAVE, wxID_SEPARATOR, wxID_PRINT};
    const char* const tips[] = {"Nuova commessa", "Apri commessa", "Salva commessa", "", "Stampa"};
    ASSERT_EQ(5u, tools->GetToolsCount());
    for (size_t i = 0; i < 5; ++i)
    {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
        if (toolIds[i] == wxID_SEPARATOR)
        {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(toolIds[i], tool->GetId());
        EXPECT_EQ(wxString::FromUTF8(tips[i]), tool->GetShortHelp());
        EXPECT_EQ(wxSize(16, 16), tool->GetNormalBitmap().GetSize());
    }
    EXPECT_EQ(wxS("Nuovo"), tools->FindById(wxID_NEW)->GetLabel());

    EXPECT_EQ(wxS("Aggiunge un elemento alla commessa"), Find<wxButton>(ID_BUTTON_AGGIUNGI)->GetToolTipText());
    EXPECT_EQ(wxS("Modifica l'elemento selezionato"), Find<wxButton>(ID_BUTTON_MODIFICA)->GetToolTipText());
    EXPECT_EQ(wxS("Aggiunge una copia di ogni elemento selezionato"),
              Find<wxButton>(ID_BUTTON_DUPLICA)->GetToolTipText());
    EXPECT_EQ(wxS("Elimina l'elemento selezionato"), Find<wxButton>(ID_BUTTON_ELIMINA)->GetToolTipText());
    EXPECT_TRUE(Descrizione()->IsMultiLine());
    EXPECT_NE(nullptr, Find<wxWindow>(ID_PANEL));

    wxListItem column;
    // The mask tells GetColumn which fields to fill in; without it the text and alignment checked
    // below would not be fetched.
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    ASSERT_EQ(kColonneSerramenti, List()->GetColumnCount());
    ASSERT_TRUE(List()->GetColumn(0, column));
    EXPECT_EQ(wxS("Nome"), column.GetText());
    EXPECT_EQ(wxLIST_FORMAT_LEFT, column.GetAlign());
    ASSERT_TRUE(List()->GetColumn(1, column));
    EXPECT_EQ(wxS("Quantita'"), column.GetText());
    EXPECT_EQ(wxLIST_FORMAT_RIGHT, column.GetAlign());

    ASSERT_GE(Estrusori()->GetCount(), 2u);
    EXPECT_EQ(wxS("Non specificato"), Estrusori()->GetString(0));
    EXPECT_EQ(0u, Profili()->GetCount());
    EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0);
}

TEST_F(MainFrameTest, ColumnsShareTheListWidth)
{
    // With the other columns hidden, name and quantity share the list as they always did.
    ColonneVisibili soloNome;
    // Starting just after the quantity leaves the first two columns shown, which the count of 2
    // below confirms. The choice has to be in the settings before the window is created.
    for (int c = ColonnaQuantita + 1; c < kColonneSerramenti; ++c)
        soloNome.visibile[c] = false;
    GetApp().m_settings.ColonneElenco = soloNome.Scrivi();
    CreateFrame();
    ASSERT_EQ(2, List()->GetColumnCount());
    frame->SetClientSize(640, 480);
    PumpEvents();
    const int width = List()->GetClientSize().GetWidth();
    // At 72 or less the name's expected width would be zero or negative, and the checks below
    // would mean nothing.
    ASSERT_GT(width, 72);
    EXPECT_EQ(70, List()->GetColumnWidth(1));
    // The quantity keeps its fixed 70 and 2 pixels stay free, so a list 400 wide gives the name
    // 328.
    EXPECT_EQ(width - 72, List()->GetColumnWidth(0));

    frame->SetClientSize(800, 500);
    PumpEvents();
    EXPECT_EQ(List()->GetClientSize().GetWidth() - 72, List()->GetColumnWidth(0));
}

TEST_F(MainFrameTest, StoredLayoutIsAppliedOnlyWhenPlausible)
{
    struct Case
    {
        int x, y, w, h;
        bool applied;
    };
    // The first case is plausible and each of the others changes a single value of it, so a
    // failure points at the limit concerned.
    const Case cases[] = {
        {120, 90, 640, 420, true},  {120, 40, 640, 420, false}, // just under the top edge
        {120, 90, 99, 420, false},                              // too narrow
        {120, 90, 640, 99, false},                              // too short
        {-10, 90, 640, 420, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        // The previous window records its layout as it goes; the case's own comes after.
        DestroyFrame();
        ResetApp();
        Settings().x = c.x;
        Settings().y = c.y;
        Settings().w = c.w;
        Settings().h = c.h;
        CreateFrame();
        const wxSize client = frame->GetClientSize();
        if (c.applied)
        {
            // The stored width and height are those of the client area, without borders, title or
            // menus.
            EXPECT_EQ(wxSize(c.w, c.h), client);
        }
        else
        {
            // The created size, centred on the screen.
            EXPECT_EQ(frame->ClientToWindowSize(client), frame->GetSize());
            // Unlike the stored size, this one is the whole window with its decorations.
            EXPECT_EQ(wxSize(500, 400), frame->GetSize());
            const wxRect screen = wxDisplay(0u).GetGeometry();
            // Half the size added to the top left corner gives the middle: a 500 by 400 window at
            // 710,340 has its centre at 960,540, the middle of a 1920 by 1080 screen.
            const wxPoint centre = frame->GetScreenRect().GetPosition() + frame->GetSize() / 2;
            EXPECT_NEAR(screen.width / 2, centre.x, 40);
            EXPECT_NEAR(screen.height / 2, centre.y, 40);
        }
    }
}

TEST_F(MainFrameTest, ClosingRecordsTheLayoutUnlessImplausible)
{
    CreateFrame();
    frame->SetClientSize(620, 410);
    PumpEvents();
    int x = 0, y = 0;
    frame->GetPosition(&x, &y);
    // An implausible layout would not be recorded on closing, so the test stops here instead of
    // failing on every stored value below.
    ASSERT_TRUE(LayoutPlausibileOnDisplay(x, y, 620, 410));
    // Set to the opposite of what closing must write, so that the last check proves the value was
    // really recorded.
    Settings().Maximized = true;
    DestroyFrame();
    EXPECT_EQ(x, Settings().x);
    EXPECT_EQ(y, Settings().y);
    EXPECT_EQ(620, Settings().w);
    EXPECT_EQ(410, Settings().h);
    EXPECT_FALSE(Settings().Maximized);

    // A window shrunk below the plausible size leaves the previous layout stored.
    CreateFrame();
    // Both sides are now too small, so the 620 by 410 recorded by the first closing has to survive
    // this one.
    frame->SetClientSize(90, 90);
    PumpEvents();
    DestroyFrame();
    EXPECT_EQ(620, Settings().w);
    EXPECT_EQ(410, Settings().h);
}

// The controls keep their places as the window grows: header above the list, buttons to the
// right of it, nothing overlapping.
TEST_F(MainFrameTest, ControlsStayInPlaceWithEntries)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    AddEntry(wxS("Cucina"), 2);
    AddEntry(wxS("Soggiorno lato giardino"), 1);
    AddEntry(wxS("Bagno"), 12);
    Type(Cliente(), wxS("Rossi Serramenti S.r.l."));
    Type(Descrizione(), wxS("Villa al mare\nsecondo piano"));
    SelectRow(1);

    for (const wxSize size : {wxSize(500, 400), wxSize(900, 600)})
    {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        frame->SetClientSize(size);
        PumpEvents();

        // GetRect is relative to the parent window, which lets these rectangles be compared with
        // each other and with the panel's client width.
        const wxRect list = List()->GetRect();
        const wxRect estrusori = Estrusori()->GetRect();
        const wxRect profili = Profili()->GetRect();
        // The bottom of a wxRect is its last row inside, so a strict comparison means that the two
        // controls share no row; the same holds for right and left.
        EXPECT_LT(Cliente()->GetRect().GetBottom(), Descrizione()->GetRect().GetTop());
        EXPECT_LT(Descrizione()->GetRect().GetBottom(), estrusori.GetTop());
        EXPECT_LT(estrusori.GetRight(), profili.GetLeft());
        EXPECT_LT(estrusori.GetBottom(), list.GetTop());
        EXPECT_GT(list.GetHeight(), 100);
        for (int id : {ID_BUTTON_AGGIUNGI, ID_BUTTON_MODIFICA, ID_BUTTON_DUPLICA, ID_BUTTON_ELIMINA})
        {
            const wxRect button = Find<wxWindow>(id)->GetRect();
            EXPECT_LT(list.GetRight(), button.GetLeft()) << id;
            EXPECT_LE(button.GetRight(), Find<wxWindow>(ID_PANEL)->GetClientSize().GetWidth()) << id;
        }
        // The name takes what the other columns leave, and never less than a readable width.
        int altre = 0;
        for (int c = 1; c < List()->GetColumnCount(); ++c)
            altre += List()->GetColumnWidth(c);
        // With a client width of 500 and 300 taken by the other columns, the name gets 198; with
        // 450 taken only 48 would be left, so it stays at 120 and the columns together exceed the
        // list.
        EXPECT_EQ(std::max(120, List()->GetClientSize().GetWidth() - 2 - altre), List()->GetColumnWidth(0));
    }

    // A size of its own, so the picture does not depend on the last size tried in the loop.
    frame->SetClientSize(640, 420);
    SaveScreenshot(frame, wxS("main"));
}
