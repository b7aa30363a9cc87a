// The lock beside a job file that is open, and the question when someone else holds it.

#include "job/JobFileLock.h"

#include "mainframe/MainFrameFlows.h"
#include "support/FileBytes.h"
#include "support/OtherProcess.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/utils.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Gives each test its own folder and the path of a job file in it. No test here writes the job
// file itself: the lock is found from the path alone.
class JobFileLockTest : public testing::Test
{
protected:
    // The lock as another program would have left it.
    void WriteLock(const wxString& host, long pid, const std::string& user = "anna")
    {
        // Replaces whatever lock is there. The stream is a temporary, closed at the end of the
        // statement, so the line is on disk before the caller goes on. The time is fixed because
        // later tests compare it word for word.
        std::ofstream(LockFilePath(job).utf8_string())
            << user << "," << host.utf8_string() << "," << pid << ",2026-03-02 08:15:00\n";
    }
    JobFileLockHolder LockOnDisk() const
    {
        // This local hides the fixture's holder, so looking at the disk does not disturb what
        // Acquire reported there. An unreadable lock fails the test but still returns a holder
        // with its initial values.
        JobFileLockHolder holder;
        EXPECT_TRUE(ReadLockHolder(job, holder));
        return holder;
    }
    bool LockExists() const { return wxFileName::FileExists(LockFilePath(job)); }

    // Must stay declared before job, whose initializer asks it for the path.
    CTempDir dir;
    const wxString job = dir.File(wxS("Rossi.km4"));
    // Receives the holder from Acquire and LockedByLiveProgram. It keeps its values between calls,
    // so a test that checks it after a second call has to clear it first.
    JobFileLockHolder holder;
};

} // namespace

TEST_F(JobFileLockTest, LockSitsBesideTheFileAndNamesThisProcessUntilReleased)
{
    EXPECT_EQ(dir.File(wxS(".~lock.Rossi.km4#")), LockFilePath(job));
    {
        // The block ends the lock's life without a call to Release: the check after it shows that
        // destruction alone removes the file.
        CJobFileLock lock;
        ASSERT_EQ(CJobFileLock::Result::Acquired, lock.Acquire(job, holder));
        EXPECT_TRUE(lock.Holds(job));

        const std::string line = ReadFileBytes(LockFilePath(job).utf8_string());
        // User, host and process are known beforehand and compared exactly. The time is not, so
        // the pattern below checks only its form, and that the lock is one line ended by a line
        // break.
        const wxString expected = wxGetUserId() + wxS(",") + wxGetHostName() + wxS(",") +
                                  wxString::Format(wxS("%ld"), static_cast<long>(getpid())) + wxS(",");
        EXPECT_TRUE(wxString::FromUTF8(line).StartsWith(expected)) << line;
        EXPECT_TRUE(wxRegEx(wxS("^[^\n]*,[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\n$"))
                        .Matches(wxString::FromUTF8(line)))
            << line;

        // This program asking again, or a command of its own, is not "someone else".
        EXPECT_FALSE(LockedByLiveProgram(job, holder));
    }
    EXPECT_FALSE(LockExists());
}

TEST_F(JobFileLockTest, LockLinesReadBackAsWritten)
{
    struct Case
    {
        const char* line;
        bool parsed;
        const char* user;
        long pid;
    };
    // The fields are told apart from the right: in "Rossi, Anna,banco3,4242,..." the last three
    // commas set off the host, the process and the time, and the rest is the user. An empty user
    // is accepted, but an empty host or a process that is not a positive number is refused, and
    // "banco3,4242,2026" has one comma too few.
    const Case cases[] = {
        {"anna,banco3,4242,2026-03-02 08:15:00", true, "anna", 4242},
        // Everything before the last three commas is the user.
        {"Rossi, Anna,banco3,4242,2026-03-02 08:15:00\n", true, "Rossi, Anna", 4242},
        {",banco3,7,2026-03-02 08:15:00", true, "", 7},
        {"anna,banco3,0,2026-03-02 08:15:00", false, "", 0},
        {"anna,banco3,-5,2026-03-02 08:15:00", false, "", 0},
        {"anna,banco3,x,2026-03-02 08:15:00", false, "", 0},
        {"anna,,4242,2026-03-02 08:15:00", false, "", 0},
        {"banco3,4242,2026", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        JobFileLockHolder parsed;
        ASSERT_EQ(c.parsed, ParseLockFileLine(wxString::FromUTF8(c.line), parsed));
        // For a refused line the user and the process in the table are only fillers.
        if (!c.parsed)
            continue;
        EXPECT_EQ(wxString::FromUTF8(c.user), parsed.user);
        EXPECT_EQ(wxS("banco3"), parsed.host);
        EXPECT_EQ(c.pid, parsed.pid);
        EXPECT_EQ(wxS("2026-03-02 08:15:00"), parsed.time);
        JobFileLockHolder again;
        // Writing the parsed holder and parsing it again must give the same user, even one with a
        // comma in the name.
        ASSERT_TRUE(ParseLockFileLine(LockFileLine(parsed), again));
        EXPECT_EQ(parsed.user, again.user);
    }
}

TEST_F(JobFileLockTest, StaleOrUnreadableLockOfThisHostIsReplaced)
{
    // Two locks that must not stop anyone: a line naming a process of this host that has ended,
    // and text that cannot be parsed. The lock of the first round is destroyed at its end, so the
    // second starts without it.
    for (const bool garbage : {false, true})
    {
        SCOPED_TRACE(garbage);
        if (garbage)
            std::ofstream(LockFilePath(job).utf8_string()) << "not a lock";
        else
            WriteLock(wxGetHostName(), EndedProcessId());
        EXPECT_FALSE(LockedByLiveProgram(job, holder));

        CJobFileLock lock;
        ASSERT_EQ(CJobFileLock::Result::Acquired, lock.Acquire(job, holder));
        // Acquired alone could also mean that the old file was left in place; the process on disk
        // shows that it was replaced.
        EXPECT_EQ(static_cast<long>(getpid()), LockOnDisk().pid);
    }
}

TEST_F(JobFileLockTest, LiveLockIsKeptAndNamesItsHolder)
{
    // Has to live until the end of the loop, since its number counts as a live holder only while
    // the process runs.
    CSleepingProcess other;
    ASSERT_GT(other.Pid(), 0);
    // A live process of this host, and any process of another host, which cannot be looked at.
    const std::pair<wxString, long> holders[] = {{wxGetHostName(), other.Pid()}, {wxS("banco3"), EndedProcessId()}};
    for (const auto& [host, pid] : holders)
    {
        SCOPED_TRACE(host);
        WriteLock(host, pid);
        // Kept to show that neither the refused Acquire nor the Release after it changes a byte of
        // the other's lock.
        const std::string before = ReadFileBytes(LockFilePath(job).utf8_string());

        ASSERT_TRUE(LockedByLiveProgram(job, holder));
        EXPECT_EQ(pid, holder.pid);
        CJobFileLock lock;
        // LockedByLiveProgram has just filled the holder with the same values; without clearing
        // it, the checks below would pass even if Acquire reported nothing.
        holder = {};
        ASSERT_EQ(CJobFileLock::Result::HeldByOther, lock.Acquire(job, holder));
        EXPECT_EQ(wxS("anna"), holder.user);
        EXPECT_EQ(host, holder.host);
        EXPECT_EQ(pid, holder.pid);
        EXPECT_EQ(wxS("2026-03-02 08:15:00"), holder.time);
        EXPECT_FALSE(lock.IsHeld());
        // Releasing a lock that was never obtained must leave the holder's file alone.
        lock.Release();
        EXPECT_EQ(before, ReadFileBytes(LockFilePath(job).utf8_string()));

        // Taken over, it names this process; released, it is gone.
        ASSERT_EQ(CJobFileLock::Result::Acquired, lock.Acquire(job, holder, true));
        EXPECT_EQ(static_cast<long>(getpid()), LockOnDisk().pid);
        lock.Release();
        EXPECT_FALSE(LockExists());
    }
}

TEST_F(JobFileLockTest, ReleaseLeavesALockAnotherProgramTookOver)
{
    CSleepingProcess other;
    CJobFileLock lock;
    ASSERT_EQ(CJobFileLock::Result::Acquired, lock.Acquire(job, holder));
    // Stands for another program taking the lock over while this one still believes it holds it.
    // Release must go by what the file names now, not by the earlier success.
    WriteLock(wxGetHostName(), other.Pid());
    lock.Release();
    ASSERT_TRUE(LockExists());
    EXPECT_EQ(other.Pid(), LockOnDisk().pid);
}

TEST_F(JobFileLockTest, NoLockWhereNoneCanBeMade)
{
    CJobFileLock lock;
    // The folder does not exist, so no lock file can be created in it; that is a different result
    // from a lock held by someone else.
    EXPECT_EQ(CJobFileLock::Result::Impossible, lock.Acquire(dir.File(wxS("missing/Rossi.km4")), holder));
    EXPECT_FALSE(lock.IsHeld());

    // Takes away the right to write in the folder, so the lock cannot be made although the folder
    // exists.
    chmod(dir.Path().fn_str(), 0500);
    // The superuser writes anywhere: the read-only folder then proves nothing.
    if (access(dir.Path().fn_str(), W_OK) != 0)
    {
        EXPECT_EQ(CJobFileLock::Result::Impossible, lock.Acquire(job, holder));
        CRecordingReporter reporter;
        // A lock that cannot be made does not stop the work: the job opens normally, and no
        // question or message appears.
        EXPECT_EQ(ModoApertura::Normale, BloccaCommessa(lock, job, reporter));
        EXPECT_TRUE(reporter.messages.empty());
    }
    // Gives the right to write back before the folder is cleaned up. The checks above are
    // expectations, not assertions, so that a failure among them still reaches this line.
    chmod(dir.Path().fn_str(), 0700);
}

TEST_F(JobFileLockTest, LiveHolderGivesThreeChoices)
{
    CSleepingProcess other;
    // The user and the time are those WriteLock puts in the file, so the whole question can be
    // compared.
    const wxString question = wxString::Format(wxS("La commessa %s e' gia' aperta da anna sul computer %s (processo "
                                                   "%ld) dal 2026-03-02 08:15:00."),
                                               job, wxGetHostName(), other.Pid());
    struct Case
    {
        int choice;
        ModoApertura modo;
        bool lockIsOurs;
    };
    // Choice 0 opens for reading only and leaves the lock to its holder, 1 takes it over, and 2
    // gives up. An answer of -1, outside the three, counts as giving up too.
    const Case cases[] = {
        {0, ModoApertura::SolaLettura, false},
        {1, ModoApertura::Normale, true},
        {2, ModoApertura::Annulla, false},
        {-1, ModoApertura::Annulla, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.choice);
        // Written anew each round, because the round that takes the lock over also removes it when
        // its lock object is destroyed.
        WriteLock(wxGetHostName(), other.Pid());
        CRecordingReporter reporter;
        reporter.choices = {c.choice};
        CJobFileLock lock;
        EXPECT_EQ(c.modo, BloccaCommessa(lock, job, reporter));
        ASSERT_EQ(1u, reporter.messages.size());
        EXPECT_EQ(question, reporter.messages[0].text);
        EXPECT_EQ(c.lockIsOurs, lock.IsHeld());
        // Read while the lock object is still alive: after choice 1 the file names this process,
        // after the others it still names the sleeping one.
        EXPECT_EQ(c.lockIsOurs ? static_cast<long>(getpid()) : other.Pid(), LockOnDisk().pid);
    }
}
