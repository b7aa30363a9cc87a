// The order checked and recomputed from the File menu after the catalogue changed under it, and
// the check's results kept with their windows while the order changes.

#include "CatalogoSostituito.h"
#include "MainFrameTest.h"

#include "mainframe/ColonneSerramenti.h"
#include "mainframe/ui/SerramentiList.h"
#include "support/CatalogoCambiato.h"
#include "support/RecordingReporter.h"

using namespace mainframe_test;
using namespace catalogo_cambiato;

namespace
{

// The three-way question before windows lose their list, answered with one of its buttons:
// wxID_YES "Ricalcola tutti", wxID_NO "Ricalcola gli altri", wxID_CANCEL "Non ricalcolare".
class CExpectSenzaDistinta : public wxExpectModalBase<wxMessageDialog, CExpectSenzaDistinta>
{
public:
    CExpectSenzaDistinta(const wxString& nomi, int answer) : m_nomi(nomi), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().EndsWith(wxS("resterebbero senza distinta:\n") + m_nomi))
            << dialog->GetMessage();
        EXPECT_EQ(wxS("Ricalcola tutti"), dialog->GetYesLabel());
        EXPECT_EQ(wxS("Ricalcola gli altri"), dialog->GetNoLabel());
        EXPECT_EQ(wxS("Non ricalcolare"), dialog->GetCancelLabel());
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("the question before lists are lost"); }

private:
    wxString m_nomi;
    int m_answer;
};

class MainFrameVerificaTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        CRecordingReporter reporter;
        const wxString catalogo = dir.File(wxS("cambiato.km4data"));
        originale = CommessaCatalogoCambiato(catalogo, reporter);
        Settings().EstrusoreID = EstrusoreNonSpecificato;
        CreateFrame();
        Commessa() = originale;
        frame->ShowCommessa();
        swapped = std::make_unique<CCatalogoSostituito>(catalogo);
    }
    void TearDown() override { swapped.reset(); }

    // The status column of every window, in the order's order.
    std::vector<wxString> Stati() const
    {
        auto* list = dynamic_cast<CSerramentiList*>(List());
        int colonna = -1;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            if (list->ColonnaModello(c) == ColonnaStato)
                colonna = c;
        EXPECT_GE(colonna, 0);
        std::vector<wxString> stati;
        for (long i = 0; i < static_cast<long>(Commessa().GetCount()); ++i)
            stati.push_back(list->GetItemText(list->RigaDi(i), colonna));
        return stati;
    }

    void Select(const std::vector<long>& indici)
    {
        List()->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        for (const long i : indici)
            dynamic_cast<CSerramentiList*>(List())->SelezionaSerramento(i, false);
    }

    const wxString rifiuto = wxString(kRifiuto);
    const wxString stale = wxS("Distinta da aggiornare");
    CCommessa originale;
    std::unique_ptr<CCatalogoSostituito> swapped;
};

} // namespace

TEST_F(MainFrameVerificaTest, TheCheckFillsTheStatusOfTheWindowsChecked)
{
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(), wxString()}), Stati());
    Menu(ID_MENU_VERIFICA_COMMESSA);
    EXPECT_EQ((std::vector<wxString>{stale, rifiuto, wxString()}), Stati());
    EXPECT_EQ(originale.Serramenti, Commessa().Serramenti);
    EXPECT_FALSE(Commessa().Modificata);

    // Sorted the other way, each row still shows its own window's result.
    wxListEvent click(wxEVT_LIST_COL_CLICK, ID_LISTCTRL_SERRAMENTI);
    click.SetEventObject(List());
    click.m_col = ColonnaNome;
    List()->HandleWindowEvent(click);
    EXPECT_EQ(wxS("Bagno"), List()->GetItemText(0, 0));
    EXPECT_EQ((std::vector<wxString>{stale, rifiuto, wxString()}), Stati());

    // Another order forgets them.
    frame->ShowCommessa();
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(), wxString()}), Stati());

    // With windows selected, only those are checked.
    Select({static_cast<long>(kRifiutato), static_cast<long>(kBuono)});
    Menu(ID_MENU_VERIFICA_COMMESSA);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString()}), Stati());
}

TEST_F(MainFrameVerificaTest, RecomputeAsksBeforeAWindowLosesItsList)
{
    const std::vector<CArticolo> vecchia = originale.GetSerramento(kDaAggiornare).Articoli;
    Menu(ID_MENU_VERIFICA_COMMESSA);

    wxTEST_DIALOG(Menu(ID_MENU_RICALCOLA_DISTINTE), CExpectSenzaDistinta(wxS("2 Ingresso"), wxID_CANCEL));
    EXPECT_EQ(originale.Serramenti, Commessa().Serramenti);
    EXPECT_FALSE(Commessa().Modificata);

    // "Ricalcola gli altri": the stale window is brought up to date, the refused one keeps its
    // list and what the check said of it.
    wxTEST_DIALOG(Menu(ID_MENU_RICALCOLA_DISTINTE), CExpectSenzaDistinta(wxS("2 Ingresso"), wxID_NO));
    EXPECT_NE(vecchia, Commessa().GetSerramento(kDaAggiornare).Articoli);
    EXPECT_EQ(originale.GetSerramento(kRifiutato), Commessa().GetSerramento(kRifiutato));
    EXPECT_EQ(originale.GetSerramento(kBuono), Commessa().GetSerramento(kBuono));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString()}), Stati());
    Menu(ID_MENU_VERIFICA_COMMESSA);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString()}), Stati());

    // Undone, the old list is back and nothing claims it is current or stale.
    Menu(wxID_UNDO);
    EXPECT_EQ(vecchia, Commessa().GetSerramento(kDaAggiornare).Articoli);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString()}), Stati());

    // The undo left the window it gave back selected: with none selected, all are recomputed.
    EXPECT_EQ(std::vector<long>{static_cast<long>(kDaAggiornare)},
              dynamic_cast<CSerramentiList*>(List())->RigheSelezionate());
    Select({});
    // "Ricalcola tutti" empties the refused window's list.
    wxTEST_DIALOG(Menu(ID_MENU_RICALCOLA_DISTINTE), CExpectSenzaDistinta(wxS("2 Ingresso"), wxID_YES));
    EXPECT_TRUE(Commessa().GetSerramento(kRifiutato).Articoli.empty());
    EXPECT_EQ(wxS("Senza distinta"), Stati()[kRifiutato]);
}

TEST_F(MainFrameVerificaTest, RecomputeOfTheSelectedWindowsOnly)
{
    // The stale window alone loses nothing: no question.
    Select({static_cast<long>(kDaAggiornare)});
    Menu(ID_MENU_RICALCOLA_DISTINTE);
    EXPECT_NE(originale.GetSerramento(kDaAggiornare).Articoli, Commessa().GetSerramento(kDaAggiornare).Articoli);
    EXPECT_EQ(originale.GetSerramento(kRifiutato), Commessa().GetSerramento(kRifiutato));
    EXPECT_EQ(std::vector<long>{static_cast<long>(kDaAggiornare)},
              dynamic_cast<CSerramentiList*>(List())->RigheSelezionate());

    Select({});
    Menu(ID_MENU_VERIFICA_COMMESSA);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString()}), Stati());
}

TEST_F(MainFrameVerificaTest, EachWindowKeepsItsOwnResultThroughTheOrdersChanges)
{
    Menu(ID_MENU_VERIFICA_COMMESSA);
    const wxString senza = wxS("Senza distinta");

    AddEntry(wxS("Nuova"), 1); // no list yet
    EXPECT_EQ((std::vector<wxString>{stale, rifiuto, wxString(), senza}), Stati());

    // The rows below a deleted window move up with their results.
    Select({static_cast<long>(kDaAggiornare)});
    wxTEST_DIALOG(Click(ID_BUTTON_ELIMINA), ExpectQuestion(kEliminare, true));
    EXPECT_EQ((std::vector<wxString>{rifiuto, wxString(), senza}), Stati());

    // Undone, the window comes back without a result; the others keep theirs.
    Menu(wxID_UNDO);
    EXPECT_EQ(wxS("Cucina"), Commessa().GetSerramento(0).Nome);
    EXPECT_EQ((std::vector<wxString>{wxString(), rifiuto, wxString(), senza}), Stati());
    Menu(wxID_REDO);
    EXPECT_EQ((std::vector<wxString>{rifiuto, wxString(), senza}), Stati());

    // A copy goes below its window, and has not been checked.
    Select({0});
    Click(ID_BUTTON_DUPLICA);
    ASSERT_EQ(4u, Commessa().GetCount());
    EXPECT_EQ(wxS("Ingresso (2)"), Commessa().GetSerramento(1).Nome);
    EXPECT_EQ((std::vector<wxString>{rifiuto, wxString(), wxString(), senza}), Stati());
    Menu(wxID_UNDO);
    EXPECT_EQ((std::vector<wxString>{rifiuto, wxString(), senza}), Stati());

    // An edited window loses its result.
    Select({0});
    editor->confirm = true;
    editor->change = [](CSerramento& s) { s.Quantita = 5; };
    Click(ID_BUTTON_MODIFICA);
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(), senza}), Stati());
    Menu(wxID_UNDO);
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(), senza}), Stati());
}
