// The lock beside the open order's file, another program's lock met on opening, read-only
// orders, and a file changed behind the program's back found at saving.

#include "MainFrameTest.h"

#include "job/JobFileLock.h"
#include "support/FileBytes.h"
#include "support/OtherProcess.h"

#include <wx/utils.h>

#include <fstream>
#include <sys/stat.h>

using namespace mainframe_test;

namespace
{

// A message box of three named answers with exactly this text; `answer` is wxID_YES, wxID_NO
// or wxID_CANCEL for the first, second or third.
class CExpectChoice : public wxExpectModalBase<wxMessageDialog, CExpectChoice>
{
public:
    // The labels are given in the order yes, no, cancel, the same order in which OnInvoked reads
    // them from the dialog.
    CExpectChoice(const wxString& text, std::vector<wxString> buttons, int answer)
        : m_text(text), m_buttons(std::move(buttons)), m_answer(answer)
    {
    }

protected:
    // Runs in place of showing the dialog, and its result is what the caller of ShowModal
    // receives. A wrong text or label is recorded as a failure, but the answer is still given and
    // the flow goes on.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(m_text, dialog->GetMessage());
        EXPECT_EQ(m_buttons,
                  (std::vector<wxString>{dialog->GetYesLabel(), dialog->GetNoLabel(), dialog->GetCancelLabel()}));
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("choice \"") + m_text + wxS("\""); }

private:
    wxString m_text;
    std::vector<wxString> m_buttons;
    int m_answer;
};

// By position, wxID_YES opens read-only, wxID_NO opens anyway and takes the lock, and wxID_CANCEL
// opens nothing.
const std::vector<wxString> kSceltePerBlocco{wxS("Apri in sola lettura"), wxS("Apri comunque"), wxS("Annulla")};
// By position, wxID_YES overwrites the file and wxID_CANCEL leaves it as it is.
const std::vector<wxString> kSceltePerCambiato{wxS("Sovrascrivi"), wxS("Salva con nome"), wxS("Annulla")};

class MainFrameLockTest : public MainFrameTest
{
protected:
    // Writes a lock as another program would: user, computer, process and time on one line,
    // separated by commas. The stream is a temporary, so the file is closed by the end of the
    // statement and can be read at once.
    void LockBy(const wxString& job, long pid)
    {
        std::ofstream(LockFilePath(job).utf8_string())
            << "anna," << wxGetHostName().utf8_string() << "," << pid << ",2026-03-02 08:15:00\n";
    }
    // Gives 0 when no lock can be read, so a missing lock matches neither this process nor the
    // other one.
    long LockPid(const wxString& job) const
    {
        JobFileLockHolder holder;
        return ReadLockHolder(job, holder) ? holder.pid : 0;
    }
    // The user and the time repeat what LockBy writes. The text is compared exactly, so the two
    // must change together.
    wxString Bloccata(const wxString& job) const
    {
        return wxString::Format(wxS("La commessa %s e' gia' aperta da anna sul computer %s (processo %ld) dal "
                                    "2026-03-02 08:15:00."),
                                job, wxGetHostName(), other.Pid());
    }

    // Supplies the process number for locks that belong to someone else.
    CSleepingProcess other;
    // The number a lock must carry once the window under test has taken it.
    const long self = static_cast<long>(getpid());
};

} // namespace

TEST_F(MainFrameLockTest, OpenOrderIsLockedUntilAnotherTakesItsPlace)
{
    const wxString path = WriteJobFile(wxS("Neri.km4"), wxS("Neri"));
    const wxString verdi = WriteJobFile(wxS("Verdi.km4"), wxS("Verdi"));
    CreateFrame();
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    EXPECT_EQ(self, LockPid(path));

    // Opened again, the file keeps its lock.
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    EXPECT_EQ(self, LockPid(path));

    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(verdi));
    // Opening Verdi.km4 must release the lock of the order it replaces, as well as take its own.
    EXPECT_FALSE(wxFileName::FileExists(LockFilePath(path)));
    EXPECT_EQ(self, LockPid(verdi));

    // Saved under another name, the order holds the new file's lock only.
    const wxString saved = dir.File(wxS("Bianchi.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(saved));
    EXPECT_FALSE(wxFileName::FileExists(LockFilePath(verdi)));
    EXPECT_EQ(self, LockPid(saved));

    // A new order has no file yet, so the old lock goes and none takes its place.
    Menu(wxID_NEW);
    EXPECT_FALSE(wxFileName::FileExists(LockFilePath(saved)));

    // Closing the window lets the file go.
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    EXPECT_EQ(self, LockPid(path));
    DestroyFrame();
    EXPECT_FALSE(wxFileName::FileExists(LockFilePath(path)));
}

TEST_F(MainFrameLockTest, FileOpenElsewhereOpensReadOnlyAndSavesUnderAnotherName)
{
    const wxString path = WriteJobFile(wxS("Neri.km4"), wxS("Neri"));
    // Kept to show that the later save leaves the locked file byte for byte as it was.
    const std::string theirs = ReadFileBytes(path);
    LockBy(path, other.Pid());
    CreateFrame();

    // The dialogs are met in this order: first the file is chosen, then its lock raises the
    // question.
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path), CExpectChoice(Bloccata(path), kSceltePerBlocco, wxID_YES));
    EXPECT_EQ(path + wxS(" (sola lettura) - Kolmexa4"), frame->GetTitle());
    EXPECT_EQ(wxS("Salva commessa con nome...\tCtrl-S"), RecentMenuLabel(wxID_SAVE));
    EXPECT_EQ(wxS("Neri"), Cliente()->GetValue());
    // Opening read-only does not take over the lock: it still names the other process.
    EXPECT_EQ(other.Pid(), LockPid(path));

    // "Salva" asks for another name, and the window then edits that file.
    Cliente()->SetValue(wxS("Neri e figli"));
    const wxString copy = dir.File(wxS("Neri copia.km4"));
    // The same command that would write the file directly asks for a name here, because the order
    // is read-only.
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(copy));
    EXPECT_EQ(theirs, ReadFileBytes(path));
    EXPECT_EQ(other.Pid(), LockPid(path));
    EXPECT_EQ(copy + wxS(" - Kolmexa4"), frame->GetTitle());
    EXPECT_EQ(wxS("Salva commessa\tCtrl-S"), RecentMenuLabel(wxID_SAVE));
    // The copy is locked by this process, while the original stays locked by the other.
    EXPECT_EQ(self, LockPid(copy));
    EXPECT_FALSE(Commessa().SolaLettura);
}

TEST_F(MainFrameLockTest, FileOpenElsewhereOpensAnywayOrNotAtAll)
{
    const wxString path = WriteJobFile(wxS("Neri.km4"), wxS("Neri"));
    CreateFrame();

    LockBy(path, other.Pid());
    // Cancelling leaves the empty new order in the window and the other program's lock in place.
    // That same lock raises the question again at the second attempt.
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path), CExpectChoice(Bloccata(path), kSceltePerBlocco, wxID_CANCEL));
    EXPECT_EQ(kTitoloNuova, frame->GetTitle());
    EXPECT_TRUE(Cliente()->GetValue().empty());
    EXPECT_EQ(other.Pid(), LockPid(path));

    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path), CExpectChoice(Bloccata(path), kSceltePerBlocco, wxID_NO));
    EXPECT_EQ(path + wxS(" - Kolmexa4"), frame->GetTitle());
    // Opening anyway replaces the lock: its process number goes from the other's to this one's.
    EXPECT_EQ(self, LockPid(path));
    EXPECT_FALSE(Commessa().SolaLettura);
}

TEST_F(MainFrameLockTest, SaveAsksBeforeWritingOverAFileChangedElsewhere)
{
    const wxString path = WriteJobFile(wxS("Neri.km4"), wxS("Neri"));
    CreateFrame();
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(path));
    // Rewrites the file while this window has it open, with a different customer so that the bytes
    // differ from those it read.
    WriteJobFile(wxS("Neri.km4"), wxS("Neri, scritto da altri"));
    const std::string theirs = ReadFileBytes(path);
    const wxString question = wxString::Format(wxS("Il file %s e' stato modificato da un altro programma dopo che "
                                                   "questa commessa e' stata aperta o salvata.\n\nSovrascrivendolo "
                                                   "si perdono quelle modifiche."),
                                               path);

    // The text is the same as before, but SetValue still sends the text event, which marks the
    // order as modified.
    Cliente()->SetValue(wxS("Neri"));
    wxTEST_DIALOG(Menu(wxID_SAVE), CExpectChoice(question, kSceltePerCambiato, wxID_CANCEL));
    EXPECT_EQ(theirs, ReadFileBytes(path));
    // After the cancel the changes still count as unsaved, so the next save meets the same
    // question.
    EXPECT_TRUE(Commessa().Modificata);

    wxTEST_DIALOG(Menu(wxID_SAVE), CExpectChoice(question, kSceltePerCambiato, wxID_YES));
    // Only the yes lets the save replace the other program's bytes, and the order then counts as
    // saved.
    EXPECT_NE(theirs, ReadFileBytes(path));
    EXPECT_FALSE(Commessa().Modificata);
}
