/*
 * Tests the steps that guard and write an export file, called directly on files in a temporary
 * folder. ControllaFileDestinazione tries the target and asks before an existing file is replaced,
 * ControllaFileInUso refuses the open order and the catalogue, and ScriviFileEsportazione does the
 * writing. They speak to the user through a recording reporter, which gives prepared answers and
 * keeps the messages. The tests then compare result, messages, file bytes and often the folder's
 * whole listing, so a leftover temporary file counts as a failure.
 */
#include "reports/FileDestination.h"

#include "support/FileBytes.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names of everything in the folder, so a test sees any file left behind.
std::vector<wxString> Contents(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name);
    // A folder lists its entries in no fixed order, so they are sorted to match the alphabetical
    // lists in the tests.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileDestination, ChecksTheTargetBeforeAnyWork)
{
    CTempDir dir;
    const wxString existing = dir.File(wxS("old.csv"));
    WriteFileBytes(existing.utf8_string(), "old");
    wxFileName::Mkdir(dir.File(wxS("folder")));

    struct Case
    {
        const char* name;
        wxString path;
        // Replies handed to the reporter for the questions a case is expected to raise; empty
        // where no question should come.
        std::deque<bool> answers;
        bool result;
        std::vector<CRecordingReporter::Message::Kind> kinds;
    };
    using K = CRecordingReporter::Message;
    // Only an existing plain file leads to a question. If the user says no, the result is false
    // with no error on top, while an unusable path gives an error and no question.
    const Case cases[] = {
        {"a new file in a folder that takes it", dir.File(wxS("new.csv")), {}, true, {}},
        {"an existing file the user keeps", existing, {false}, false, {K::Question}},
        {"an existing file the user replaces", existing, {true}, true, {K::Question}},
        {"a folder in place of the file", dir.File(wxS("folder")), {}, false, {K::Error}},
        {"a folder that does not exist", dir.File(wxS("missing/new.csv")), {}, false, {K::Error}},
        {"an empty name", wxS(""), {}, false, {K::Error}},
    };
    for (const Case& c : cases)
    {
        CRecordingReporter reporter;
        reporter.answers = c.answers;
        EXPECT_EQ(c.result, ControllaFileDestinazione(c.path, reporter)) << c.name;
        // The loop below indexes messages by the expected kinds, so the counts have to agree
        // first.
        ASSERT_EQ(c.kinds.size(), reporter.messages.size()) << c.name;
        for (size_t i = 0; i < c.kinds.size(); ++i)
        {
            EXPECT_EQ(c.kinds[i], reporter.messages[i].kind) << c.name;
            EXPECT_EQ(c.kinds[i] == K::Question ? kSostituire : kImpossibile, reporter.messages[i].text) << c.name;
        }
        // The trial leaves nothing behind, and the old file is still there, unchanged.
        EXPECT_EQ((std::vector<wxString>{wxS("folder"), wxS("old.csv")}), Contents(dir.Path())) << c.name;
        // This holds even after the user agrees to replace the file: the check only asks, and the
        // old content stays until the write.
        EXPECT_EQ("old", ReadFileBytes(existing.utf8_string())) << c.name;
    }
}

TEST(FileDestination, AFailedWriteKeepsTheOldFileByteForByte)
{
    CTempDir dir;
    const wxString target = dir.File(wxS("report.pdf"));
    WriteFileBytes(target.utf8_string(), "the old report");

    // A file size limit makes the write fail the way a full disk does, even for root.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit
    // returns an error that the code can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, since a process may raise that again up to the hard one.
    // Four bytes are far fewer than the 100000 written below.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    CRecordingReporter reporter;
    const bool written = ScriviFileEsportazione(target, std::string(100000, 'x'), reporter);
    // Limit and signal go back before the first expectation, so neither affects the checks, the
    // test output or the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(std::vector<wxString>{kImpossibile}, reporter.Errors());
    EXPECT_EQ("the old report", ReadFileBytes(target.utf8_string()));
    EXPECT_EQ(std::vector<wxString>{wxS("report.pdf")}, Contents(dir.Path()));

    CRecordingReporter ok;
    // With the limit gone the same target can be written, and replacing an ordinary writable file
    // raises no message.
    EXPECT_TRUE(ScriviFileEsportazione(target, "new", ok));
    EXPECT_EQ("new", ReadFileBytes(target.utf8_string()));
    EXPECT_TRUE(ok.messages.empty());
}

TEST(FileDestination, AFolderInPlaceOfTheFileIsNotReplaced)
{
    CTempDir dir;
    const wxString target = dir.File(wxS("out.csv"));
    wxFileName::Mkdir(target);
    CRecordingReporter reporter;
    EXPECT_FALSE(ScriviFileEsportazione(target, "x", reporter));
    EXPECT_EQ(std::vector<wxString>{kImpossibile}, reporter.Errors());
    // The folder is empty, so it could be removed without an error; this and the listing show that
    // it stayed and that nothing was put beside it.
    EXPECT_TRUE(wxFileName::DirExists(target));
    EXPECT_EQ(std::vector<wxString>{wxS("out.csv")}, Contents(dir.Path()));
}

TEST(FileDestination, AnExportFollowsLinksAndLeavesAPipeAlone)
{
    CTempDir dir;
    const wxString target = dir.File(wxS("report.csv"));
    WriteFileBytes(target.utf8_string(), "old");
    // Two links in a row, out.csv to mid to report.csv: following just one would replace mid and
    // leave report.csv old.
    ASSERT_EQ(symlink("report.csv", dir.File(wxS("mid")).fn_str()), 0);
    ASSERT_EQ(symlink("mid", dir.File(wxS("out.csv")).fn_str()), 0);
    CRecordingReporter reporter;
    EXPECT_TRUE(ScriviFileEsportazione(dir.File(wxS("out.csv")), "new", reporter));
    EXPECT_EQ("new", ReadFileBytes(target.utf8_string()));
    struct stat st;
    ASSERT_EQ(lstat(dir.File(wxS("out.csv")).fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(dir.File(wxS("mid")).fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    const wxString pipe = dir.File(wxS("pipe.csv"));
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    EXPECT_FALSE(ScriviFileEsportazione(pipe, "x", reporter));
    // The reporter is the one used for the write through the links, so exactly one error also
    // shows that the first write reported none.
    EXPECT_EQ(std::vector<wxString>{kImpossibile}, reporter.Errors());
    ASSERT_EQ(lstat(pipe.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ((std::vector<wxString>{wxS("mid"), wxS("out.csv"), wxS("pipe.csv"), wxS("report.csv")}),
              Contents(dir.Path()));
}

TEST(FileDestination, AnExportNeverTakesThePlaceOfTheOrderOrTheCatalogue)
{
    CTempDir dir;
    const wxString job = dir.File(wxS("job.km4"));
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    WriteFileBytes(job.utf8_string(), "job");
    WriteFileBytes(catalogue.utf8_string(), "catalogue");
    ASSERT_EQ(0, symlink("job.km4", dir.File(wxS("job.pdf")).fn_str()));
    ASSERT_EQ(0, symlink("Kolmexa4.km4data", dir.File(wxS("catalogue.csv")).fn_str()));

    const wxString kCommessa = wxS("Il file da creare e' la commessa stessa: scegli un altro nome");
    const wxString kCatalogo = wxS("Il file da creare e' il catalogo in uso: scegli un altro nome");
    struct Case
    {
        const char* name;
        wxString path;
        // Path of the open order, empty when it was never saved. An empty path must neither match
        // a target nor switch off the catalogue check.
        wxString commessa;
        std::vector<wxString> errors;
    };
    const Case cases[] = {
        {"the order's file", job, job, {kCommessa}},
        {"a link to the order's file", dir.File(wxS("job.pdf")), job, {kCommessa}},
        {"the catalogue", catalogue, job, {kCatalogo}},
        {"a link to the catalogue", dir.File(wxS("catalogue.csv")), job, {kCatalogo}},
        {"a link to the catalogue, the order never saved", dir.File(wxS("catalogue.csv")), wxString(), {kCatalogo}},
        {"another file", dir.File(wxS("out.pdf")), job, {}},
        {"any file, the order never saved", dir.File(wxS("out.pdf")), wxString(), {}},
    };
    for (const Case& c : cases)
    {
        CRecordingReporter reporter;
        EXPECT_EQ(c.errors.empty(), ControllaFileInUso(c.path, c.commessa, catalogue, reporter)) << c.name;
        EXPECT_EQ(c.errors, reporter.Errors()) << c.name;
        // Errors() covers only the errors, so the total count shows that no question was asked
        // either.
        EXPECT_EQ(c.errors.size(), reporter.messages.size()) << c.name;
    }
    EXPECT_EQ("job", ReadFileBytes(job.utf8_string()));
    EXPECT_EQ("catalogue", ReadFileBytes(catalogue.utf8_string()));
}

namespace
{

// Runs `check` in a child process as an unprivileged user (root ignores file permissions, so
// only another user sees a file as read-only); its result is the child's exit status.
int AsUnprivilegedUser(const wxString& folder, const std::function<int()>& check)
{
    // The folder is handed to the user the child becomes, who must be able to create and rename
    // files in it. Giving it away needs root; otherwise the result is -1.
    const uid_t nobody = 65534;
    if (chown(folder.fn_str(), nobody, nobody) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0)
    {
        // Groups go first and the user id last, because once root is given up the process may no
        // longer change its groups. Status 100 marks a failed switch, apart from the 0 to 4 that
        // the checks return.
        if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
            setresuid(nobody, nobody, nobody) != 0)
            _exit(100);
        // _exit skips exit handlers and does not flush output buffers copied from the parent. A
        // gtest failure recorded in the child would be lost, so check has to report through its
        // return value, of which only the low 8 bits arrive.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no check returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A read-only file the user agrees to replace is replaced, by a complete new file that the
// user may write, as deleting it and writing anew would leave it; without the user's word
// (km4) it is refused and kept.
TEST(FileDestination, AReadOnlyFileIsReplacedOnceTheUserAgrees)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    CTempDir dir;
    const wxString target = dir.File(wxS("report.pdf"));
    WriteFileBytes(target.utf8_string(), "old");
    ASSERT_EQ(0, chown(target.fn_str(), 65534, 65534));
    // The user owns both file and folder, but mode 0444 denies writing even to the owner.
    // Replacing the file is still possible, as that depends on the folder's permissions.
    ASSERT_EQ(0, chmod(target.fn_str(), 0444));

    const int refused = AsUnprivilegedUser(dir.Path(),
                                           [&]
                                           {
                                               CRecordingReporter reporter;
                                               return ScriviFileEsportazione(target, "new", reporter) ? 1 : 0;
                                           });
    // 0 means the write was refused and 1 that it went through; -1 or 100 would mean that the
    // check did not run as intended.
    EXPECT_EQ(0, refused);
    EXPECT_EQ("old", ReadFileBytes(target.utf8_string()));

    const int kept = AsUnprivilegedUser(dir.Path(),
                                        [&]
                                        {
                                            CRecordingReporter reporter;
                                            reporter.answers = {false};
                                            return ControllaFileDestinazione(target, reporter) ? 1 : 0;
                                        });
    EXPECT_EQ(0, kept);
    EXPECT_EQ("old", ReadFileBytes(target.utf8_string()));

    // The result tells which step failed: 2 the question, 3 the write, 4 an error message or a new
    // file the user can't write.
    const int replaced = AsUnprivilegedUser(dir.Path(),
                                            [&]
                                            {
                                                CRecordingReporter reporter;
                                                reporter.answers = {true};
                                                if (!ControllaFileDestinazione(target, reporter))
                                                    return 2;
                                                // The last argument passes on the user's agreement;
                                                // the first call in this test leaves it out and is
                                                // refused.
                                                if (!ScriviFileEsportazione(target, "new", reporter, true))
                                                    return 3;
                                                // Writability is asked inside the child, because
                                                // root would find the file writable whatever its
                                                // mode.
                                                return reporter.Errors().empty() && wxIsWritable(target) ? 0 : 4;
                                            });
    EXPECT_EQ(0, replaced);
    EXPECT_EQ("new", ReadFileBytes(target.utf8_string()));
    EXPECT_EQ(std::vector<wxString>{wxS("report.pdf")}, Contents(dir.Path()));
}
