// Unsaved changes before an action drops the order (close, new, open, recent file): the
// action goes on only when nothing is lost or the user chose to drop the changes.

#include "MainFrameTest.h"

#include <wx/filename.h>

using namespace mainframe_test;

namespace
{

// Puts the same modified order in front of each way of leaving it, then checks which dialogs open
// and what is left afterwards. Prepare rebuilds the application and the window, Run performs one
// action under a hook given the expected dialogs in order, and ExpectStayed or ExpectWentOn then
// looks at the result. Prepare has to come first, because it sets the other file's path and the
// order's address that later steps rely on. The last two tests try only the close.
enum class Action
{
    Close,
    New,
    Open,
    Recent
};

const Action kActions[] = {Action::Close, Action::New, Action::Open, Action::Recent};

// The text labels the traces and also names the saved file in one test, so each action needs a
// different one.
const char* Name(Action action)
{
    switch (action)
    {
    case Action::Close:
        return "close";
    case Action::New:
        return "new";
    case Action::Open:
        return "open";
    case Action::Recent:
        return "recent file";
    }
    return "";
}

class MainFrameUnsavedTest : public MainFrameTest
{
protected:
    // A modified order with one entry, the description typed, the customer as given; the
    // other job file is listed among the recent files.
    void Prepare(const wxString& cliente)
    {
        // Tests call this once per action, so each pass starts from a reset application: the
        // history then holds only the other file, which makes it the first recent entry.
        ResetApp();
        other = WriteJobFile(wxS("other.km4"), wxS("Altro"));
        Settings().FileHistory.AddFile(other);
        Settings().EstrusoreID = -1000;
        CreateFrame();
        AddEntry(wxS("Cucina"), 2);
        Type(Descrizione(), wxS("da salvare"));
        // An empty customer leaves the field blank, and a save then stops with the kSenzaCliente
        // error.
        if (!cliente.empty())
            Type(Cliente(), cliente);
        before = &Commessa();
    }

    // Runs the action expecting these dialogs (the question, the save), then the action's
    // own (the open dialog) when it goes on.
    template <class... Expected> void Run(Action action, bool goesOn, const Expected&... expected)
    {
        // Declared outside the if so that it is still alive when the dialog opens; a temporary
        // would be gone at the end of the AddExpectation statement.
        const CExpectFileDialog open = ExpectOpen(other);
        CTestModalHook hook(__FILE__, __LINE__, Name(action));
        (hook.AddExpectation(expected), ...);
        // The file to open is asked for after the question and the save, so this expectation goes
        // last.
        if (action == Action::Open && goesOn)
            hook.AddExpectation(open);
        switch (action)
        {
        case Action::Close:
            frame->Close(false);
            break;
        case Action::New:
            Menu(wxID_NEW);
            break;
        case Action::Open:
            Menu(wxID_OPEN);
            break;
        case Action::Recent:
            Menu(wxID_FILE1);
            break;
        }
        hook.CheckUnmetExpectations();
        PumpEvents();
    }

    void ExpectStayed()
    {
        // The checks below use the window, so a closing one ends this helper. The assertion
        // returns from here only: the test's loop still goes on to the next action.
        ASSERT_FALSE(FrameClosing());
        EXPECT_EQ(before, &Commessa());
        EXPECT_TRUE(Commessa().Modificata);
        EXPECT_EQ(kTitoloNuova, frame->GetTitle());
        EXPECT_EQ(1u, Commessa().GetCount());
        EXPECT_EQ(1, List()->GetItemCount());
        EXPECT_EQ(wxS("da salvare"), Descrizione()->GetValue());
    }

    void ExpectWentOn(Action action)
    {
        if (action == Action::Close)
        {
            EXPECT_TRUE(FrameClosing());
            return;
        }
        ASSERT_FALSE(FrameClosing());
        EXPECT_FALSE(Commessa().Modificata);
        if (action == Action::New)
        {
            EXPECT_EQ(kTitoloNuova, frame->GetTitle());
            EXPECT_EQ(0u, Commessa().GetCount());
            EXPECT_TRUE(Descrizione()->GetValue().empty());
        }
        else
        {
            EXPECT_EQ(other + wxS(" - Kolmexa4"), frame->GetTitle());
            EXPECT_EQ(wxS("Altro"), Commessa().Cliente);
        }
    }

    wxString other;
    CCommessa* before = nullptr;
};

} // namespace

TEST_F(MainFrameUnsavedTest, YesWithoutCustomerStopsTheAction)
{
    for (Action action : kActions)
    {
        SCOPED_TRACE(Name(action));
        Prepare(wxString());
        Run(action, false, ExpectQuestion(kChiediSalvataggio, true), ExpectError(kSenzaCliente));
        ExpectStayed();
    }
}

TEST_F(MainFrameUnsavedTest, YesThenCancelledSaveAsStopsTheAction)
{
    for (Action action : kActions)
    {
        SCOPED_TRACE(Name(action));
        Prepare(wxS("Rossi"));
        Run(action, false, ExpectQuestion(kChiediSalvataggio, true), ExpectSaveAs(wxString()));
        ExpectStayed();
        EXPECT_TRUE(Commessa().NomeFile.empty());
    }
}

TEST_F(MainFrameUnsavedTest, NoDropsTheChanges)
{
    for (Action action : kActions)
    {
        SCOPED_TRACE(Name(action));
        Prepare(wxS("Rossi"));
        Run(action, true, ExpectQuestion(kChiediSalvataggio, false));
        ExpectWentOn(action);
        // The one entry is the file added by Prepare; opening it again must not list it twice.
        EXPECT_EQ(1u, Settings().FileHistory.GetCount()) << "nothing was saved";
    }
}

TEST_F(MainFrameUnsavedTest, YesWithACompleteOrderSavesThenGoesOn)
{
    for (Action action : kActions)
    {
        SCOPED_TRACE(Name(action));
        Prepare(wxS("Rossi"));
        // A file name per action, such as "close.km4", keeps the existence check below from being
        // met by the file of an earlier pass.
        const wxString saved = dir.File(wxString::FromUTF8(Name(action)) + wxS(".km4"));
        Run(action, true, ExpectQuestion(kChiediSalvataggio, true), ExpectSaveAs(saved));
        ExpectWentOn(action);

        ASSERT_TRUE(wxFileName::FileExists(saved));
        CCommessa reread;
        CMessageBoxReporter reporter;
        ASSERT_TRUE(reread.Load(saved, reporter));
        EXPECT_EQ(wxS("Rossi"), reread.Cliente);
        EXPECT_EQ(wxS("da salvare"), reread.Descrizione);
        EXPECT_EQ(1u, reread.GetCount());
    }
}

TEST_F(MainFrameUnsavedTest, UnmodifiedOrderIsDroppedWithoutAsking)
{
    for (Action action : kActions)
    {
        SCOPED_TRACE(Name(action));
        Prepare(wxS("Rossi"));
        // Only the flag is cleared while the typed text stays, so the flag alone decides that no
        // question is asked.
        Commessa().Modificata = false;
        Run(action, true);
        if (action == Action::Close)
            EXPECT_TRUE(FrameClosing());
        else
            EXPECT_FALSE(Commessa().Modificata);
    }
}

// When the session ends the window cannot stay open: the failed save is shown, then it closes.
TEST_F(MainFrameUnsavedTest, CloseThatCannotBeVetoedGoesOnAfterAFailedSave)
{
    Prepare(wxString());
    // Built by hand instead of through Close, so that the veto can be read from the event
    // afterwards.
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, frame->GetId());
    event.SetEventObject(frame);
    event.SetCanVeto(false);
    wxTEST_DIALOG(frame->HandleWindowEvent(event), ExpectQuestion(kChiediSalvataggio, true),
                  ExpectError(kSenzaCliente));
    EXPECT_FALSE(event.GetVeto());
    EXPECT_TRUE(FrameClosing());
}

TEST_F(MainFrameUnsavedTest, VetoedCloseReportsIt)
{
    Prepare(wxString());
    bool closed = true;
    wxTEST_DIALOG(closed = frame->Close(false), ExpectQuestion(kChiediSalvataggio, true), ExpectError(kSenzaCliente));
    EXPECT_FALSE(closed);
    ExpectStayed();
}
