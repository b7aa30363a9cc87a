// The main window after its catalogue was replaced: the extruder and profile choices name what
// the new catalogue calls them, and the order's parts lists are recomputed only on request.

#include "CatalogoSostituito.h"
#include "MainFrameTest.h"

#include "catalogue/Catalogue.h"

#include <wx/filefn.h>

using namespace mainframe_test;

namespace
{

const CArticolo kStale(wxS("KEEP"), wxString(), wxS("stored"), 1, wxString(), 1);

// The recompute question, answered with one of its buttons (wxID_YES, wxID_NO, wxID_CANCEL).
class CExpectRecompute : public wxExpectModalBase<wxMessageDialog, CExpectRecompute>
{
public:
    explicit CExpectRecompute(int answer) : m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().StartsWith(wxS("Il catalogo e' stato aggiornato."))) << dialog->GetMessage();
        EXPECT_TRUE(dialog->GetMessage().EndsWith(wxS("resterebbero senza distinta:\n1 Cucina")))
            << dialog->GetMessage();
        EXPECT_EQ(wxS("Ricalcola tutti"), dialog->GetYesLabel());
        EXPECT_EQ(wxS("Ricalcola gli altri"), dialog->GetNoLabel());
        EXPECT_EQ(wxS("Non ricalcolare"), dialog->GetCancelLabel());
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("the recompute question"); }

private:
    int m_answer;
};

} // namespace

TEST_F(MainFrameTest, AfterACatalogueUpdateTheChoicesShowItsNamesAndTheListsWaitForAnAnswer)
{
    CTempDir dir;
    const wxString path = dir.File(wxS("Kolmexa4.km4data"));
    ASSERT_TRUE(wxCopyFile(wxS(KM4_DEMO_CATALOGUE), path));
    {
        wxSQLite3Database db;
        db.Open(path, wxString());
        db.ExecuteUpdate(wxS("UPDATE T_PROFILE_PRODUCERS SET NAME = 'Ardeca Profili 2027' WHERE ID = 2"));
        db.ExecuteUpdate(wxS("UPDATE T_PROFILES SET DESCRIPTION = 'AR 70 Complanare (2027)' WHERE ID = 203"));
        db.Close();
    }

    Settings().EstrusoreID = 2;
    Settings().ProfiloID = 203;
    CreateFrame();
    EXPECT_EQ(wxS("Ardeca Profili"), Estrusori()->GetStringSelection());
    CSerramento entry;
    entry.Nome = wxS("Cucina");
    entry.Articoli = {kStale};
    Commessa().Append(entry);
    frame->RefreshSerramentiList();
    Commessa().Modificata = false;

    CCatalogoSostituito swapped(path);
    // Not recomputed: the list stays, and the order is as it was.
    wxTEST_DIALOG(frame->CatalogoAggiornato(), CExpectRecompute(wxID_CANCEL));
    EXPECT_EQ(wxS("Ardeca Profili 2027"), Estrusori()->GetStringSelection());
    EXPECT_EQ(wxS("AR 70 Complanare (2027)"), Profili()->GetStringSelection());
    EXPECT_EQ(2, Commessa().Estrusore);
    EXPECT_EQ(203, Commessa().Profilo);
    EXPECT_EQ(std::vector<CArticolo>{kStale}, Commessa().GetSerramento(0).Articoli);
    EXPECT_FALSE(Commessa().Modificata);

    // "Ricalcola gli altri" keeps the list of the entry the new catalogue cannot compute.
    wxTEST_DIALOG(frame->CatalogoAggiornato(), CExpectRecompute(wxID_NO));
    EXPECT_EQ(std::vector<CArticolo>{kStale}, Commessa().GetSerramento(0).Articoli);
    EXPECT_FALSE(Commessa().Modificata);

    wxTEST_DIALOG(frame->CatalogoAggiornato(), CExpectRecompute(wxID_YES));
    EXPECT_TRUE(Commessa().GetSerramento(0).Articoli.empty());
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(1, List()->GetItemCount());
}
