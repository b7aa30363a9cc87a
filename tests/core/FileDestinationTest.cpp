#include "reports/FileDestination.h"

#include "support/FileBytes.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Names of everything in the folder, so a test sees any file left behind.
std::vector<wxString> Contents(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name);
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
        std::deque<bool> answers;
        bool result;
        std::vector<CRecordingReporter::Message::Kind> kinds;
    };
    using K = CRecordingReporter::Message;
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
        ASSERT_EQ(c.kinds.size(), reporter.messages.size()) << c.name;
        for (size_t i = 0; i < c.kinds.size(); ++i)
        {
            EXPECT_EQ(c.kinds[i], reporter.messages[i].kind) << c.name;
            EXPECT_EQ(c.kinds[i] == K::Question ? kSostituire : kImpossibile, reporter.messages[i].text) << c.name;
        }
        // The trial leaves nothing behind, and the old file is still there, unchanged.
        EXPECT_EQ((std::vector<wxString>{wxS("folder"), wxS("old.csv")}), Contents(dir.Path())) << c.name;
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
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    CRecordingReporter reporter;
    const bool written = ScriviFileEsportazione(target, std::string(100000, 'x'), reporter);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(std::vector<wxString>{kImpossibile}, reporter.Errors());
    EXPECT_EQ("the old report", ReadFileBytes(target.utf8_string()));
    EXPECT_EQ(std::vector<wxString>{wxS("report.pdf")}, Contents(dir.Path()));

    CRecordingReporter ok;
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
    EXPECT_TRUE(wxFileName::DirExists(target));
    EXPECT_EQ(std::vector<wxString>{wxS("out.csv")}, Contents(dir.Path()));
}
