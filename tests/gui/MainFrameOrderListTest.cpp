// The order list sorted and searched as a view: the actions still reach the window clicked.

#include "MainFrameTest.h"

#include "mainframe/ColonneSerramenti.h"
#include "support/Screenshot.h"

#include <wx/srchctrl.h>
#include <wx/statusbr.h>

using namespace mainframe_test;

namespace
{

class MainFrameOrderListTest : public MainFrameTest
{
protected:
    // `count` windows "W0000".. whose width falls as their number grows.
    void Fill(int count)
    {
        Settings().EstrusoreID = -1000;
        CreateFrame();
        for (int i = 0; i < count; ++i)
        {
            CSerramento s;
            s.Nome = wxString::Format(wxS("W%04d%s"), i, i % 10 == 0 ? wxS(" Città") : wxS(""));
            s.Quantita = 1;
            s.LarghezzaAnta = 3000 - i;
            s.AltezzaAnta = 1000;
            s.SpessoreVetro = 24;
            Commessa().Append(s);
        }
        frame->RefreshSerramentiList();
    }

    void SortBy(int column)
    {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ID_LISTCTRL_SERRAMENTI);
        event.SetEventObject(List());
        event.m_col = column;
        List()->HandleWindowEvent(event);
    }

    void Search(const wxString& text)
    {
        auto* cerca = Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI);
        cerca->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT, ID_SEARCH_SERRAMENTI);
        event.SetEventObject(cerca);
        event.SetString(text);
        cerca->HandleWindowEvent(event);
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(); }
};

} // namespace

TEST_F(MainFrameOrderListTest, SortedAndSearchedTheActionsReachTheWindowClicked)
{
    Fill(2000);
    EXPECT_EQ(wxS("2000 di 2000 serramenti"), Status());

    SortBy(ColonnaMisure); // narrowest first: the last entered on top
    EXPECT_EQ(wxS("W1999"), List()->GetItemText(0, 0));
    SortBy(ColonnaMisure);
    EXPECT_EQ(wxS("W0000 Città"), List()->GetItemText(0, 0));
    SortBy(ColonnaMisure);

    Search(wxS("CITTA"));
    EXPECT_EQ(200, List()->GetItemCount());
    EXPECT_EQ(wxS("200 di 2000 serramenti"), Status());
    EXPECT_EQ(wxS("W1990 Città"), List()->GetItemText(0, 0));

    // Edit the second row shown: entry 1980.
    SelectRow(1);
    editor->change = [](CSerramento& s) { s.Quantita = 7; };
    Click(ID_BUTTON_MODIFICA);
    ASSERT_FALSE(editor->calls.empty());
    EXPECT_EQ(wxS("W1980 Città"), editor->calls.back().given.Nome);
    EXPECT_EQ(7, Commessa().GetSerramento(1980).Quantita);
    EXPECT_EQ(wxS("W1980 Città"), List()->GetItemText(SelectedRow(), 0));

    // Double click on the third row: entry 1970.
    ActivateRow(2);
    EXPECT_EQ(wxS("W1970 Città"), editor->calls.back().given.Nome);

    // Delete the first row shown: entry 1990; the job keeps the order of entry.
    List()->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    ASSERT_EQ(1999u, Commessa().GetCount());
    EXPECT_EQ(wxS("W1989"), Commessa().GetSerramento(1989).Nome);
    EXPECT_EQ(wxS("W1991"), Commessa().GetSerramento(1990).Nome);
    EXPECT_EQ(wxS("199 di 1999 serramenti"), Status());

    // Duplicate a row shown: the copy is of the window on that row.
    SelectRow(0);
    Click(ID_BUTTON_DUPLICA);
    ASSERT_EQ(2000u, Commessa().GetCount());
    int copie = 0;
    for (const CSerramento& s : Commessa().Serramenti)
        copie += s.Nome.StartsWith(wxS("W1980 Città")) ? 1 : 0;
    EXPECT_EQ(2, copie);

    Search(wxString());
    EXPECT_EQ(2000, List()->GetItemCount());
}

TEST_F(MainFrameOrderListTest, EightyWindowsSortedAndSearched)
{
    Fill(80);
    frame->SetClientSize(1000, 600);
    SortBy(ColonnaMisure);
    Search(wxS("citta"));
    PumpEvents();
    EXPECT_EQ(wxS("8 di 80 serramenti"), Status());
    SaveScreenshot(frame, wxS("order-list-it"));
}
