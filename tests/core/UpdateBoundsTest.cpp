// Servers that answer badly on purpose: silent, stalled, trickling, with headers that never
// end. Each must end the reading with its message, and leave no file behind. The time bounds
// are lowered here so that a server holding on for ever ends the test quickly; without the
// bounds these tests would wait for the server, which holds until it is stopped.

#include "update/ControlloVersioni.h"
#include "update/Download.h"
#include "update/UpdateCore.h"

#include "support/FileBytes.h"
#include "support/LocalHttpServer.h"
#include "support/OtherProcess.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using R = CLocalHttpServer::Response;

const std::string kArchivi = "km4_versione_archivi.txt";
const std::string kProgramma = "km4_versione_programma.txt";
const std::string kZip = "catalogo.zip";

class CProgressoLibero : public IProgressoScaricamento
{
public:
    bool Avanza(std::uint64_t, std::uint64_t) override { return true; }
};

// Network bounds of a second or so for the life of the object.
class CLimitiBrevi
{
public:
    CLimitiBrevi() : m_saved(LimitiDiRete())
    {
        LimitiDiRete().letturaVersione = 1500ms;
        LimitiDiRete().fermo = 1000ms;
    }
    ~CLimitiBrevi() { LimitiDiRete() = m_saved; }

private:
    LimitiRete m_saved;
};

R Silent()
{
    R r;
    r.silent = true;
    return r;
}
R StallsAfter(std::size_t bytes, const std::string& body)
{
    R r;
    r.body = body;
    r.cutAfter = bytes;
    r.holdOpen = true;
    return r;
}
R Trickle(const std::string& body, int pauseMs)
{
    R r;
    r.body = body;
    r.blockSize = 1;
    r.pauseMs = pauseMs;
    return r;
}
R EndlessHeader()
{
    R r;
    r.endlessHeader = true;
    return r;
}
// Many short header lines, `total` bytes of them.
R Headers(std::size_t total, const std::string& body)
{
    R r;
    r.body = body;
    const std::string line = "X-Padding: " + std::string(57, 'a') + "\r\n";
    for (std::size_t n = 0; n + line.size() <= total; n += line.size())
        r.headers += line;
    return r;
}

// Downloads go to a temporary folder of the test's own, watched for what is left behind.
class UpdateBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldTmp = wxGetenv(wxS("TMPDIR")) ? wxString(wxGetenv(wxS("TMPDIR"))) : wxString();
        wxSetEnv(wxS("TMPDIR"), tmp.Path());
    }
    void TearDown() override
    {
        if (m_oldTmp.empty())
            wxUnsetEnv(wxS("TMPDIR"));
        else
            wxSetEnv(wxS("TMPDIR"), m_oldTmp);
    }

    wxString Url() const { return wxString::FromUTF8(server.Url()); }
    wxString Download(IDownloader& downloader)
    {
        CProgressoLibero progresso;
        return ScaricaFile(downloader, Url(), wxString::FromUTF8(kZip), progresso, reporter);
    }

    CLimitiBrevi limiti;
    CLocalHttpServer server;
    CTempDir tmp;
    CRecordingReporter reporter;

private:
    wxString m_oldTmp;
};

} // namespace

TEST_F(UpdateBoundsTest, AVersionFileThatDoesNotComeInTimeIsNotRead)
{
    const struct Case
    {
        const char* what;
        R response;
    } cases[] = {
        {"silent", Silent()},
        {"headers, then nothing", StallsAfter(0, "20261201 catalogo.zip")},
        {"half the body, then nothing", StallsAfter(8, "20261201 catalogo.zip")},
        // Moving, but slower than the whole bound allows.
        {"a byte every 200 ms", Trickle("20261201 catalogo.zip", 200)},
        {"a header line without end", EndlessHeader()},
        {"headers past 64 KiB", Headers(70 * 1024, "20261201 catalogo.zip")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        server.Set(kArchivi, c.response);
        server.Set(kProgramma, "1.25 setup.exe");
        reporter.Clear();
        VersioniRemote v;
        EXPECT_FALSE(LeggiVersioniRemote(*CreaDownloader(Url()), Url(), v, reporter));
        ASSERT_EQ(1u, reporter.Infos().size());
        EXPECT_TRUE(reporter.Infos()[0].StartsWith(
            wxS("Impossibile ottenere le informazioni sull'ultima versione degli archivi.")));
        EXPECT_TRUE(reporter.Errors().empty());
    }

    // Headers within the bound are an ordinary answer.
    server.Set(kArchivi, Headers(60 * 1024, "20261201 catalogo.zip"));
    reporter.Clear();
    VersioniRemote v;
    EXPECT_TRUE(LeggiVersioniRemote(*CreaDownloader(Url()), Url(), v, reporter));
    EXPECT_EQ(wxS("20261201"), v.archivi.versione);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(UpdateBoundsTest, ADownloadThatStopsMovingEndsWithItsMessageAndNoFile)
{
    const std::string body(50000, 'z');
    const struct Case
    {
        const char* what;
        R response;
        const char* message;
    } cases[] = {
        {"silent", Silent(), "Errore leggendo lo stream remoto"},
        {"headers, then nothing", StallsAfter(0, body), "Errore durante lo scaricamento dell'aggiornamento"},
        {"some blocks, then nothing", StallsAfter(25000, body), "Errore durante lo scaricamento dell'aggiornamento"},
        {"a header line without end", EndlessHeader(), "Errore leggendo lo stream remoto"},
        {"headers past 64 KiB", Headers(70 * 1024, body), "Errore leggendo lo stream remoto"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        server.Set(kZip, c.response);
        reporter.Clear();
        EXPECT_EQ(wxString(), Download(*CreaDownloader(Url())));
        EXPECT_EQ(std::vector<wxString>{wxString::FromUTF8(c.message)}, reporter.Errors());
        EXPECT_TRUE(reporter.Infos().empty());
        EXPECT_TRUE(FileNamesIn(tmp.Path()).empty());
    }
}

TEST_F(UpdateBoundsTest, ASlowDownloadThatMovesGoesOnPastTheStallBound)
{
    // Twenty bytes, one every 100 ms: twice the stall bound in all, never a stall.
    const std::string body = "twenty bytes, slowly";
    server.Set(kZip, Trickle(body, 100));
    const wxString path = Download(*CreaDownloader(Url()));
    ASSERT_FALSE(path.empty()) << ::testing::PrintToString(reporter.Errors());
    EXPECT_EQ(body, ReadFileBytes(path));
    EXPECT_TRUE(reporter.messages.empty());
    wxRemoveFile(path);
}

TEST_F(UpdateBoundsTest, CancelFromAnotherThreadEndsAStalledDownload)
{
    server.Set(kZip, StallsAfter(10000, std::string(50000, 'z')));
    // Cancelling is never slower than the stall bound lets a download wait: a bound of a
    // minute shows that the cancel, not the bound, ended it.
    LimitiDiRete().fermo = 60s;
    std::unique_ptr<IDownloader> downloader = CreaDownloader(Url());
    std::thread cancel(
        [&]
        {
            while (server.Requests(kZip) == 0)
                std::this_thread::sleep_for(10ms);
            std::this_thread::sleep_for(200ms);
            downloader->Annulla();
        });
    EXPECT_EQ(wxString(), Download(*downloader));
    cancel.join();
    EXPECT_EQ(std::vector<wxString>{wxS("Operazione annullata")}, reporter.Infos());
    EXPECT_TRUE(reporter.Errors().empty());
    EXPECT_TRUE(FileNamesIn(tmp.Path()).empty());
}

TEST_F(UpdateBoundsTest, AVersionCheckOnItsOwnThreadHandsBackItsAnswerAndBoxes)
{
    server.Set(kArchivi, "20261201");
    server.Set(kProgramma, "1.3 setup.exe");
    std::mutex mutex;
    std::condition_variable done;
    std::optional<RispostaVersioni> answer;
    CControlloVersioni check(Url(),
                             [&](const RispostaVersioni& r)
                             {
                                 std::lock_guard<std::mutex> lock(mutex);
                                 answer = r;
                                 done.notify_one();
                             });
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [&] { return answer.has_value(); });
    EXPECT_TRUE(answer->lette);
    EXPECT_EQ(wxS("1.3"), answer->versioni.programma.versione);
    // The box about the missing name is kept for the asking thread, and told there.
    EXPECT_TRUE(reporter.messages.empty());
    answer->Racconta(reporter);
    EXPECT_EQ(std::vector<wxString>{wxS("ERRORE: manca il nome del file da scaricare nel file contenente le "
                                        "informazioni di versione per l'aggiornamento archivi")},
              reporter.Errors());
}

TEST_F(UpdateBoundsTest, WhatKilledRunsLeftIsRemovedAndNothingElse)
{
    CSleepingProcess running;
    const long ended = EndedProcessId();
    const wxString stale = wxString::Format(wxS("KM4%ld-Ab3xYz"), ended);
    const std::vector<wxString> kept = {
        wxString::Format(wxS("KM4%ld-Ab3xYz"), running.Pid()), // a download under way elsewhere
        wxString::Format(wxS("KM4%ld"), ended),                // not a name this program makes
        wxS("KM4notes.txt"),
        wxS("KM4-12"),
        wxS("wxhtml1234"),
    };
    for (const wxString& name : kept)
        WriteFileBytes(tmp.File(name).utf8_string(), "someone's");
    WriteFileBytes(tmp.File(stale).utf8_string(), "left by a killed run");
    const wxString folder = tmp.File(wxString::Format(wxS("KM4%ld-folder"), ended));
    wxFileName::Mkdir(folder);

    server.Set(kZip, "PK");
    const wxString path = Download(*CreaDownloader(Url()));
    ASSERT_FALSE(path.empty());
    wxRemoveFile(path);
    std::vector<wxString> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, FileNamesIn(tmp.Path()));
    EXPECT_TRUE(wxFileName::DirExists(folder));
}
