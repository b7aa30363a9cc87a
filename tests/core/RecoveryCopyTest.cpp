/*
 * Checks how recovery copies of a job are written, found again and removed, on real files in a
 * temporary folder. A copy is a job file named after host and process id, with an ".info" file
 * beside it that holds the time of the last change and, on the second line, the job's own path.
 * Since a copy counts as abandoned only when its process is gone, the tests fork children to get
 * ids that are surely ended or surely running. Write and Remove are followed by Flush before a
 * test looks at the files.
 */
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include "job/Commessa.h"
#include "job/JobFileReader.h"
#include "job/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace
{

// A process that has ended and been reaped: its id names nobody now.
long DeadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as
    // existing.
    waitpid(child, nullptr, 0);
    return child;
}

// A process that runs until the test ends.
class CLiveProcess
{
public:
    // The fork happens in the initializer, so both processes run the body: the parent falls
    // through with the child's id, the child finds 0 and stays inside.
    CLiveProcess() : m_pid(fork())
    {
        if (m_pid == 0)
        {
            pause();
            // If pause ever returns, the child must end here and not carry on with the parent's
            // tests; _exit also skips the exit handlers and buffered output it inherited.
            _exit(0);
        }
    }
    ~CLiveProcess()
    {
        // The child would wait for ever, so it is killed, then reaped to leave no zombie behind.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    long Pid() const { return m_pid; }

private:
    pid_t m_pid;
};

class RecoveryCopyTest : public testing::Test
{
protected:
    RecoveryCopyTest() : folder(dir.File(wxS("recovery"))) { wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL); }

    // A copy as a program of `host` with process `pid` leaves it; `info` is what describes it.
    wxString LeaveCopy(const wxString& host, long pid, const std::string& info, const CCommessa& commessa)
    {
        // A writer names its file after the running process, so the copy is written under that
        // name and then renamed to the wanted host and id. Flush comes first because the file must
        // exist before it can be renamed. The description is written by hand, which lets tests
        // pass damaged ones.
        const wxString file = folder + wxString::Format(wxS("/%s-%ld.km4"), host, pid);
        CRecoveryCopy writer(folder);
        writer.Write(std::make_unique<CCommessa>(commessa), wxDateTime::Now());
        writer.Flush();
        EXPECT_TRUE(wxRenameFile(writer.File(), file));
        WriteFileBytes((file + wxS(".info")).utf8_string(), info);
        return file;
    }

    static CCommessa Order(const wxString& cliente)
    {
        CCommessa commessa;
        commessa.Cliente = cliente;
        commessa.Estrusore = 3;
        commessa.Profilo = 4;
        CSerramento serramento;
        serramento.Nome = wxS("Cucina");
        serramento.Quantita = 2;
        commessa.Append(serramento);
        return commessa;
    }

    // Must stay before folder, which the constructor builds from it.
    CTempDir dir;
    wxString folder;
    const wxString host = wxGetHostName();
};

TEST(RecoveryFolderTest, FollowsXdgStateHomeWithItsDefault)
{
    // The variable belongs to the whole process, so its earlier state, unset included, is put back
    // at the end.
    wxString saved;
    const bool had = wxGetEnv(wxS("XDG_STATE_HOME"), &saved);
    const struct
    {
        const char* value; // null: unset
        wxString expected;
    } cases[] = {
        {"/srv/state", wxS("/srv/state/kolmexa4/recovery")},
        {nullptr, wxGetHomeDir() + wxS("/.local/state/kolmexa4/recovery")},
        // A relative path is not a base folder by the desktop's rules: the default holds.
        {"relative/state", wxGetHomeDir() + wxS("/.local/state/kolmexa4/recovery")},
        {"", wxGetHomeDir() + wxS("/.local/state/kolmexa4/recovery")},
    };
    for (const auto& c : cases)
    {
        if (c.value)
            setenv("XDG_STATE_HOME", c.value, 1);
        else
            unsetenv("XDG_STATE_HOME");
        // EXPECT rather than ASSERT: a failing case must not leave the test before the variable is
        // restored.
        EXPECT_EQ(c.expected, RecoveryFolder()) << (c.value ? c.value : "(unset)");
    }
    if (had)
        wxSetEnv(wxS("XDG_STATE_HOME"), saved);
    else
        unsetenv("XDG_STATE_HOME");
}

TEST_F(RecoveryCopyTest, WritesTheOrderAndItsOriginThenRemovesBoth)
{
    CCommessa commessa = Order(wxS("Rossi"));
    commessa.NomeFile = wxS("/lavori/rossi.km4");
    // The folder is made on the first write, however deep.
    CRecoveryCopy copy(dir.File(wxS("state/kolmexa4/recovery")));
    // A fixed time, so that the first line of the description can be compared exactly: 1700000000.
    copy.Write(std::make_unique<CCommessa>(commessa), wxDateTime(static_cast<time_t>(1700000000)));
    copy.Flush();

    CCommessa read;
    ASSERT_EQ(JobFileStatus::Accepted, ReadJobFileAt(copy.File(), read));
    EXPECT_EQ(wxS("Rossi"), read.Cliente);
    EXPECT_EQ(commessa.Serramenti, read.Serramenti);
    EXPECT_EQ("1700000000\n/lavori/rossi.km4", ReadFileBytes(copy.File() + wxS(".info")));
    EXPECT_EQ(wxString::Format(wxS("%s-%ld.km4"), host, static_cast<long>(getpid())),
              wxFileName(copy.File()).GetFullName());

    // Removal takes the description along with the copy.
    copy.Remove();
    copy.Flush();
    EXPECT_FALSE(wxFileExists(copy.File()));
    EXPECT_FALSE(wxFileExists(copy.File() + wxS(".info")));
}

TEST_F(RecoveryCopyTest, RemovalAskedAfterWritesWinsAndALaterWriteComesBack)
{
    CRecoveryCopy copy(folder);
    // No Flush between the writes and the removal: whichever writes are still waiting by then,
    // none may bring the file back.
    for (int i = 0; i < 20; ++i)
        copy.Write(std::make_unique<CCommessa>(Order(wxString::Format(wxS("C%d"), i))), wxDateTime::Now());
    copy.Remove();
    copy.Flush();
    EXPECT_FALSE(wxFileExists(copy.File()));

    // A removal is not final for the object; the same one can write its copy again.
    copy.Write(std::make_unique<CCommessa>(Order(wxS("Ultimo"))), wxDateTime::Now());
    copy.Flush();
    CCommessa read;
    ASSERT_EQ(JobFileStatus::Accepted, ReadJobFileAt(copy.File(), read));
    EXPECT_EQ(wxS("Ultimo"), read.Cliente);
}

TEST_F(RecoveryCopyTest, OnlyCopiesOfGoneProcessesOfThisHostAreFoundNewestFirst)
{
    const CLiveProcess live;
    const long older = DeadPid();
    const long newer = DeadPid();
    const CCommessa commessa = Order(wxS("Bianchi"));
    // The order of the result comes from the time in the description: this copy is left first but,
    // with 1600000000 against 1700000000, is expected second.
    const wxString olderFile = LeaveCopy(host, older, "1600000000\n/lavori/a.km4", commessa);
    const wxString newerFile = LeaveCopy(host, newer, "1700000000\n", commessa);
    // The next three carry the latest time, 1800000000, so any that slipped through would head the
    // list: one of a running process, one of this process, and one of another host, whose ids mean
    // nothing here.
    LeaveCopy(host, live.Pid(), "1800000000\n/lavori/live.km4", commessa);
    LeaveCopy(host, getpid(), "1800000000\n/lavori/mine.km4", commessa);
    LeaveCopy(wxS("altro-pc"), DeadPid(), "1800000000\n/lavori/remote.km4", commessa);
    // Names that are not copies at all.
    WriteFileBytes(dir.File(wxS("recovery/note.km4")).utf8_string(), "x");
    // No host before the dash; the next name has the right host but a process id that is not plain
    // decimal.
    WriteFileBytes(dir.File(wxS("recovery/-12.km4")).utf8_string(), "x");
    WriteFileBytes((folder + wxString::Format(wxS("/%s-0x12.km4"), host)).utf8_string(), "x");

    const std::vector<RecoveryCopyFound> found = AbandonedRecoveryCopies(folder);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ(newerFile, found[0].file);
    EXPECT_EQ(wxString(), found[0].nomeFile);
    EXPECT_EQ(newer, found[0].pid);
    EXPECT_EQ(olderFile, found[1].file);
    EXPECT_EQ(wxS("/lavori/a.km4"), found[1].nomeFile);
    EXPECT_EQ(static_cast<time_t>(1600000000), found[1].lastChange.GetTicks());

    RemoveRecoveryCopy(found[1].file);
    EXPECT_EQ(1u, AbandonedRecoveryCopies(folder).size());
    EXPECT_FALSE(wxFileExists(olderFile + wxS(".info")));
}

TEST_F(RecoveryCopyTest, DamagedOrMissingDescriptionStillOffersTheCopy)
{
    // No number, letters after the digits, a negative time, and 102400 digits, far more than a
    // time can hold.
    const std::string infos[] = {"", "garbage", "12x\n/a.km4", "-5\n/a.km4", std::string(100 * 1024, '9')};
    for (const std::string& info : infos)
    {
        const wxString file = LeaveCopy(host, DeadPid(), info, Order(wxS("Verdi")));
        const std::vector<RecoveryCopyFound> found = AbandonedRecoveryCopies(folder);
        ASSERT_EQ(1u, found.size()) << info.substr(0, 20);
        EXPECT_TRUE(found[0].lastChange.IsValid());
        // Cleared in each round, so that the next one again finds exactly one copy.
        RemoveRecoveryCopy(file);
    }
    const wxString file = LeaveCopy(host, DeadPid(), "", Order(wxS("Verdi")));
    // Here the description is missing altogether, not just empty; the copy is still offered,
    // without a path.
    wxRemoveFile(file + wxS(".info"));
    ASSERT_EQ(1u, AbandonedRecoveryCopies(folder).size());
    EXPECT_EQ(wxString(), AbandonedRecoveryCopies(folder)[0].nomeFile);
}

TEST_F(RecoveryCopyTest, AnEarlierRunWithThisProcessIdIsSetAsideNotOverwritten)
{
    // After a restart this program may be given the id of the one that was cut off.
    const wxString mine = folder + wxString::Format(wxS("/%s-%ld.km4"), host, static_cast<long>(getpid()));
    // Two rounds, because the second copy set aside has the same host and id as the first and must
    // not replace it.
    for (int run = 0; run < 2; ++run)
    {
        WriteFileBytes(mine.utf8_string(), "earlier");
        WriteFileBytes((mine + wxS(".info")).utf8_string(), "1600000000\n/lavori/prima.km4");
        // Has to come before this run's first write, which goes to the same file name.
        SetAsideEarlierRecoveryCopy(folder);
        CRecoveryCopy copy(folder);
        copy.Write(std::make_unique<CCommessa>(Order(wxS("Nuovo"))), wxDateTime::Now());
        copy.Flush();
    }
    const std::vector<RecoveryCopyFound> found = AbandonedRecoveryCopies(folder);
    // This run's own copy is not among them.
    ASSERT_EQ(2u, found.size());
    for (const RecoveryCopyFound& copy : found)
    {
        // Both still hold the planted bytes, so the new order was not written over either, and
        // each kept its description.
        EXPECT_EQ("earlier", ReadFileBytes(copy.file));
        EXPECT_EQ(wxS("/lavori/prima.km4"), copy.nomeFile);
    }
}

TEST_F(RecoveryCopyTest, NoFolderFindsNothing)
{
    // A folder that does not exist yet gives an empty list, as on a first start.
    EXPECT_TRUE(AbandonedRecoveryCopies(dir.File(wxS("nowhere"))).empty());
}

} // namespace
