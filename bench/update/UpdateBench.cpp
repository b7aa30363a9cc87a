// The catalogue update from a server on 127.0.0.1: `km4 update-catalogue` against
// `curl -o` of the same archive plus `sqlite3 FILE 'PRAGMA integrity_check'` of its
// catalogue, and km4's peak memory against a run that only checks the versions.
// Usage: km4update_bench [MB ...]   (default: 10 50)

#include "tests/support/LocalHttpServer.h"

#include "base/AppInfo.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/wxsqlite3.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

// What Spawn measures of one child process.
struct Run
{
    double seconds = 0;
    // In kilobytes, the unit Linux uses for ru_maxrss.
    long maxRssKb = 0;
    // The exit code, or -1 when the child did not exit normally, for instance when a signal ended
    // it.
    int status = -1;
};

// Runs a program with its output thrown away; wall time and its peak resident memory.
Run Spawn(const std::vector<std::string>& args)
{
    // The child must not write out what this process still holds in its buffers.
    std::fflush(nullptr);
    // Taken before the fork, so the time includes creating the process and loading the program,
    // for km4 and for the tools it is compared with.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The pointers refer to the strings in args, which last until execvp replaces the process;
        // the list must end with a null.
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers copied from the parent,
        // and 127 is what shells return for a command not found.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage for children would give the largest peak
    // of all those waited for so far.
    wait4(pid, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The demo catalogue, raised to about `mb` megabytes with a table of random blobs.
void MakeCatalogue(const wxString& path, int mb)
{
    wxCopyFile(wxS(KM4_DEMO_CATALOGUE), path);
    wxSQLite3Database db;
    db.Open(path, wxString());
    // The same value that main serves in km4_versione_archivi.txt.
    db.ExecuteUpdate(wxS("UPDATE DATI_SERVIZIO SET testo = '20991231' WHERE ID = 1"));
    db.ExecuteUpdate(wxS("CREATE TABLE BENCH_FILL (B BLOB)"));
    // One transaction for all the rows; otherwise each insert would be committed to disk on its
    // own.
    db.Begin();
    // Sixteen blobs of 65536 bytes make one megabyte, so 10 MB takes 160 rows. Random bytes hardly
    // compress, which keeps the zip about as large as the catalogue.
    for (int i = 0; i < mb * 16; ++i)
        db.ExecuteUpdate(wxS("INSERT INTO BENCH_FILL VALUES (randomblob(65536))"));
    db.Commit();
    db.Close();
}

// The entry gets the name from GetCatalogueFileName, whatever the source file is called.
void MakeZip(const wxString& catalogue, const wxString& zipPath)
{
    wxFileOutputStream out(zipPath);
    wxZipOutputStream zip(out);
    zip.PutNextEntry(GetCatalogueFileName());
    wxFileInputStream in(catalogue);
    zip.Write(in);
    // Closing writes the zip's central directory, without which the archive cannot be read.
    zip.Close();
}

// Sorts its own copy and needs at least one value. With five runs it returns the third smallest.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 2;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10, 50};
    const std::string km4 = KM4_PROGRAM_DIR "/km4";
    const int runs = 5;

    // CreateTempFileName creates a file, so it is removed and its unique name reused for a
    // directory only the owner can enter.
    wxString work = wxFileName::CreateTempFileName(wxS("km4bench"));
    wxRemoveFile(work);
    wxFileName::Mkdir(work, 0700);
    const std::string dir = work.utf8_string();
    // The spawned programs inherit both variables, so what they put in the home or temporary
    // directory lands in the work directory, removed at the end.
    setenv("HOME", dir.c_str(), 1);
    setenv("TMPDIR", dir.c_str(), 1);

    CLocalHttpServer server;
    server.Set("km4_versione_archivi.txt", "20991231 bench.zip");
    server.Set("km4_versione_programma.txt", "1.25 setup.exe");

    std::printf("%6s %10s %12s %12s %8s %14s %14s %10s\n", "MB", "zip MB", "km4 s", "curl+sqlite", "ratio",
                "check RSS MB", "update RSS MB", "growth MB");
    for (int mb : sizes)
    {
        const wxString source = work + wxS("/source.km4data");
        const wxString zipPath = work + wxS("/bench.zip");
        MakeCatalogue(source, mb);
        MakeZip(source, zipPath);
        CLocalHttpServer::Response r;
        r.file = zipPath.utf8_string();
        server.Set("bench.zip", r);

        const std::string installed = dir + "/Kolmexa4.km4data";
        std::vector<double> ours, theirs;
        long checkRss = 0, updateRss = 0;
        for (int i = 0; i < runs; ++i)
        {
            // The installed catalogue is the small demo one each time, so every run replaces it.
            wxCopyFile(wxS(KM4_DEMO_CATALOGUE), wxString::FromUTF8(installed));
            // The memory baseline: the growth column is the update's peak minus this run's peak.
            const Run check = Spawn({km4, "update-check", "--url", server.Url(), "--catalogue", installed});
            const Run update = Spawn({km4, "update-catalogue", "--url", server.Url(), "--catalogue", installed});
            if (update.status != 0 || check.status != 0)
            {
                std::fprintf(stderr, "km4 failed (%d, %d)\n", check.status, update.status);
                return 1;
            }
            ours.push_back(update.seconds);
            // Memory keeps the highest of the runs, while times are reduced to their median.
            checkRss = std::max(checkRss, check.maxRssKb);
            updateRss = std::max(updateRss, update.maxRssKb);

            const std::string copy = dir + "/curl.zip";
            const Run curl = Spawn({"curl", "-s", "-o", copy, server.Url() + "bench.zip"});
            // Checks the source catalogue directly, so the comparison time includes no unpacking.
            const Run sqlite = Spawn({"sqlite3", source.utf8_string(), "PRAGMA integrity_check"});
            // The two tools run one after the other, so their times add up.
            theirs.push_back(curl.seconds + sqlite.seconds);
            wxRemoveFile(wxString::FromUTF8(copy));
        }
        const double zipMb = static_cast<double>(wxFileName::GetSize(zipPath).GetValue()) / 1e6;
        // A ratio below 1 means km4 was faster. Peaks are divided from kilobytes: 204800 prints as
        // 200.0.
        std::printf("%6d %10.1f %12.3f %12.3f %8.2f %14.1f %14.1f %10.1f\n", mb, zipMb, Median(ours), Median(theirs),
                    Median(ours) / Median(theirs), checkRss / 1024.0, updateRss / 1024.0,
                    (updateRss - checkRss) / 1024.0);
        wxRemoveFile(source);
        wxRemoveFile(zipPath);
    }
    wxFileName::Rmdir(work, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
