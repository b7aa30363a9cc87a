#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

struct ShowRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `km4 show` from the test data folder, so that the file name it prints does not depend on
// where the sources are.
ShowRun Show(const std::string& file)
{
    CTempDir dir;
    const std::string errPath = dir.File(wxS("stderr.txt")).utf8_string();
    const std::string command = "cd '" KM4_TEST_DATA_DIR "/jobfile' && '" KM4_PROGRAM_DIR "/km4' show '" + file +
                                "' 2>'" + errPath + "'";
    ShowRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFileBytes(errPath);
    return run;
}

} // namespace

TEST(JobFileShow, PrintsTheOrderAsTheProgramReadsIt)
{
    const ShowRun run = Show("expected.km4");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected-show.txt"));
}

TEST(JobFileShow, ARefusedFileEndsWithTheReadersMessage)
{
    const ShowRun refused = Show("wrong-root.km4");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "error: Impossibile proseguire: questo non e' un file di dati valido per questo programma.\n");

    const ShowRun missing = Show("no-such-order.km4");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "error: Il file specificato e' inesistente\n");
}
