#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// Runs `km4 show` from the test data folder, so that the file name it prints does not depend on
// where the sources are.
Km4Run Show(const std::string& file)
{
    return RunKm4({"show", file}, {KM4_TEST_DATA_DIR "/jobfile", {}});
}

} // namespace

TEST(JobFileShow, PrintsTheOrderAsTheProgramReadsIt)
{
    const Km4Run run = Show("expected.km4");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected-show.txt"));
}

TEST(JobFileShow, ARefusedFileEndsWithTheReadersMessage)
{
    const Km4Run refused = Show("wrong-root.km4");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "error: Impossibile proseguire: questo non e' un file di dati valido per questo programma.\n");

    const Km4Run missing = Show("no-such-order.km4");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "error: Il file specificato e' inesistente\n");
}
