// Undo and redo from the Edit menu: its labels name the action, each action goes back and
// forth with the list following, undoing to the save leaves the order unmodified, and another
// order starts without history.

#include "MainFrameTest.h"

#include "job/StoriaCommessa.h"

using namespace mainframe_test;

namespace
{

using Rows = std::vector<std::pair<wxString, wxString>>;

class UndoTest : public MainFrameTest
{
protected:
    void CreateFrameNonSpecificato()
    {
        Settings().EstrusoreID = -1000;
        CreateFrame();
    }

    // The menu item as the user sees it when opening the menu.
    wxString Label(int id)
    {
        UpdateUI();
        return frame->GetMenuBar()->FindItem(id)->GetItemLabelText();
    }
    bool MenuEnabled(int id)
    {
        UpdateUI();
        return frame->GetMenuBar()->IsEnabled(id);
    }
};

} // namespace

TEST_F(UndoTest, EditMenuComesAfterFileAndStartsWithNothingToUndo)
{
    CreateFrameNonSpecificato();
    wxMenuBar* menuBar = frame->GetMenuBar();
    EXPECT_EQ(menuBar->GetMenuLabelText(1), wxS("Modifica"));
    EXPECT_EQ(menuBar->FindMenuItem(wxS("Modifica"), wxS("Annulla")), wxID_UNDO);
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla"));
    EXPECT_EQ(Label(wxID_REDO), wxS("Ripeti"));
    EXPECT_FALSE(MenuEnabled(wxID_UNDO));
    EXPECT_FALSE(MenuEnabled(wxID_REDO));
    EXPECT_EQ(menuBar->FindItem(wxID_UNDO)->GetAccel()->ToString(), wxS("Ctrl+Z"));
    EXPECT_EQ(menuBar->FindItem(wxID_REDO)->GetAccel()->ToString(), wxS("Ctrl+Y"));
    // Nothing to undo: the commands do nothing even when their event arrives.
    Menu(wxID_UNDO);
    Menu(wxID_REDO);
    EXPECT_FALSE(Commessa().Modificata);
}

TEST_F(UndoTest, EachActionOfTheWindowGoesBackAndForthByTheMenu)
{
    CreateFrameNonSpecificato();
    AddEntry(wxS("Cucina"), 1);
    AddEntry(wxS("Bagno"), 2);
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Aggiungi serramento"));

    editor->change = [](CSerramento& s) { s.Quantita = 5; };
    ActivateRow(0);
    editor->change = nullptr;
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Modifica serramento"));

    List()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    SelectRow(1);
    Click(ID_BUTTON_DUPLICA);
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Duplica serramento"));

    List()->SetItemState(2, 0, wxLIST_STATE_SELECTED);
    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Elimina serramento"));

    // Each state the list went through, from the last back to the first.
    const std::vector<Rows> stati = {
        {{wxS("Bagno"), wxS("2")}, {wxS("Bagno (2)"), wxS("2")}},
        {{wxS("Cucina"), wxS("5")}, {wxS("Bagno"), wxS("2")}, {wxS("Bagno (2)"), wxS("2")}},
        {{wxS("Cucina"), wxS("5")}, {wxS("Bagno"), wxS("2")}},
        {{wxS("Cucina"), wxS("1")}, {wxS("Bagno"), wxS("2")}},
        {{wxS("Cucina"), wxS("1")}},
        {},
    };
    const char* azioni[] = {"Elimina serramento", "Duplica serramento", "Modifica serramento", "Aggiungi serramento",
                            "Aggiungi serramento"};
    EXPECT_EQ(ListRows(), stati[0]);
    for (size_t i = 0; i + 1 < stati.size(); ++i)
    {
        EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla ") + wxString::FromUTF8(azioni[i]));
        Menu(wxID_UNDO);
        EXPECT_EQ(ListRows(), stati[i + 1]) << i;
        EXPECT_EQ(Label(wxID_REDO), wxS("Ripeti ") + wxString::FromUTF8(azioni[i]));
    }
    EXPECT_FALSE(MenuEnabled(wxID_UNDO));
    // A new order never saved: back at its start, it has nothing to save.
    EXPECT_FALSE(Commessa().Modificata);
    for (size_t i = stati.size() - 1; i > 0; --i)
    {
        Menu(wxID_REDO);
        EXPECT_EQ(ListRows(), stati[i - 1]) << i;
        EXPECT_TRUE(Commessa().Modificata);
    }
    EXPECT_FALSE(MenuEnabled(wxID_REDO));
}

TEST_F(UndoTest, TheProfileChoicesFollowAnUndo)
{
    CreateFrame();
    const int estrusore = ExtruderWithProfiles();
    ASSERT_NE(estrusore, wxNOT_FOUND);
    Choose(Profili(), 0);
    const int profilo = Commessa().Profilo;
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Cambia profilo"));

    Menu(wxID_UNDO);
    EXPECT_EQ(Commessa().Profilo, NessunaScelta);
    EXPECT_EQ(Profili()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Cambia estrusore"));
    Menu(wxID_REDO);
    EXPECT_EQ(Commessa().Profilo, profilo);
    EXPECT_EQ(Profili()->GetSelection(), 0);
    EXPECT_EQ(Estrusori()->GetSelection(), estrusore);
}

TEST_F(UndoTest, UndoingToTheSaveLeavesTheOrderUnmodifiedAndNewOrOpenForgetTheHistory)
{
    CreateFrameNonSpecificato();
    Type(Cliente(), wxS("Rossi"));
    AddEntry(wxS("Cucina"), 1);
    const wxString path = dir.File(wxS("ordine.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(path));
    ASSERT_FALSE(Commessa().Modificata);
    // The save keeps the history.
    EXPECT_EQ(Label(wxID_UNDO), wxS("Annulla Aggiungi serramento"));

    AddEntry(wxS("Bagno"), 2);
    ASSERT_TRUE(Commessa().Modificata);
    Menu(wxID_UNDO);
    EXPECT_EQ((Rows{{wxS("Cucina"), wxS("1")}}), ListRows());
    EXPECT_FALSE(Commessa().Modificata);
    Menu(wxID_UNDO);
    EXPECT_TRUE(Commessa().Modificata);
    Menu(wxID_REDO);
    EXPECT_FALSE(Commessa().Modificata);

    // A header typed since the save is not in the history: the order stays modified.
    Menu(wxID_REDO);
    Type(Cliente(), wxS("Rossi e figli"));
    Menu(wxID_UNDO);
    EXPECT_TRUE(Commessa().Modificata);

    Type(Cliente(), wxS("Rossi"));
    Menu(wxID_SAVE);
    Menu(wxID_NEW);
    EXPECT_FALSE(MenuEnabled(wxID_UNDO));
    EXPECT_FALSE(MenuEnabled(wxID_REDO));

    AddEntry(wxS("Sala"), 1);
    Commessa().Modificata = false;
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    ASSERT_EQ(Commessa().NomeFile, path);
    EXPECT_FALSE(MenuEnabled(wxID_UNDO));
}
