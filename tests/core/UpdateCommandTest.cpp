// km4 update-check and update-catalogue against a server on 127.0.0.1.

#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/UpdateFixture.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Both places given to the program are the test's own folder, so a run does not depend on the
// files of the user who starts the tests.
Km4Run Km4(const CTempDir& dir, const std::string& args)
{
    const std::string folder = dir.Path().utf8_string();
    return RunKm4(args, Km4Place{folder, folder});
}

} // namespace

// The exit status is part of what is tested: 0 when both versions could be read, whether or not
// something is newer, and 1 when one of them could not. Versions compare as text, so 1.100 is not
// newer than 1.25: at the first difference '1' sorts before '2'.
TEST(UpdateCommand, CheckPrintsBothVersionsAndWhatIsNewer)
{
    CLocalHttpServer server;
    CTempDir dir;
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    BuildCatalogue(catalogue, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
    server.Set("km4_versione_archivi.txt", "20261201 catalogo.zip");
    server.Set("km4_versione_programma.txt", "1.100 setup.exe");

    const std::string args = "update-check --url " + server.Url() + " --catalogue '" + catalogue.utf8_string() + "'";
    Km4Run run = Km4(dir, args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue: installed 20101217, available 20261201 (newer: catalogo.zip)\n"
              "Program: installed 1.25, available 1.100 (nothing newer)\n",
              run.out);

    // The catalogue's version file is still served, so the failure and its message belong to the
    // program's file alone.
    server.Set("km4_versione_programma.txt", CLocalHttpServer::NotFound());
    run = Km4(dir, args);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos,
              run.err.find("Impossibile ottenere le informazioni sull'ultima versione del programma"));

    EXPECT_EQ(2, Km4(dir, "update-check --url ''").status);
}

// The failures come first and the success last, because each failed run is compared with the
// original bytes, and a successful one replaces them for good.
TEST(UpdateCommand, CatalogueIsReplacedOnlyByAGoodNewerOne)
{
    CLocalHttpServer server;
    CTempDir dir;
    // Catalogues built only to be served are made here, away from the folder in which the program
    // runs.
    CTempDir scratch;
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    BuildCatalogue(catalogue, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
    const std::string old = ReadFileBytes(catalogue.utf8_string());
    const std::string fresh = CatalogueBytes(scratch.File(wxS("n")), "20261201");
    server.Set("km4_versione_archivi.txt", "20261201 catalogo.zip");
    server.Set("km4_versione_programma.txt", "1.25 setup.exe");
    const std::string args =
        "update-catalogue --url " + server.Url() + " --catalogue '" + catalogue.utf8_string() + "'";

    struct Case
    {
        const char* what;
        // A std::string and not a C string, because the bytes of a zip contain zeros.
        std::string body;
        const char* message;
    };
    const Case failures[] = {
        {"not a zip", "not a zip", "Errore aprendo l'archivio da scompattare"},
        {"too old", CatalogueZip(CatalogueBytes(scratch.File(wxS("o")), "20091231")),
         "Il catalogo scaricato non e' utilizzabile"},
    };
    for (const Case& c : failures)
    {
        server.Set("catalogo.zip", c.body);
        const Km4Run run = Km4(dir, args);
        EXPECT_EQ(1, run.status) << c.what;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.what << ": " << run.err;
        EXPECT_EQ(old, ReadFileBytes(catalogue.utf8_string())) << c.what;
    }

    server.Set("catalogo.zip", CatalogueZip(fresh));
    Km4Run run = Km4(dir, args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue updated to 20261201\n", run.out);
    EXPECT_EQ(fresh, ReadFileBytes(catalogue.utf8_string()));
    // No backup copy may stay beside the catalogue once the new one is in place.
    EXPECT_FALSE(wxFileName::FileExists(catalogue + wxS(".bak")));

    // Now nothing is newer: no download at all.
    const int downloads = server.Requests("catalogo.zip");
    run = Km4(dir, args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue 20261201 is up to date (available 20261201)\n", run.out);
    // The server's count of requests shows that the zip was not fetched again; the message alone
    // could not prove it.
    EXPECT_EQ(downloads, server.Requests("catalogo.zip"));
}

namespace
{

// km4 update-catalogue running in the background with its temporary folder in `tmp`.
pid_t StartUpdate(const CTempDir& dir, const CTempDir& tmp, const std::string& args)
{
    // Forks instead of using RunKm4, because the test needs the process id to send a signal while
    // the program is still running. The caller must wait for the returned id.
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("TMPDIR", tmp.Path().utf8_string().c_str(), 1);
        setenv("HOME", dir.Path().utf8_string().c_str(), 1);
        const std::string out = dir.File(wxS("out.txt")).utf8_string();
        // Opening with "w" empties the file, so after a run err.txt holds the messages of that run
        // only.
        freopen(out.c_str(), "w", stdout);
        freopen(dir.File(wxS("err.txt")).utf8_string().c_str(), "w", stderr);
        // The "exec" makes the shell turn into km4 and keep its process id. Without it the signal
        // could reach the shell and leave km4 running.
        execl("/bin/sh", "sh", "-c", ("exec " + ShellQuote(KM4_PROGRAM_DIR "/km4") + " " + args).c_str(),
              static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit skips the exit handlers and
        // buffered output that the child inherited from the test program.
        _exit(127);
    }
    return pid;
}

wxArrayString FilesOf(const CTempDir& dir)
{
    wxArrayString files;
    // Hidden files count as well. Without wxDIR_DIRS the search stays in the folder itself.
    wxDir::GetAllFiles(dir.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    return files;
}

} // namespace

TEST(UpdateCommand, AnInterruptedDownloadLeavesNoFileAndAKilledOneIsClearedNextTime)
{
    CLocalHttpServer server;
    CTempDir dir;
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    BuildCatalogue(catalogue, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
    const std::string old = ReadFileBytes(catalogue.utf8_string());
    server.Set("km4_versione_archivi.txt", "20261201 catalogo.zip");
    server.Set("km4_versione_programma.txt", "1.25 setup.exe");
    // Some blocks, then the server holds on: the download is under way and stays so.
    CLocalHttpServer::Response stalls;
    stalls.body = std::string(100000, 'z');
    stalls.cutAfter = 20000;
    stalls.holdOpen = true;
    server.Set("catalogo.zip", stalls);
    const std::string args =
        "update-catalogue --url " + server.Url() + " --catalogue " + ShellQuote(catalogue.utf8_string());

    // SIGKILL has to be last, since its branch replaces the stalling answer that the other two
    // signals rely on.
    for (const int signal : {SIGINT, SIGTERM, SIGKILL})
    {
        SCOPED_TRACE(signal);
        CTempDir tmp;
        // The server counts over all rounds, so a new request shows only against the count taken
        // before the start.
        const int requests = server.Requests("catalogo.zip");
        const pid_t pid = StartUpdate(dir, tmp, args);
        ASSERT_GT(pid, 0);
        // Waits up to 1000 x 10 ms, about ten seconds, for both the request and the temporary
        // file; a signal sent earlier could arrive before there is anything to clean up.
        for (int i = 0; i < 1000 && (server.Requests("catalogo.zip") == requests || FilesOf(tmp).empty()); ++i)
            usleep(10000);
        ASSERT_EQ(1u, FilesOf(tmp).size());
        usleep(100000);
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        if (signal == SIGKILL)
        {
            // Nothing can clean up after a kill: the next update does.
            EXPECT_EQ(1u, FilesOf(tmp).size());
            // An answer that ends at once lets the next run finish by itself. It fails with status
            // 1, and must still have removed the file the killed run left.
            server.Set("catalogo.zip", "not a zip");
            const pid_t next = StartUpdate(dir, tmp, args);
            waitpid(next, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        }
        else
        {
            // WIFEXITED is false for a process that died of a signal, so this shows that km4
            // caught it, cleaned up and exited on its own.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_NE(std::string::npos, ReadFileBytes(dir.File(wxS("err.txt"))).find("Operazione annullata"));
        }
        EXPECT_TRUE(FilesOf(tmp).empty()) << ::testing::PrintToString(FilesOf(tmp));
        EXPECT_EQ(old, ReadFileBytes(catalogue.utf8_string()));
    }
}
