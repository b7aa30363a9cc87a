/*
 * Runs the km4 program's show command and compares its exit status, standard output and standard
 * error with fixed texts. The order shown is either a file of the test data folder or one that the
 * test builds as a CCommessa and saves to a temporary folder first. In these cases status 0 means
 * that the order was printed, 1 that the file was refused and 2 that the arguments were wrong.
 */
#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/TempDir.h"

#include "base/Reporter.h"
#include "job/Commessa.h"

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
Km4Run Show(const std::string& file, std::vector<std::string> options = {})
{
    // The file follows the command directly, ahead of the options: {"--catalogue", "X"} becomes
    // show, file, --catalogue, X. The vector is taken by value, so the caller's list stays
    // unchanged.
    options.insert(options.begin(), {"show", file});
    return RunKm4(options, {KM4_TEST_DATA_DIR "/jobfile", {}});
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

namespace {

// Save needs a reporter. Here an error becomes a failure of the running test, so a save that goes
// wrong shows its text, and a question is answered with no.
class CSilentReporter : public IReporter
{
public:
    void ShowInfo(const wxString&) override {}
    void ShowError(const wxString& text) override { ADD_FAILURE() << text.utf8_string(); }
    bool AskYesNo(const wxString&) override { return false; }
};

bool HasLine(const std::string& out, const std::string& line)
{
    // The added breaks tie the match to a whole line: "Estrusore: 2" must not be found in
    // "Estrusore: 2 (Ardeca Profili)". The one in front lets the first line match; a last line
    // without a break is not found.
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

} // namespace

// The ids of the demo catalogue: extruder 2 "Ardeca Profili" with profile 203 in production
// and 204 out of it.
TEST(JobFileShow, NamesExtruderAndProfileFromTheCatalogue)
{
    struct Case
    {
        const char* what;
        int estrusore, profilo;
        std::vector<std::string> options;
        std::string estrusoreLine, profiloLine;
        bool catalogueMessage;
    };
    const Case cases[] = {
        {"both listed", 2, 203, {}, "Estrusore: 2 (Ardeca Profili)", "Profilo: 203 (AR 70 Complanare)", false},
        {"not specified", -1000, -1, {}, "Estrusore: -1000 (Non specificato)", "Profilo: -1", false},
        {"nothing chosen", -1, -1, {}, "Estrusore: -1", "Profilo: -1", false},
        {"profile out of production", 2, 204, {}, "Estrusore: 2 (Ardeca Profili)", "Profilo: 204", false},
        {"profile of another extruder", 3, 203, {}, "Estrusore: 3 (Estrusi Morlano)", "Profilo: 203", false},
        {"catalogue given", 2, 203, {"--catalogue", KM4_DEMO_CATALOGUE}, "Estrusore: 2 (Ardeca Profili)",
         "Profilo: 203 (AR 70 Complanare)", false},
        {"no catalogue: the ids alone", 2, 203, {"--catalogue", "/nonexistent/Kolmexa4.km4data"}, "Estrusore: 2",
         "Profilo: 203", true},
    };
    for (const Case& c : cases)
    {
        CTempDir dir;
        CCommessa commessa;
        commessa.Cliente = wxS("Rossi");
        commessa.Estrusore = c.estrusore;
        commessa.Profilo = c.profilo;
        const wxString path = dir.File(wxS("ordine.km4"));
        CSilentReporter reporter;
        ASSERT_TRUE(commessa.Save(path, reporter));

        const Km4Run run = Show(path.utf8_string(), c.options);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_TRUE(HasLine(run.out, c.estrusoreLine)) << c.what << "\n" << run.out;
        EXPECT_TRUE(HasLine(run.out, c.profiloLine)) << c.what << "\n" << run.out;
        EXPECT_TRUE(HasLine(run.out, "Cliente: Rossi")) << c.what;
        // A catalogue that is not there costs the names, not the order: the ids are still printed,
        // the status stays 0 and the message with the path goes to the error output.
        const std::string err =
            c.catalogueMessage ? "error: Il file specificato e' inesistente: /nonexistent/Kolmexa4.km4data\n" : "";
        EXPECT_EQ(run.err, err) << c.what;
    }
}

TEST(JobFileShow, WrongArgumentsGiveTheUsage)
{
    // An option without its value, an empty value, an unknown option and a second file. No list
    // may be empty, as options.front() labels the failures.
    const std::vector<std::vector<std::string>> cases = {{"--catalogue"}, {"--catalogue", ""}, {"--bogus"},
                                                         {"second.km4"}};
    for (const std::vector<std::string>& options : cases)
    {
        const Km4Run run = Show("expected.km4", options);
        EXPECT_EQ(run.status, 2) << options.front();
        EXPECT_EQ(run.out, "") << options.front();
        EXPECT_EQ(run.err, "usage: km4 show JOB.km4 [--catalogue FILE]\n") << options.front();
    }
}
