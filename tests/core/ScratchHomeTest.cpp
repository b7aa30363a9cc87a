// The scratch home of a test program goes with the program, however the program ends.

#include "support/ScratchHome.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <algorithm>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The scratch homes in `folder`.
std::vector<std::string> Homes(const CTempDir& folder)
{
    std::vector<std::string> names;
    wxDir dir(folder.Path());
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("km4-probe-*"), wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.push_back(name.utf8_string());
    return names;
}

// A child that makes its scratch home under `folder`, puts a read-only folder in it, and ends
// as `end` says.
pid_t Probe(const CTempDir& folder, void (*end)())
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("TMPDIR", folder.Path().utf8_string().c_str(), 1);
        const std::string home = MakeScratchHome("km4-probe");
        const std::string locked = home + "/locked";
        mkdir(locked.c_str(), 0700);
        close(creat((locked + "/file").c_str(), 0600));
        chmod(locked.c_str(), 0500);
        end();
        _exit(0);
    }
    return pid;
}

} // namespace

TEST(ScratchHome, GoesWithTheProgramHoweverItEnds)
{
    const struct Case
    {
        const char* what;
        void (*end)();
    } cases[] = {
        {"returns", [] { std::exit(0); }}, {"fails", [] { std::exit(1); }}, {"Ctrl+C", [] { raise(SIGINT); }},
        {"kill", [] { raise(SIGTERM); }},  {"abort", [] { std::abort(); }}, {"crash", [] { raise(SIGSEGV); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTempDir folder;
        int status = 0;
        waitpid(Probe(folder, c.end), &status, 0);
        EXPECT_TRUE(Homes(folder).empty()) << ::testing::PrintToString(Homes(folder));
    }
}

TEST(ScratchHome, OneLeftByAKilledRunGoesWithTheNextRun)
{
    CTempDir folder;
    int status = 0;
    waitpid(Probe(folder, [] { raise(SIGKILL); }), &status, 0);
    ASSERT_EQ(1u, Homes(folder).size());
    // The home of a run still going, and a folder that only looks like a home, stay.
    const std::string running = "km4-probe-" + std::to_string(getpid()) + "-Ab3xYz";
    const std::string other = "km4-probe-notes";
    for (const std::string& name : {running, other})
        mkdir((folder.Path().utf8_string() + "/" + name).c_str(), 0700);

    waitpid(Probe(folder, [] { std::exit(0); }), &status, 0);
    std::vector<std::string> expected = {other, running};
    std::vector<std::string> homes = Homes(folder);
    std::sort(homes.begin(), homes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, homes);
}
