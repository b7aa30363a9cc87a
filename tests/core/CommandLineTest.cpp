#include "app/CommandLine.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Which argument the program takes for the job file to read at start-up.
TEST(CommandLine, JobFileArgument)
{
    struct Case
    {
        std::vector<const char*> args;
        const char* jobFile; // null: none
    };
    const Case cases[] = {
        {{}, nullptr},
        {{"ordine.km4"}, "ordine.km4"},
        {{"--", "-strano.km4"}, "-strano.km4"},
        {{"--"}, nullptr},
        {{"-"}, "-"},
        {{"ordine.km4", "altro.km4"}, nullptr},
        {{"ordine.km4", "--", "altro.km4"}, nullptr},
        {{"--", "--help"}, "--help"},
    };
    for (const Case& c : cases)
    {
        std::vector<const char*> argv{"kolmexa4"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const CommandLineAnswer answer = AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), stdout, stderr);
        const std::string shown = argv.size() > 1 ? argv[1] : "(none)";
        EXPECT_FALSE(answer.ends) << shown;
        EXPECT_EQ(std::string(c.jobFile ? c.jobFile : ""), std::string(answer.jobFile ? answer.jobFile : "")) << shown;
        // The start-up takes the file by its place in argv: the same argument, or none.
        EXPECT_EQ(answer.jobFile, answer.jobFileIndex > 0 ? argv[static_cast<size_t>(answer.jobFileIndex)] : nullptr)
            << shown;
    }
}

// The folder is the one the program was started in (the shell's), whatever the program's own.
TEST(CommandLine, StartupFilePathIsMadeFromTheStartFolder)
{
    const wxString folder = wxS("/home/rossi/piani");
    EXPECT_EQ(wxS("/home/rossi/piani/ordine.km4"), StartupFilePath(wxS("ordine.km4"), folder));
    EXPECT_EQ(wxS("/home/rossi/lavori/ordine.km4"), StartupFilePath(wxS("../lavori/./ordine.km4"), folder));
    EXPECT_EQ(wxS("/tmp/ordine.km4"), StartupFilePath(wxS("/tmp/ordine.km4"), folder));
    EXPECT_EQ(wxGetHomeDir() + wxS("/ordine.km4"), StartupFilePath(wxS("~/ordine.km4"), folder));
}

} // namespace
