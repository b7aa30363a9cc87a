// The recovery copy of the order: written a few seconds after a change, removed once the work
// is saved or dropped, and offered back by the next start when its program is gone.

#include "MainFrameTest.h"

#include "support/FileBytes.h"

#include "job/JobFileLock.h"
#include "job/JobFileReader.h"
#include "job/RecoveryCopy.h"

#include <wx/ffile.h>
#include <wx/stopwatch.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace mainframe_test;

namespace
{

// The start-up question: its text, its two answers, Ripristina the one Enter gives.
class CExpectRecoveryOffer : public wxExpectModalBase<wxMessageDialog, CExpectRecoveryOffer>
{
public:
    CExpectRecoveryOffer(const wxString& text, int answer) : m_text(text), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(m_text, dialog->GetMessage());
        EXPECT_EQ(wxS("Ripristina"), dialog->GetYesLabel());
        EXPECT_EQ(wxS("Elimina"), dialog->GetNoLabel());
        EXPECT_FALSE(dialog->GetMessageDialogStyle() & (wxNO_DEFAULT | wxCANCEL));
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("recovery offer \"") + m_text + wxS("\""); }

private:
    wxString m_text;
    int m_answer;
};

class MainFrameRecoveryTest : public MainFrameTest
{
protected:
    // A modified order with one entry and a customer typed.
    void ModifiedOrder()
    {
        Settings().EstrusoreID = -1000;
        CreateFrame();
        AddEntry(wxS("Cucina"), 2);
        Type(Cliente(), wxS("Rossi"));
    }

    wxString CopyFile() const { return frame->CopiaRecupero().File(); }

    bool CopyExists() const
    {
        frame->CopiaRecupero().Flush();
        return wxFileExists(CopyFile());
    }

    // What a program that was killed while editing `commessa` leaves behind.
    static wxString LeaveAbandonedCopy(const CCommessa& commessa, time_t lastChange)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        waitpid(child, nullptr, 0);
        const wxString folder = RecoveryFolder();
        const wxString file = folder + wxString::Format(wxS("/%s-%ld.km4"), wxGetHostName(), static_cast<long>(child));
        {
            CRecoveryCopy writer(folder);
            writer.Write(std::make_unique<CCommessa>(commessa), wxDateTime(lastChange));
            writer.Flush();
            EXPECT_TRUE(wxRenameFile(writer.File(), file));
            EXPECT_TRUE(wxRenameFile(writer.File() + wxS(".info"), file + wxS(".info")));
        }
        return file;
    }

    static CCommessa KilledOrder(const wxString& nomeFile)
    {
        CCommessa commessa;
        commessa.NomeFile = nomeFile;
        commessa.Cliente = wxS("Bianchi");
        commessa.Descrizione = wxS("mattina persa");
        commessa.Estrusore = -1000;
        commessa.Append(Entry(wxS("Bagno"), 1));
        commessa.Append(Entry(wxS("Sala"), 3));
        return commessa;
    }

    static wxString When(time_t t) { return wxDateTime(t).Format(wxS("%d/%m/%Y %H:%M:%S")); }
};

TEST_F(MainFrameRecoveryTest, AChangeIsCopiedWithinSecondsAndASaveRemovesTheCopy)
{
    ModifiedOrder();
    EXPECT_FALSE(CopyExists());
    // The timer, as the user would leave it to run.
    wxStopWatch watch;
    while (!wxFileExists(CopyFile() + wxS(".info")) && watch.Time() < 15000)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    EXPECT_LE(watch.Time(), 10000);
    frame->CopiaRecupero().Flush();
    CCommessa copy;
    ASSERT_EQ(JobFileStatus::Accepted, ReadJobFileAt(CopyFile(), copy));
    // The header as typed, not yet in the order itself.
    EXPECT_EQ(wxS("Rossi"), copy.Cliente);
    EXPECT_EQ(Commessa().Serramenti, copy.Serramenti);

    const wxString path = dir.File(wxS("salvata.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(path));
    EXPECT_FALSE(CopyExists());
    // Nothing new to keep after the save, even when the timer would have fired.
    frame->ScriviCopiaRecupero();
    EXPECT_FALSE(CopyExists());

    AddEntry(wxS("Bagno"), 1);
    frame->ScriviCopiaRecupero();
    ASSERT_TRUE(CopyExists());
    EXPECT_EQ(path, wxString::FromUTF8(ReadFileBytes(CopyFile() + wxS(".info"))).AfterFirst('\n'));
}

TEST_F(MainFrameRecoveryTest, DroppingTheChangesRemovesTheCopyAndKeepingThemDoesNot)
{
    const struct
    {
        const char* what;
        bool close;   // else New
        bool save;    // the answer to the question
        bool removed; // the copy afterwards
    } cases[] = {
        {"new, not saved", false, false, true},
        {"close, not saved", true, false, true},
        // Yes, then the file dialog cancelled: the work is still in the window.
        {"new, save cancelled", false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetApp();
        ModifiedOrder();
        frame->ScriviCopiaRecupero();
        ASSERT_TRUE(CopyExists());
        const wxString file = CopyFile();
        CTestModalHook hook(__FILE__, __LINE__, c.what);
        const CExpectMessage question = ExpectQuestion(kChiediSalvataggio, c.save);
        const CExpectFileDialog saveAs = ExpectSaveAs(wxString());
        hook.AddExpectation(question);
        if (c.save)
            hook.AddExpectation(saveAs);
        if (c.close)
            frame->Close(false);
        else
            Menu(wxID_NEW);
        hook.CheckUnmetExpectations();
        // Closing ends the writer, which finishes what it was asked first.
        PumpEvents();
        if (!FrameClosing())
            frame->CopiaRecupero().Flush();
        EXPECT_EQ(!c.removed, wxFileExists(file));
    }
}

TEST_F(MainFrameRecoveryTest, AStartOffersTheCopyOfAProgramThatIsGone)
{
    const wxString path = dir.File(wxS("ordine.km4"));
    const struct
    {
        const char* what;
        wxString nomeFile;
        int answer; // wxID_YES Ripristina, wxID_NO Elimina, wxID_CANCEL closed unanswered
        bool restored;
        bool left; // the copy stays for the next start
    } cases[] = {
        {"restore a saved order", path, wxID_YES, true, false},
        {"restore a new order", wxString(), wxID_YES, true, false},
        {"delete", path, wxID_NO, false, false},
        {"unanswered", path, wxID_CANCEL, false, true},
    };
    const time_t lastChange = 1767000000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetApp();
        // The file as the lost run last saved it, before the changes the copy holds.
        if (!c.nomeFile.empty())
        {
            ASSERT_TRUE(wxFFile(c.nomeFile, wxS("w")).Write(wxS("saved before the lost changes")));
        }
        const wxString left = LeaveAbandonedCopy(KilledOrder(c.nomeFile), lastChange);
        const wxString text =
            c.nomeFile.empty()
                ? wxS("Kolmexa4 non si e' chiuso normalmente: una nuova commessa, mai salvata, aveva modifiche non "
                      "salvate (ultima modifica: ") +
                      When(lastChange) + wxS(").\n\nVuoi ripristinarla?")
                : wxS("Kolmexa4 non si e' chiuso normalmente: la commessa ") + c.nomeFile +
                      wxS(" aveva modifiche non salvate (ultima modifica: ") + When(lastChange) +
                      wxS(").\n\nVuoi ripristinarla?");
        wxTEST_DIALOG(CreateFrame(), CExpectRecoveryOffer(text, c.answer));
        EXPECT_EQ(c.left, wxFileExists(left));
        if (!c.restored)
        {
            EXPECT_EQ(kTitoloNuova, frame->GetTitle());
            EXPECT_EQ(0u, Commessa().GetCount());
            EXPECT_FALSE(Commessa().Modificata);
            RemoveRecoveryCopy(left);
            continue;
        }
        EXPECT_EQ(c.nomeFile.empty() ? kTitoloNuova : c.nomeFile + wxS(" - Kolmexa4"), frame->GetTitle());
        EXPECT_EQ(c.nomeFile, Commessa().NomeFile);
        EXPECT_TRUE(Commessa().Modificata);
        EXPECT_EQ(KilledOrder(wxString()).Serramenti, Commessa().Serramenti);
        EXPECT_EQ((std::vector<std::pair<wxString, wxString>>{{wxS("Bagno"), wxS("1")}, {wxS("Sala"), wxS("3")}}),
                  ListRows());
        EXPECT_EQ(wxS("Bianchi"), Cliente()->GetValue());
        EXPECT_EQ(wxS("mattina persa"), Descrizione()->GetValue());
        // Bound to its file as if opened from it: locked, and checked at the save against the
        // file as it is now (the save below asks nothing).
        if (!c.nomeFile.empty())
        {
            EXPECT_TRUE(wxFileExists(LockFilePath(c.nomeFile)));
        }
        // The work now lives in this program's own copy.
        ASSERT_TRUE(CopyExists());
        CCommessa mine;
        ASSERT_EQ(JobFileStatus::Accepted, ReadJobFileAt(CopyFile(), mine));
        EXPECT_EQ(Commessa().Serramenti, mine.Serramenti);
        // A save puts it back in its file, for a new order after asking where.
        const wxString saved = c.nomeFile.empty() ? dir.File(wxS("nuova.km4")) : c.nomeFile;
        if (c.nomeFile.empty())
        {
            wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(saved));
        }
        else
            Menu(wxID_SAVE);
        EXPECT_FALSE(CopyExists());
        CCommessa reread;
        ASSERT_EQ(JobFileStatus::Accepted, ReadJobFileAt(saved, reread));
        EXPECT_EQ(2u, reread.GetCount());
    }
}

} // namespace
