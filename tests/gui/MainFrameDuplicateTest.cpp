// Duplicating window entries, and the list of entries keeping its selection and its scroll
// position through every change, on small orders and on very large ones.

#include "MainFrameTest.h"

#include <wx/accel.h>

using namespace mainframe_test;

namespace
{

using Rows = std::vector<std::pair<wxString, wxString>>;

// An entry with a parts list of its own, so that a copy can be told from a bare entry.
CSerramento EntryWithParts(const wxString& nome, int quantita)
{
    CSerramento s = Entry(nome, quantita);
    s.LarghezzaAnta = 800;
    s.AltezzaAnta = 1200;
    s.SpessoreVetro = 24;
    s.TipoCerniera = 1;
    s.Articoli = {CArticolo(wxS("4700.L"), wxS("Kit base anta-ribalta"), wxS("Kit base"), 1, wxString(), 1),
                  CArticolo(wxS("4751"), wxS("Cerniera angolare"), nome, 5, wxS("ARGENTO"), 2)};
    return s;
}

class DuplicateTest : public MainFrameTest
{
protected:
    // An order of `count` entries named "F1", "F2", ... shown in a new frame.
    void CreateFrameWithEntries(int count)
    {
        Settings().EstrusoreID = -1000;
        CreateFrame();
        for (int i = 1; i <= count; ++i)
            Commessa().Append(EntryWithParts(wxString::Format(wxS("F%d"), i), i));
        frame->ShowCommessa();
        PumpEvents();
    }

    std::vector<long> SelectedRows() const
    {
        std::vector<long> rows;
        for (long row = List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
             row = List()->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            rows.push_back(row);
        return rows;
    }

    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (const CSerramento& s : Commessa().Serramenti)
            names.push_back(s.Nome);
        return names;
    }

    // Scrolls so that `row` is well inside the list, and gives the row at the top.
    long ScrollTo(long row)
    {
        List()->EnsureVisible(row);
        PumpEvents();
        return List()->GetTopItem();
    }
};

} // namespace

TEST_F(DuplicateTest, OneEntryIsCopiedRightAfterItselfAndTheCopySelected)
{
    CreateFrameWithEntries(3);
    EXPECT_FALSE(Commessa().Modificata);
    SelectRow(1);
    EXPECT_TRUE(Enabled(ID_BUTTON_DUPLICA));

    Click(ID_BUTTON_DUPLICA);

    EXPECT_EQ((Rows{{wxS("F1"), wxS("1")}, {wxS("F2"), wxS("2")}, {wxS("F2 (2)"), wxS("2")}, {wxS("F3"), wxS("3")}}),
              ListRows());
    EXPECT_EQ(std::vector<long>{2}, SelectedRows());
    EXPECT_TRUE(Commessa().Modificata);
    // Everything but the name is the original's, the parts list included.
    CSerramento expected = Commessa().GetSerramento(1);
    expected.Nome = wxS("F2 (2)");
    EXPECT_EQ(expected, Commessa().GetSerramento(2));
    EXPECT_EQ(2u, Commessa().GetSerramento(2).Articoli.size());
    // The copy is an entry of its own.
    Commessa().GetSerramento(2).Articoli.clear();
    EXPECT_EQ(2u, Commessa().GetSerramento(1).Articoli.size());
}

TEST_F(DuplicateTest, SeveralSelectedEntriesAreEachCopiedInOrder)
{
    CreateFrameWithEntries(4);
    SelectRow(0);
    SelectRow(2);
    SelectRow(3);

    Click(ID_BUTTON_DUPLICA);

    EXPECT_EQ((std::vector<wxString>{wxS("F1"), wxS("F1 (2)"), wxS("F2"), wxS("F3"), wxS("F3 (2)"), wxS("F4"),
                                     wxS("F4 (2)")}),
              Names());
    EXPECT_EQ((std::vector<long>{1, 4, 6}), SelectedRows());
    EXPECT_EQ(7, List()->GetItemCount());
    EXPECT_EQ(wxS("F4 (2)"), List()->GetItemText(6, 0));
    EXPECT_TRUE(Commessa().Modificata);
}

TEST_F(DuplicateTest, NothingSelectedDuplicatesNothing)
{
    CreateFrameWithEntries(2);
    EXPECT_FALSE(Enabled(ID_BUTTON_DUPLICA));
    // Even when the command arrives, from the button, the menu or the shortcut.
    Click(ID_BUTTON_DUPLICA);
    Menu(ID_BUTTON_DUPLICA);
    EXPECT_EQ((std::vector<wxString>{wxS("F1"), wxS("F2")}), Names());
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(DuplicateTest, ShortcutAndContextMenuSendTheSameCommand)
{
    CreateFrameWithEntries(2);

    wxKeyEvent ctrlD(wxEVT_KEY_DOWN);
    ctrlD.m_keyCode = 'D';
    ctrlD.m_controlDown = true;
    ASSERT_NE(nullptr, frame->GetAcceleratorTable());
    EXPECT_EQ(ID_BUTTON_DUPLICA, frame->GetAcceleratorTable()->GetCommand(ctrlD));

    const std::unique_ptr<wxMenu> menu = CMainFrame::CreaMenuSerramenti();
    const wxMenuItem* item = menu->FindItem(ID_BUTTON_DUPLICA);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(wxS("Duplica"), item->GetItemLabelText());
    for (const int id : {ID_BUTTON_AGGIUNGI, ID_BUTTON_MODIFICA, ID_BUTTON_ELIMINA})
        EXPECT_NE(nullptr, menu->FindItem(id)) << id;

    // Both arrive as a menu command.
    SelectRow(0);
    Menu(ID_BUTTON_DUPLICA);
    EXPECT_EQ((std::vector<wxString>{wxS("F1"), wxS("F1 (2)"), wxS("F2")}), Names());
    EXPECT_EQ(std::vector<long>{1}, SelectedRows());
}

TEST_F(DuplicateTest, ChangesKeepTheSelectionAndTheScrollPosition)
{
    CreateFrameWithEntries(300);
    const long top = ScrollTo(220);
    ASSERT_GT(top, 100);
    ASSERT_LE(top, 220);
    const long first = top + 2;
    const long second = top + 5;
    SelectRow(first);
    SelectRow(second);

    // Adding appends below everything.
    AddEntry(wxS("Nuova"), 1);
    EXPECT_EQ(301, List()->GetItemCount());
    EXPECT_EQ((std::vector<long>{first, second}), SelectedRows()) << "add";
    EXPECT_EQ(top, List()->GetTopItem()) << "add";

    // Editing changes the first selected row in place.
    editor->change = [](CSerramento& s) { s.Quantita = 99; };
    Click(ID_BUTTON_MODIFICA);
    EXPECT_EQ(wxS("99"), List()->GetItemText(first, 1));
    EXPECT_EQ((std::vector<long>{first, second}), SelectedRows()) << "edit";
    EXPECT_EQ(top, List()->GetTopItem()) << "edit";

    // Duplicating selects the copies instead.
    Click(ID_BUTTON_DUPLICA);
    EXPECT_EQ((std::vector<long>{first + 1, second + 2}), SelectedRows()) << "duplicate";
    EXPECT_EQ(top, List()->GetTopItem()) << "duplicate";

    // Deleting removes the first selected row; the other stays selected, one row up.
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    EXPECT_EQ(302, List()->GetItemCount());
    EXPECT_EQ(std::vector<long>{second + 1}, SelectedRows()) << "delete";
    EXPECT_EQ(Commessa().GetSerramento(static_cast<size_t>(second + 1)).Nome, List()->GetItemText(second + 1, 0));
    EXPECT_EQ(top, List()->GetTopItem()) << "delete";

    // Another order starts at its top with nothing selected.
    frame->ShowCommessa();
    PumpEvents();
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_EQ(0, List()->GetTopItem());
}

TEST_F(DuplicateTest, AVeryLargeOrderOpensScrollsAndDuplicates)
{
    // Written as another session would have left it, then opened as the user does.
    CCommessa large;
    large.Cliente = wxS("Grande");
    large.Estrusore = -1000;
    for (int i = 0; i < 100000; ++i)
        large.Append(Entry(wxString::Format(wxS("Finestra %d"), i), i % 9 + 1));
    const wxString path = dir.File(wxS("grande.km4"));
    CMessageBoxReporter reporter;
    ASSERT_TRUE(large.Save(path, reporter));
    large = CCommessa();

    CreateFrame();
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    ASSERT_EQ(100000u, Commessa().GetCount());
    EXPECT_EQ(100000, List()->GetItemCount());

    ScrollTo(99999);
    EXPECT_GT(List()->GetTopItem(), 99900);
    EXPECT_EQ(wxS("Finestra 99999"), List()->GetItemText(99999, 0));
    EXPECT_EQ(wxS("1"), List()->GetItemText(99999, 1));
    SaveScreenshot(frame, wxS("main-window-large-order"));

    SelectRow(99999);
    Click(ID_BUTTON_DUPLICA);
    EXPECT_EQ(100001, List()->GetItemCount());
    EXPECT_EQ(wxS("Finestra 99999 (2)"), List()->GetItemText(100000, 0));
    EXPECT_EQ(std::vector<long>{100000}, SelectedRows());
}
