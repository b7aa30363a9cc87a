// Saving from the main window: its refusals, the save-as dialog, and what a save leaves in
// the window and the settings.

#include "MainFrameTest.h"

#include <wx/filename.h>

using namespace mainframe_test;

TEST_F(MainFrameTest, SaveWithoutCustomerIsRefused)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Descrizione(), wxS("Villa"));

    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectError(kSenzaCliente));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_TRUE(Commessa().NomeFile.empty());
    EXPECT_EQ(0u, Settings().FileHistory.GetCount());
}

TEST_F(MainFrameTest, SaveWithoutProfileIsRefused)
{
    CreateFrame();
    ExtruderWithProfiles();
    Type(Cliente(), wxS("Rossi"));

    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectError(kSenzaProfiloSalva));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_TRUE(Commessa().NomeFile.empty());
}

TEST_F(MainFrameTest, FirstSaveKeepsTheNewOrderTitleAndRemembersTheProfile)
{
    CreateFrame();
    const int estrusore = ExtruderWithProfiles();
    Choose(Profili(), 0);
    const int estrusoreId = Commessa().Estrusore;
    const int profiloId = Commessa().Profilo;
    ASSERT_GT(estrusoreId, 0);
    ASSERT_GT(profiloId, 0);
    Type(Cliente(), wxS("Rossi"));
    Type(Descrizione(), wxS("Villa\nal mare"));

    const wxString path = dir.File(wxS("Rossi.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(path));

    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_EQ(path, Commessa().NomeFile);
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(wxS("Rossi"), Commessa().Cliente);
    EXPECT_EQ(wxS("Villa\nal mare"), Commessa().Descrizione);
    EXPECT_EQ(kTitoloNuova, frame->GetTitle());
    EXPECT_EQ(estrusoreId, Settings().EstrusoreID);
    EXPECT_EQ(profiloId, Settings().ProfiloID);
    EXPECT_EQ(wxS("&1 ") + path, RecentMenuLabel(wxID_FILE1));

    // The next save writes to the same file without asking.
    Type(Cliente(), wxS("Rossi & figli"));
    Menu(wxID_SAVE);
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(wxS("Rossi & figli"), Commessa().Cliente);

    // A new order starts from what was saved.
    Menu(wxID_NEW);
    EXPECT_EQ(estrusoreId, Commessa().Estrusore);
    EXPECT_EQ(profiloId, Commessa().Profilo);
    EXPECT_EQ(estrusore, Estrusori()->GetSelection());
    EXPECT_EQ(0, Profili()->GetSelection());
}

TEST_F(MainFrameTest, CancelledSaveAsWritesNothing)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Cliente(), wxS("Rossi"));

    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(wxString()));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_TRUE(Commessa().NomeFile.empty());
    EXPECT_EQ(-1, Settings().ProfiloID);
    EXPECT_EQ(wxString(), RecentMenuLabel(wxID_FILE1));
}

TEST_F(MainFrameTest, StoredNonSpecificatoSavesAndAddsWithoutProfile)
{
    Settings().EstrusoreID = -1000;
    Settings().ProfiloID = -1;
    CreateFrame();
    EXPECT_EQ(0, Estrusori()->GetSelection());
    EXPECT_EQ(-1000, Commessa().Estrusore);
    EXPECT_EQ(0u, Profili()->GetCount());

    AddEntry(wxS("Cucina"), 2);
    ASSERT_EQ(1u, Commessa().GetCount());

    Type(Cliente(), wxS("Bianchi"));
    const wxString path = dir.File(wxS("Bianchi.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(path));
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(Commessa().Modificata);
}

TEST_F(MainFrameTest, FailedWriteLeavesTheOrderModified)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Cliente(), wxS("Rossi"));
    // A folder where the file should go: no file can replace it.
    const wxString path = dir.File(wxS("Rossi.km4"));
    ASSERT_TRUE(wxFileName::Mkdir(path));

    // The job file reports the failed write in its own words; only that it is an error box
    // matters here.
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(path), wxExpectModal<wxMessageDialog>(wxID_OK).Describe("write error"));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_TRUE(Commessa().NomeFile.empty());
    EXPECT_EQ(wxString(), RecentMenuLabel(wxID_FILE1));
}
