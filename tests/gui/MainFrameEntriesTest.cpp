// The window entries of the order: adding, editing, deleting, and what they unlock or lock
// in the header and the commands.

#include "MainFrameTest.h"

using namespace mainframe_test;

namespace
{

using Rows = std::vector<std::pair<wxString, wxString>>;

} // namespace

// The refusals come in a fixed order. With no extruder selected the click is answered with
// kSenzaEstrusore; once an extruder is chosen but no profile, the same click gives kSenzaProfilo.
TEST_F(MainFrameTest, AddNeedsAnExtruderThenAProfile)
{
    CreateFrame();
    ASSERT_EQ(wxNOT_FOUND, Estrusori()->GetSelection());
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), ExpectError(kSenzaEstrusore));

    ExtruderWithProfiles();
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), ExpectError(kSenzaProfilo));
    // Both refusals come before the editor is asked, so it records no call, and a refused add must
    // not lock the profile either.
    EXPECT_TRUE(editor->calls.empty());
    EXPECT_EQ(0u, Commessa().GetCount());
    EXPECT_FALSE(frame->IsProfiloBloccato());
}

TEST_F(MainFrameTest, AddStartsFromTheDefaultsAndRemembersTheConfirmedEntry)
{
    // -1000 is the extruder "Non specificato", which needs no profile, so Aggiungi can go straight
    // to the editor.
    Settings().EstrusoreID = -1000;
    Settings().Manovra = 1;
    Settings().TipoCerniera = 2;
    Settings().CodiceComandoID = 1117;
    Settings().Confezionamento = 1;
    CreateFrame();
    EXPECT_TRUE(Enabled(ID_CHOICE_ESTRUSORE));
    EXPECT_TRUE(Enabled(ID_CHOICE_PROFILO));

    // The change is applied after the editor has recorded the entry it was given. That is why
    // `given` below still has TipoCerniera 2 while the stored setting ends at 4.
    editor->change = [](CSerramento& s)
    {
        s.Nome = wxS("Soggiorno");
        s.Quantita = 3;
        s.TipoCerniera = 4;
        s.Confezionamento = 1;
    };
    Click(ID_BUTTON_AGGIUNGI);

    ASSERT_EQ(1u, editor->calls.size());
    EXPECT_EQ(wxS("Aggiungi serramento"), editor->calls[0].title);
    const CSerramento& given = editor->calls[0].given;
    EXPECT_EQ(1, given.Manovra);
    EXPECT_EQ(2, given.TipoCerniera);
    EXPECT_EQ(1117, given.CodiceComandoID);
    // Confezionamento is the exception among these settings: 1 is stored, yet a new entry starts
    // from 0.
    EXPECT_EQ(0, given.Confezionamento);
    EXPECT_TRUE(given.Nome.empty());

    EXPECT_EQ((Rows{{wxS("Soggiorno"), wxS("3")}}), ListRows());
    // An add leaves no row selected, unlike an edit, which selects the edited row.
    EXPECT_EQ(-1, SelectedRow());
    EXPECT_TRUE(Commessa().Modificata);
    // The confirmed 4 replaces the stored 2, so the next new entry would start from 4.
    EXPECT_EQ(4, Settings().TipoCerniera);
    EXPECT_EQ(1, Settings().Confezionamento);
    // The first entry locks the header: from here neither the extruder nor the profile can be
    // changed.
    EXPECT_TRUE(frame->IsProfiloBloccato());
    EXPECT_FALSE(Enabled(ID_CHOICE_ESTRUSORE));
    EXPECT_FALSE(Enabled(ID_CHOICE_PROFILO));
}

TEST_F(MainFrameTest, CancelledAddChangesNothing)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    editor->confirm = false;
    editor->change = [](CSerramento& s) { s.Nome = wxS("Annullato"); };
    Click(ID_BUTTON_AGGIUNGI);

    EXPECT_EQ(1u, editor->calls.size());
    EXPECT_EQ(0u, Commessa().GetCount());
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_FALSE(frame->IsProfiloBloccato());
    EXPECT_EQ(0, Settings().TipoCerniera);
}

TEST_F(MainFrameTest, EditConfirmedReplacesTheEntryAndSelectsItsRow)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    AddEntry(wxS("Cucina"), 1);
    AddEntry(wxS("Bagno"), 2);
    // The two adds have set the flag; clearing it makes the check below speak for the edit alone.
    Commessa().Modificata = false;

    SelectRow(1);
    editor->change = [](CSerramento& s)
    {
        s.Quantita = 5;
        s.Fulcro = 1;
    };
    Click(ID_BUTTON_MODIFICA);

    // AddEntry goes through the editor too: calls 0 and 1 are the adds, so the edit is call 2.
    ASSERT_EQ(3u, editor->calls.size());
    EXPECT_EQ(wxS("Modifica serramento"), editor->calls[2].title);
    EXPECT_EQ(wxS("Bagno"), editor->calls[2].given.Nome);
    EXPECT_EQ((Rows{{wxS("Cucina"), wxS("1")}, {wxS("Bagno"), wxS("5")}}), ListRows());
    EXPECT_EQ(5, Commessa().GetSerramento(1).Quantita);
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(1, Settings().Fulcro);
    EXPECT_EQ(1, SelectedRow());
}

TEST_F(MainFrameTest, EditCancelledLeavesTheEntryAndSelectsItsRow)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    AddEntry(wxS("Cucina"), 1);
    AddEntry(wxS("Bagno"), 2);
    Commessa().Modificata = false;
    // A copy taken before the edit, so that a change made directly in the stored entry would show
    // in the comparison.
    const CSerramento before = Commessa().GetSerramento(0);

    SelectRow(0);
    editor->confirm = false;
    editor->change = [](CSerramento& s)
    {
        s.Nome = wxS("Cambiato");
        // Differs from the stored setting of 0, so the check on Settings() below shows that a
        // cancelled edit is not remembered as a default.
        s.Manovra = 1;
    };
    Click(ID_BUTTON_MODIFICA);

    EXPECT_EQ(before, Commessa().GetSerramento(0));
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(0, Settings().Manovra);
    EXPECT_EQ(0, SelectedRow());
    EXPECT_EQ((Rows{{wxS("Cucina"), wxS("1")}, {wxS("Bagno"), wxS("2")}}), ListRows());
}

TEST_F(MainFrameTest, DoubleClickEditsWithoutTheProfileRuleWhileModificaRefuses)
{
    CreateFrame();
    ExtruderWithProfiles();
    Choose(Profili(), 0);
    AddEntry(wxS("Cucina"), 1);
    ASSERT_EQ(1u, Commessa().GetCount());
    // An order whose profile is gone (as a file may have it) keeps its entries editable.
    Commessa().Profilo = -1;
    // Counted after AddEntry, whose own call to the editor would otherwise be mistaken for one
    // made by the edit.
    const size_t callsBefore = editor->calls.size();

    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA), ExpectError(kSenzaProfilo));
    EXPECT_EQ(callsBefore, editor->calls.size());

    editor->change = [](CSerramento& s) { s.Quantita = 7; };
    // Activating the row reaches the same edit as Modifica but skips the profile check, so it
    // works with Profilo at -1.
    ActivateRow(0);
    ASSERT_EQ(callsBefore + 1, editor->calls.size());
    EXPECT_EQ(wxS("Modifica serramento"), editor->calls.back().title);
    EXPECT_EQ(7, Commessa().GetSerramento(0).Quantita);
}

TEST_F(MainFrameTest, EditAndDeleteNeedASelectedRow)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    AddEntry(wxS("Cucina"), 1);
    // The add left no row selected, so the two commands that act on a row are disabled while
    // Aggiungi stays available.
    EXPECT_FALSE(Enabled(ID_BUTTON_MODIFICA));
    EXPECT_FALSE(Enabled(ID_BUTTON_ELIMINA));
    EXPECT_TRUE(Enabled(ID_BUTTON_AGGIUNGI));

    // Without a selection the buttons do nothing, even if their event arrives.
    const size_t calls = editor->calls.size();
    Click(ID_BUTTON_MODIFICA);
    Click(ID_BUTTON_ELIMINA);
    EXPECT_EQ(calls, editor->calls.size());
    EXPECT_EQ(1u, Commessa().GetCount());

    SelectRow(0);
    EXPECT_TRUE(Enabled(ID_BUTTON_MODIFICA));
    EXPECT_TRUE(Enabled(ID_BUTTON_ELIMINA));
}

TEST_F(MainFrameTest, DeleteAsksFirst)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    AddEntry(wxS("Cucina"), 1);
    AddEntry(wxS("Bagno"), 2);
    Commessa().Modificata = false;

    SelectRow(0);
    // The second argument is the answer given to the question. After a no, row 0 is still
    // selected, which lets the next click ask again without another SelectRow.
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, false));
    EXPECT_EQ(2u, Commessa().GetCount());
    EXPECT_FALSE(Commessa().Modificata);

    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    EXPECT_EQ((Rows{{wxS("Bagno"), wxS("2")}}), ListRows());
    ASSERT_EQ(1u, Commessa().GetCount());
    // The entries after the deleted one move up: Bagno goes from index 1 to index 0.
    EXPECT_EQ(wxS("Bagno"), Commessa().GetSerramento(0).Nome);
    EXPECT_TRUE(Commessa().Modificata);
    // The selection is not passed on to the entry that moved up, so another delete needs a new
    // choice of row.
    EXPECT_EQ(-1, SelectedRow());
}

// Printing follows the number of entries in both directions, but the lock does not: it is set by
// the first entry and stays when the count is back to 0.
TEST_F(MainFrameTest, PrintNeedsEntriesAndDeletingThemKeepsTheProfileLocked)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    EXPECT_FALSE(PrintEnabled());

    AddEntry(wxS("Cucina"), 1);
    EXPECT_TRUE(PrintEnabled());

    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    EXPECT_EQ(0u, Commessa().GetCount());
    EXPECT_FALSE(PrintEnabled());
    EXPECT_TRUE(frame->IsProfiloBloccato());
    EXPECT_FALSE(Enabled(ID_CHOICE_ESTRUSORE));
    EXPECT_FALSE(Enabled(ID_CHOICE_PROFILO));
}

TEST_F(MainFrameTest, ChoosingAnExtruderEmptiesAndRefillsTheProfiles)
{
    CreateFrame();
    // The position of the chosen extruder in the list, kept so that the search below can pass over
    // it.
    const int first = ExtruderWithProfiles();
    Choose(Profili(), 0);
    ASSERT_GT(Commessa().Profilo, 0);
    Commessa().Modificata = false;

    // Another extruder: its own profiles, none chosen, the order needs a profile again.
    int other = wxNOT_FOUND;
    // Starts at 1 because position 0 is "Non specificato". With `first` at 1 the loop skips it and
    // stops at 2; with `first` at 2 it stops at 1.
    for (unsigned int i = 1; i < Estrusori()->GetCount() && other == wxNOT_FOUND; ++i)
        if (static_cast<int>(i) != first)
            other = static_cast<int>(i);
    ASSERT_NE(wxNOT_FOUND, other);
    // Read before the extruder changes, because that change empties the list. The later check
    // relies on the second extruder having no profile of this name.
    const wxString firstProfile = Profili()->GetString(0);
    Choose(Estrusori(), other);

    // -1 means no profile chosen; a profile kept from the previous extruder would let the add
    // below through.
    EXPECT_EQ(-1, Commessa().Profilo);
    EXPECT_GT(Commessa().Estrusore, 0);
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(wxNOT_FOUND, Profili()->GetSelection());
    EXPECT_EQ(wxNOT_FOUND, Profili()->FindString(firstProfile));
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), ExpectError(kSenzaProfilo));

    // "Non specificato" offers no profiles and needs none.
    Choose(Estrusori(), 0);
    // Negative like the -1 of "none chosen", but a valid choice: the add below is accepted with an
    // empty profile list.
    EXPECT_EQ(-1000, Commessa().Estrusore);
    EXPECT_EQ(0u, Profili()->GetCount());
    AddEntry(wxS("Cucina"), 1);
    EXPECT_EQ(1u, Commessa().GetCount());
}

TEST_F(MainFrameTest, TypingInTheHeaderMarksTheOrderModified)
{
    CreateFrame();
    EXPECT_FALSE(Commessa().Modificata);
    Type(Cliente(), wxS("R"));
    EXPECT_TRUE(Commessa().Modificata);
    // The order takes the texts only when it is saved.
    EXPECT_TRUE(Commessa().Cliente.empty());

    // Cleared before each step, so that each control has to set the flag by itself.
    Commessa().Modificata = false;
    Type(Descrizione(), wxS("riga 1\nriga 2"));
    EXPECT_TRUE(Commessa().Modificata);

    Commessa().Modificata = false;
    Choose(Estrusori(), 0);
    EXPECT_TRUE(Commessa().Modificata);
}

// A new order without a stored extruder shows none, rather than the previous order's.
TEST_F(MainFrameTest, NewOrderWithoutStoredExtruderShowsNone)
{
    // -1 stands for nothing stored, unlike -1000, which is a choice of its own.
    Settings().EstrusoreID = -1;
    Settings().ProfiloID = -1;
    CreateFrame();
    ASSERT_GT(Estrusori()->GetCount(), 1u);
    // Gives the current order an extruder, so that the new order has something it could wrongly
    // keep.
    Choose(Estrusori(), 1);
    // No dialog is expected from the New command below, so the order must not count as modified.
    Commessa().Modificata = false;

    Menu(wxID_NEW);
    EXPECT_EQ(-1, Commessa().Estrusore);
    EXPECT_EQ(wxNOT_FOUND, Estrusori()->GetSelection());
    EXPECT_EQ(0u, Profili()->GetCount());
}
