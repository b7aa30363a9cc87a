// The update check and the catalogue download against a server on 127.0.0.1: what each bad
// answer does, and that the installed catalogue survives every one of them.

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"
#include "update/AggiornamentiModel.h"
#include "update/Download.h"
#include "update/UpdateCore.h"

#include "support/FileBytes.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "support/UpdateFixture.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// The version SetUp writes into the installed catalogue. It must stay the same as the literal in
// the INSERT there.
const char kOld[] = "20101217";
const char kNew[] = "20261201";
const std::string kZip = "catalogo-20261201.zip";

// A way to make a downloader, with a name for the failure messages. Tests loop over kBackends, so
// a downloader added to that table goes through all those loops.
struct Backend
{
    const char* name;
    std::unique_ptr<IDownloader> (*create)();
};
const Backend kBackends[] = {{"libcurl", &CreaDownloaderCurl}};

// Reads the version from the open database itself, so that it can be compared with serviceText,
// the copy kept in memory. A table without the row gives an empty string.
wxString ServiceRow(wxSQLite3Database& db)
{
    wxSQLite3ResultSet rows = db.ExecuteQuery(wxS("SELECT testo FROM DATI_SERVIZIO WHERE ID = 1"));
    return rows.NextRow() ? rows.GetAsString(0) : wxString();
}

int ModeOf(const wxString& path)
{
    struct stat st;
    // Keeps the permission, set-id and sticky bits and drops the file type, so the result compares
    // directly with an octal mode such as 0644. A path that cannot be read gives -1, which equals
    // no mode.
    return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Sets the process's umask for the life of the object.
class CUmask
{
public:
    // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
    // whole process, so objects must end in the reverse order of their creation, as nested scopes
    // make them do.
    explicit CUmask(mode_t mask) : m_old(umask(mask)) {}
    ~CUmask() { umask(m_old); }

private:
    mode_t m_old;
};

// A progress that cancels after a number of blocks, and remembers what it was told.
class CProgresso : public IProgressoScaricamento
{
public:
    // The default of -1 never cancels. With 3, the first two calls return true and the third
    // returns false, so the download is told to stop at exactly the third.
    explicit CProgresso(int cancelAfter = -1) : m_cancelAfter(cancelAfter) {}
    bool Avanza(std::uint64_t scaricati, std::uint64_t totale) override
    {
        ++calls;
        // Runs while the download is under way and before last and lastTotal take the new values;
        // calls already includes this one.
        if (during)
            during();
        last = scaricati;
        lastTotal = totale;
        return m_cancelAfter < 0 || calls < m_cancelAfter;
    }
    int calls = 0;
    std::uint64_t last = 0;
    // Stays 0 when the server announces no size.
    std::uint64_t lastTotal = 0;
    std::function<void()> during;

private:
    int m_cancelAfter;
};

// An installed catalogue in a folder of its own, open, and a temporary folder the downloads
// go to; both watched for what is left behind.
class UpdateTest : public ::testing::Test
{
protected:
    // The order matters. TMPDIR must point to the test's folder before anything is downloaded, and
    // the bytes are read before the database is opened, so that they are those of the file as
    // built. Opening then sets serviceText to the installed version, which the update check
    // compares with the server's.
    void SetUp() override
    {
        // An empty m_oldTmp stands for a variable that was not set; TearDown then removes it
        // instead of setting it to nothing.
        m_oldTmp = wxGetenv(wxS("TMPDIR")) ? wxString(wxGetenv(wxS("TMPDIR"))) : wxString();
        wxSetEnv(wxS("TMPDIR"), tmp.Path());
        path = installed.File(wxS("Kolmexa4.km4data"));
        BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
        oldBytes = ReadFileBytes(path.utf8_string());
        ASSERT_TRUE(OpenCatalogue(db, path, serviceText, reporter));
        newCatalogue = CatalogueBytes(scratch.File(wxS("new.km4data")), kNew);
    }
    void TearDown() override
    {
        // The database is closed while its file still exists: the temporary folders are members
        // and go only after TearDown.
        CloseCatalogue(db);
        if (m_oldTmp.empty())
            wxUnsetEnv(wxS("TMPDIR"));
        else
            wxSetEnv(wxS("TMPDIR"), m_oldTmp);
    }

    // The whole path of an update: fetch the zip into the temporary folder, then put its catalogue
    // in place of the installed one. False covers a failed download, a cancelled one and a refused
    // catalogue alike; the reporter tells them apart.
    bool Install(IDownloader& downloader, IProgressoScaricamento& progresso)
    {
        const wxString zip =
            ScaricaFile(downloader, wxString::FromUTF8(server.Url()), wxString::FromUTF8(kZip), progresso, reporter);
        // An empty path means that nothing was downloaded, so there is no file to install or
        // remove.
        if (zip.empty())
            return false;
        // After the installation the tests look at db and serviceText of the fixture, so both must
        // follow the new catalogue, not just the file on disk.
        CatalogoInstallato catalogo{db, path, serviceText};
        const bool ok = InstallaCatalogo(zip, catalogo, reporter);
        // The zip is removed here whatever the result. InstallaCatalogo is not expected to do it,
        // and the checks for an empty temporary folder depend on this line.
        wxRemoveFile(zip);
        return ok;
    }

    // The old catalogue, byte for byte, open and answering; nothing else left anywhere.
    void ExpectOldCatalogueKept(const std::string& what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(oldBytes, ReadFileBytes(path.utf8_string()));
        EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(installed.Path()));
        EXPECT_TRUE(FileNamesIn(tmp.Path()).empty());
        // A closed database cannot be queried, so the check stops here rather than throw in
        // ServiceRow.
        ASSERT_TRUE(db.IsOpen());
        EXPECT_EQ(wxString(kOld), ServiceRow(db));
        // The text in memory must still be the old version as well; otherwise the next check would
        // compare the server's version with one that was never installed.
        EXPECT_EQ(wxString(kOld), serviceText);
    }

    CLocalHttpServer server;
    CTempDir installed;
    CTempDir tmp;
    CTempDir scratch;
    wxString path;
    std::string oldBytes;
    std::string newCatalogue;
    wxSQLite3Database db;
    wxString serviceText;
    CRecordingReporter reporter;

private:
    wxString m_oldTmp;
};

} // namespace

TEST(UpdateVersions, VersionFileIsTwoWordsWithAPlainName)
{
    struct Case
    {
        std::string text;
        const char* version;
        const char* file;
    };
    // Words are separated by any run of blanks or line ends, and what follows the second is
    // ignored. A name holding a path, an address or a control character is dropped while the
    // version is kept. The UTF-16 text needs its length, two bytes of mark and six characters of
    // two bytes making 14, because it contains zeros. Literals are split after an escape so that
    // the next digit or letter is not read as part of it.
    const Case cases[] = {
        {"20261201 catalogo.zip", "20261201", "catalogo.zip"},
        {"20261201\r\n\r\ncatalogo.zip\r\nanything else", "20261201", "catalogo.zip"},
        {"\t 1.3 \t setup-1.3.exe\n", "1.3", "setup-1.3.exe"},
        {"\xEF\xBB\xBF"
         "20261201 catalogo.zip",
         "20261201", "catalogo.zip"},
        {std::string("\xFF\xFE"
                     "2\0"
                     "0\0"
                     " \0"
                     "a\0"
                     ".\0"
                     "z\0",
                     14),
         "20", "a.z"},
        {"20261201", "20261201", ""},
        {"", "", ""},
        {"20261201 ../catalogo.zip", "20261201", ""},
        {"20261201 dir/catalogo.zip", "20261201", ""},
        {"20261201 dir\\catalogo.zip", "20261201", ""},
        {"20261201 http://elsewhere/x.zip", "20261201", ""},
        {"20261201 ..", "20261201", ""},
        {"20261201 cat\x01"
         "alogo.zip",
         "20261201", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const VersioneRemota v = LeggiVersione(c.text);
        EXPECT_EQ(wxString::FromUTF8(c.version), v.versione);
        EXPECT_EQ(wxString::FromUTF8(c.file), v.file);
    }
}

TEST(UpdateVersions, NewerIsComparedAsText)
{
    struct Case
    {
        const char* remote;
        const char* installed;
        bool newer;
    };
    const Case cases[] = {
        {"1.3", "1.25", true},           {"1.100", "1.25", false},        {"1.25", "1.25", false},
        {"1.2", "1.25", false},          {"1.25a", "1.25", true},         {"20261201", "20101217", true},
        {"20101217", "20101217", false}, {"20091231", "20101217", false}, {"", "1.25", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.newer, VersionePiuRecente(wxString::FromUTF8(c.remote), wxString::FromUTF8(c.installed)))
            << c.remote << " vs " << c.installed;
}

// The catalogue's file is read first and the program's second, and a file that cannot be fetched
// ends the check. A file that arrives but lacks a name does not: the check succeeds with one error
// for each missing name.
TEST_F(UpdateTest, VersionFilesThroughEitherBackend)
{
    const std::string archivi = "km4_versione_archivi.txt";
    const std::string programma = "km4_versione_programma.txt";
    const wxString url = wxString::FromUTF8(server.Url());
    for (const Backend& backend : kBackends)
    {
        SCOPED_TRACE(backend.name);
        std::unique_ptr<IDownloader> downloader = backend.create();
        // One object serves all the calls, so the later ones also show that old values are
        // overwritten.
        VersioniRemote v;
        server.Set(archivi, CLocalHttpServer::NotFound());
        server.Set(programma, CLocalHttpServer::NotFound());

        // Nothing served: the catalogue's message, and the check stops there.
        reporter.Clear();
        const int programmaRequests = server.Requests(programma);
        EXPECT_FALSE(LeggiVersioniRemote(*downloader, url, v, reporter));
        ASSERT_EQ(1u, reporter.Infos().size());
        EXPECT_TRUE(reporter.Infos()[0].StartsWith(
            wxS("Impossibile ottenere le informazioni sull'ultima versione degli archivi.")));
        // The program's file was not even asked for after the first failure.
        EXPECT_EQ(programmaRequests, server.Requests(programma));

        server.Set(archivi, "20261201 " + kZip + "\n");
        reporter.Clear();
        // The catalogue's file is served now and the program's is still missing, so the message
        // must name the program.
        EXPECT_FALSE(LeggiVersioniRemote(*downloader, url, v, reporter));
        ASSERT_EQ(1u, reporter.Infos().size());
        EXPECT_TRUE(reporter.Infos()[0].StartsWith(
            wxS("Impossibile ottenere le informazioni sull'ultima versione del programma.")));

        // A version only: the missing name is an error, and the version still counts.
        server.Set(programma, "1.3");
        reporter.Clear();
        ASSERT_TRUE(LeggiVersioniRemote(*downloader, url, v, reporter));
        EXPECT_EQ(wxS("20261201"), v.archivi.versione);
        EXPECT_EQ(wxString::FromUTF8(kZip), v.archivi.file);
        EXPECT_EQ(wxS("1.3"), v.programma.versione);
        EXPECT_EQ(wxString(), v.programma.file);
        EXPECT_EQ(std::vector<wxString>{wxS("ERRORE: manca il nome del file da scaricare nel file contenente le "
                                            "informazioni di versione per l'aggiornamento del programma")},
                  reporter.Errors());

        // An empty file names nothing either.
        server.Set(archivi, "");
        reporter.Clear();
        ASSERT_TRUE(LeggiVersioniRemote(*downloader, url, v, reporter));
        // The version read by the earlier calls must be gone, not left standing beside the empty
        // answer.
        EXPECT_EQ(wxString(), v.archivi.versione);
        // One error for the empty catalogue file and one for the program's file, which still holds
        // only "1.3".
        EXPECT_EQ(2u, reporter.Errors().size());
    }
}

TEST_F(UpdateTest, EveryFailedDownloadKeepsTheInstalledCatalogue)
{
    using R = CLocalHttpServer::Response;
    const std::string zip = CatalogueZip(newCatalogue);
    R notFound = CLocalHttpServer::NotFound();
    R cutShort;
    cutShort.body = zip;
    cutShort.cutAfter = zip.size() / 2;
    R announcedMore;
    announcedMore.body = zip;
    // The whole zip arrives, yet 5000 bytes fewer than promised. Only a comparison with the
    // announced size can tell that something is missing.
    announcedMore.announcedLength = zip.size() + 5000;
    R tooLarge;
    tooLarge.body = zip;
    // One byte more than 1 GiB. The body itself is small, so the refusal has to come from the
    // announced size and not from counting what arrives.
    tooLarge.announcedLength = (std::size_t(1) << 30) + 1;
    std::string damaged = zip;
    // Flips four bits of one byte a third of the way in. The zip keeps its length, so the download
    // itself succeeds and the damage has to be found later.
    damaged[damaged.size() / 3] ^= 0x55;
    // A sound zip with the right member, whose content is no database: unpacking works and the
    // check of the catalogue must refuse it.
    std::string notSqlite = CatalogueZip(std::string(20000, 'x'));

    struct Case
    {
        const char* what;
        R response;
        const char* message; // the start of the one error box
    };
    const auto body = [](const std::string& bytes)
    {
        R r;
        r.body = bytes;
        return r;
    };
    // Ordered by how far each answer gets: the first four fail in the download, the next ones when
    // the zip is opened or unpacked, and the last four when the unpacked file is checked as a
    // catalogue.
    const Case cases[] = {
        {"not found", notFound, "Errore leggendo lo stream remoto"},
        {"cut short", cutShort, "Errore durante lo scaricamento dell'aggiornamento"},
        {"shorter than announced", announcedMore, "Errore durante lo scaricamento dell'aggiornamento"},
        {"announced past the limit", tooLarge, "Il file scaricato supera la dimensione massima consentita"},
        {"not a zip", body("PK but not really a zip archive"), "Errore aprendo l'archivio da scompattare"},
        {"zip without the member", body(ZipBytes({{"altro.km4data", newCatalogue}})),
         "Errore aprendo l'archivio da scompattare"},
        {"member damaged", body(damaged), ""},
        {"member not SQLite", body(notSqlite), "Il catalogo scaricato non e' utilizzabile"},
        {"catalogue too old", body(CatalogueZip(CatalogueBytes(scratch.File(wxS("o")), "20091231"))),
         "Il catalogo scaricato non e' utilizzabile e non e' stato installato: Impossibile proseguire, la struttura"},
        {"table missing",
         body(CatalogueZip(CatalogueBytes(scratch.File(wxS("t")), kNew, {"DROP TABLE KM4_MARTELLINE"}))),
         "Il catalogo scaricato non e' utilizzabile e non e' stato installato: Si e' verificato un errore di accesso"},
        {"column missing",
         body(CatalogueZip(
             CatalogueBytes(scratch.File(wxS("c")), kNew, {"ALTER TABLE KM4_CREMONESI DROP COLUMN ORDINAMENTO"}))),
         "Il catalogo scaricato non e' utilizzabile"},
    };
    for (const Backend& backend : kBackends)
    {
        std::unique_ptr<IDownloader> downloader = backend.create();
        // Nothing is rebuilt between cases. Each one starts from the catalogue that the one before
        // had to leave whole and open, so damage done by one would show in the next too.
        for (const Case& c : cases)
        {
            const std::string what = std::string(backend.name) + ": " + c.what;
            server.Set(kZip, c.response);
            reporter.Clear();
            CProgresso progresso;
            EXPECT_FALSE(Install(*downloader, progresso)) << what;
            EXPECT_TRUE(reporter.Infos().empty()) << what;
            // Exactly one box: a failure must not be told again by the step that called the
            // failing one.
            ASSERT_EQ(1u, reporter.Errors().size()) << what;
            EXPECT_TRUE(reporter.Errors()[0].StartsWith(wxString::FromUTF8(c.message)))
                << what << ": " << reporter.Errors()[0];
            ExpectOldCatalogueKept(what);
        }
    }
}

TEST_F(UpdateTest, ConnectionDroppedHalfWayKeepsTheInstalledCatalogue)
{
    // A reset may read as an error or as an early end, depending on when it lands; either way
    // the download is refused with one box.
    const std::string zip = CatalogueZip(newCatalogue);
    for (bool withLength : {true, false})
    {
        CLocalHttpServer::Response r;
        r.body = zip;
        r.cutAfter = zip.size() / 2;
        r.reset = true;
        // With a size the missing half can be noticed by counting. Without one there is no total
        // to compare with, so that case is tested separately.
        r.withLength = withLength;
        server.Set(kZip, r);
        for (const Backend& backend : kBackends)
        {
            const std::string what = std::string(backend.name) + (withLength ? " with size" : " without size");
            reporter.Clear();
            CProgresso progresso;
            EXPECT_FALSE(Install(*backend.create(), progresso)) << what;
            EXPECT_EQ(1u, reporter.Errors().size()) << what;
            ExpectOldCatalogueKept(what);
        }
    }
}

// The added blob is random and so hardly shrinks in the zip. The 200000 bytes keep the download
// long enough to reach the third block, where it is cancelled.
TEST_F(UpdateTest, CancelInTheMiddleLeavesNothing)
{
    // A catalogue large enough for several blocks, with and without a size from the server.
    const std::string big =
        CatalogueBytes(scratch.File(wxS("big.km4data")), kNew,
                       {"CREATE TABLE EXTRA (B BLOB)", "INSERT INTO EXTRA VALUES (randomblob(200000))"});
    for (bool withLength : {true, false})
    {
        CLocalHttpServer::Response r;
        r.body = CatalogueZip(big);
        r.withLength = withLength;
        server.Set(kZip, r);
        for (const Backend& backend : kBackends)
        {
            const std::string what = std::string(backend.name) + (withLength ? " with size" : " without size");
            reporter.Clear();
            CProgresso progresso(3);
            // While it runs, the download is one "KM4" file in the temporary folder.
            progresso.during = [&]
            { EXPECT_TRUE(FileNamesIn(tmp.Path()).size() == 1 && FileNamesIn(tmp.Path())[0].StartsWith(wxS("KM4"))); };
            EXPECT_FALSE(Install(*backend.create(), progresso)) << what;
            // Progress is not called again once it has answered false.
            EXPECT_EQ(3, progresso.calls) << what;
            EXPECT_EQ(withLength ? r.body.size() : 0u, progresso.lastTotal) << what;
            // Cancelling is the user's own choice, so it is told as information and not as an
            // error.
            EXPECT_EQ(std::vector<wxString>{wxS("Operazione annullata")}, reporter.Infos()) << what;
            EXPECT_TRUE(reporter.Errors().empty()) << what;
            ExpectOldCatalogueKept(what);
        }
    }
}

TEST_F(UpdateTest, SuccessfulUpdateOpensTheNewCatalogueAndLeavesNothingBehind)
{
    for (bool withLength : {true, false})
    {
        for (const Backend& backend : kBackends)
        {
            const std::string what = std::string(backend.name) + (withLength ? " with size" : " without size");
            // A round before this one may have installed the new catalogue. The old one is written
            // back with the database closed, so that no open connection sees its file change, and
            // then opened again to reset serviceText.
            CloseCatalogue(db);
            WriteFileBytes(path.utf8_string(), oldBytes);
            ASSERT_TRUE(OpenCatalogue(db, path, serviceText, reporter));

            CLocalHttpServer::Response r;
            r.body = CatalogueZip(newCatalogue);
            r.withLength = withLength;
            server.Set(kZip, r);
            reporter.Clear();
            CProgresso progresso;
            EXPECT_TRUE(Install(*backend.create(), progresso)) << what;
            EXPECT_TRUE(reporter.messages.empty()) << what;
            // The last call reports the full size even when the server announced none.
            EXPECT_EQ(r.body.size(), progresso.last) << what;
            EXPECT_EQ(newCatalogue, ReadFileBytes(path.utf8_string())) << what;
            EXPECT_EQ(wxString(kNew), serviceText) << what;
            ASSERT_TRUE(db.IsOpen());
            EXPECT_EQ(wxString(kNew), ServiceRow(db));
            // Neither a backup nor a half-written file may remain beside the catalogue.
            EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(installed.Path())) << what;
            EXPECT_TRUE(FileNamesIn(tmp.Path()).empty()) << what;
        }
    }
}

TEST_F(UpdateTest, ModelOffersWhatIsNewerAndInstallsTheCatalogue)
{
    struct Case
    {
        const char* archivi;
        const char* programma;
        bool nessuno, mostraArchivi, mostraProgramma;
    };
    // The installed versions are 20101217 and 1.25. An older catalogue on the server, 20091231, is
    // not offered, and 1.100 is not newer than 1.25 as text. The "none" flag is expected only when
    // both offers are false.
    const Case cases[] = {
        {"20101217 c.zip", "1.25 p.exe", true, false, false},
        {"20261201 c.zip", "1.100 p.exe", false, true, false},
        {"20091231 c.zip", "1.3 p.exe", false, false, true},
        {"20261201 c.zip", "1.3 p.exe", false, true, true},
    };
    for (const Case& c : cases)
    {
        server.Set("km4_versione_archivi.txt", c.archivi);
        server.Set("km4_versione_programma.txt", c.programma);
        CAggiornamentiModel model(
            AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText, wxS("1.25"), reporter});
        model.ControllaVersioni();
        SCOPED_TRACE(c.archivi + std::string(" ") + c.programma);
        EXPECT_TRUE(model.m_controllato);
        EXPECT_EQ(c.nessuno, model.mostraNessunAggiornamento);
        EXPECT_EQ(c.mostraArchivi, model.mostraArchivi);
        EXPECT_EQ(c.mostraProgramma, model.mostraProgramma);
        EXPECT_FALSE(model.chiudi);
    }

    server.Set("km4_versione_archivi.txt", "20261201 " + kZip);
    server.Set(kZip, CatalogueZip(newCatalogue));
    CAggiornamentiModel model(
        AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText, wxS("1.25"), reporter});
    // The check comes first because it learns the name of the zip that ScaricaArchivi then
    // fetches.
    model.ControllaVersioni();
    // Leaves only the boxes of the download itself to be compared below.
    reporter.Clear();
    CProgresso progresso;
    model.ScaricaArchivi(progresso);
    EXPECT_EQ(std::vector<wxString>{wxS("Aggiornamento archivi terminato")}, reporter.Infos());
    EXPECT_TRUE(model.chiudi);
    EXPECT_EQ(wxString(kNew), serviceText);
    EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(installed.Path()));
    EXPECT_TRUE(FileNamesIn(tmp.Path()).empty());
}

// The program is not downloaded here: the model passes an address to the function it is given,
// which stands in for the browser. A version file with a path in the name, or with no name, must
// give an error and no address. The dialog closes in all three cases.
TEST_F(UpdateTest, ProgramDownloadOpensOnlyAnHttpAddress)
{
    struct Case
    {
        wxString url;
        const char* programma;
        bool started;
    };
    const wxString local = wxString::FromUTF8(server.Url());
    const Case cases[] = {
        {local, "1.3 setup-1.3.exe", true},
        {local, "1.3 ../../setup.exe", false},
        {local, "1.3", false},
    };
    for (const Case& c : cases)
    {
        server.Set("km4_versione_archivi.txt", "20101217 c.zip");
        server.Set("km4_versione_programma.txt", c.programma);
        CAggiornamentiModel model(AggiornamentiContext{c.url, db, path, serviceText, wxS("1.25"), reporter});
        model.ControllaVersioni();
        wxString opened;
        reporter.Clear();
        model.ScaricaProgramma(
            [&](const wxString& url)
            {
                opened = url;
                // Returning true reports that the browser started, which the model keeps in
                // m_browserAvviato.
                return true;
            });
        EXPECT_EQ(c.started, model.m_browserAvviato) << c.programma;
        // The address is the server's with the name appended directly, so the server's address has
        // to end in a slash.
        EXPECT_EQ(c.started ? local + wxS("setup-1.3.exe") : wxString(), opened);
        EXPECT_EQ(c.started ? 0u : 1u, reporter.Errors().size());
        EXPECT_TRUE(model.chiudi);
    }
}

// Two other schemes and an address with no scheme at all. Each gives one information box and
// closes the dialog, since nothing could be offered.
TEST_F(UpdateTest, AnAddressThatIsNotHttpFetchesNothing)
{
    for (const char* url : {"file:///etc/", "ftp://127.0.0.1/version/", "version/"})
    {
        CAggiornamentiModel model(
            AggiornamentiContext{wxString::FromUTF8(url), db, path, serviceText, wxS("1.25"), reporter});
        reporter.Clear();
        model.ControllaVersioni();
        EXPECT_EQ(1u, reporter.Infos().size()) << url;
        EXPECT_TRUE(model.chiudi);
    }
}

TEST_F(UpdateTest, TheReplacedCatalogueKeepsItsModeAndANewOneGetsTheUmask)
{
    // Whoever could read the catalogue before the update reads it after: a system copy stays
    // readable by every user of the machine.
    CUmask mask(077);
    for (int mode : {0644, 0640, 0444, 0600})
    {
        SCOPED_TRACE(mode);
        CloseCatalogue(db);
        WriteFileBytes(path.utf8_string(), oldBytes);
        // The mode is set after writing, since the umask applies to files being created but not to
        // chmod.
        chmod(path.fn_str(), static_cast<mode_t>(mode));
        ASSERT_TRUE(OpenCatalogue(db, path, serviceText, reporter));
        server.Set(kZip, CatalogueZip(newCatalogue));
        reporter.Clear();
        CProgresso progresso;
        ASSERT_TRUE(Install(*CreaDownloaderCurl(), progresso)) << ::testing::PrintToString(reporter.Errors());
        EXPECT_EQ(mode, ModeOf(path));
        EXPECT_EQ(newCatalogue, ReadFileBytes(path.utf8_string()));
    }

    // Where there was no catalogue, the new file is made as any new file of the user.
    for (mode_t newMask : {mode_t(022), mode_t(077), mode_t(002)})
    {
        SCOPED_TRACE(newMask);
        // Covers the outer mask for one round; its destructor brings back 077.
        CUmask other(newMask);
        // The mask is part of the name, so each round installs to a path where no file exists yet.
        const wxString fresh = scratch.File(wxString::Format(wxS("fresh-%o.km4data"), unsigned(newMask)));
        server.Set(kZip, CatalogueZip(newCatalogue));
        const wxString zip = ScaricaFile(*CreaDownloaderCurl(), wxString::FromUTF8(server.Url()),
                                         wxString::FromUTF8(kZip), *std::make_unique<CProgresso>(), reporter);
        ASSERT_FALSE(zip.empty());
        CatalogoInstallato catalogo{db, fresh, serviceText};
        EXPECT_TRUE(InstallaCatalogo(zip, catalogo, reporter)) << ::testing::PrintToString(reporter.Errors());
        wxRemoveFile(zip);
        // A new file starts from 0666 less the mask: 022 gives 0644, 077 gives 0600 and 002 gives
        // 0664.
        EXPECT_EQ(int(0666 & ~newMask), ModeOf(fresh));
        // The database was open on another catalogue, and must now be open on the file just
        // installed.
        EXPECT_EQ(fresh, CatalogueFileOf(db));
    }
}

// Three updates in turn: one with no user path, which fails; one with it, which leaves the program
// folder alone and fills the user's; and one with a bad catalogue, which must leave the user's
// copy as it was. They share db and serviceText, so each starts where the one before ended.
TEST_F(UpdateTest, AUserWhoCannotChangeTheProgramFolderGetsACopyOfTheirOwn)
{
    CUmask mask(022);
    CTempDir data;
    // Must be set before UserCataloguePath is called, as the path is taken from it. The copy then
    // lands in the test's folder and not in the home of whoever runs the tests.
    CEnvVar dataHome("XDG_DATA_HOME", data.Path());
    const wxString copia = UserCataloguePath();
    ASSERT_TRUE(copia.StartsWith(data.Path())) << copia;

    // The program folder as an installed package leaves it: readable, not the user's to change.
    GiveToUnprivileged(tmp.Path());
    // The user needs to write in two places, the temporary folder for the download and the data
    // folder for the copy.
    GiveToUnprivileged(data.Path());
    chmod(path.fn_str(), 0644);
    chmod(installed.Path().fn_str(), 0755);
    MakeReadOnlyFor(installed.Path());
    server.Set("km4_versione_archivi.txt", "20261201 " + kZip);
    server.Set("km4_versione_programma.txt", "1.25 p.exe");
    server.Set(kZip, CatalogueZip(newCatalogue));
    // A view bears the name of a required table. Reading from it would work, so the refusal shows
    // that the catalogue check tells the two apart. It is built now because the scratch folder is
    // not handed to the unprivileged user.
    const std::string withView = CatalogueZip(
        CatalogueBytes(scratch.File(wxS("v")), "20271201",
                       {"DROP TABLE KM4_KIT_BASE", "CREATE VIEW KM4_KIT_BASE AS SELECT * FROM KM4_BRACCI"}));
    {
        // Lasts until the end of the block, so the fixture cleans up with the rights it started
        // with.
        CUnprivilegedFiles user;
        if (!user.Active())
            GTEST_SKIP() << "cannot act as an unprivileged user here";

        // Nowhere else to go: refused, and nothing changed.
        {
            reporter.Clear();
            CProgresso progresso;
            // Install passes no user path, so the read-only folder is the only place to write and
            // the replacement has to fail.
            EXPECT_FALSE(Install(*CreaDownloaderCurl(), progresso));
            ASSERT_EQ(1u, reporter.Errors().size());
            EXPECT_TRUE(reporter.Errors()[0].StartsWith(wxS("Impossibile sostituire il catalogo: ") + path))
                << reporter.Errors()[0];
            ExpectOldCatalogueKept("without a user copy");
        }

        // The update as the program's dialog runs it: into the user's data folder, with the
        // same checks.
        CAggiornamentiModel model(AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText,
                                                       wxS("1.25"), reporter, copia});
        model.ControllaVersioni();
        ASSERT_TRUE(model.mostraArchivi);
        reporter.Clear();
        CProgresso progresso;
        model.ScaricaArchivi(progresso);
        EXPECT_EQ(std::vector<wxString>{wxS("Aggiornamento archivi terminato")}, reporter.Infos());
        EXPECT_TRUE(reporter.Errors().empty()) << ::testing::PrintToString(reporter.Errors());
        EXPECT_EQ(oldBytes, ReadFileBytes(path.utf8_string()));
        EXPECT_EQ(newCatalogue, ReadFileBytes(copia.utf8_string()));
        // The copy is a new file made under the mask 022, hence 0644.
        EXPECT_EQ(0644, ModeOf(copia));
        // The database has moved to the copy although path still names the file in the program
        // folder.
        EXPECT_EQ(copia, CatalogueFileOf(db));
        EXPECT_EQ(wxString(kNew), serviceText);
        EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(installed.Path()));
        EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(UserCatalogueFolder()));
        EXPECT_TRUE(FileNamesIn(tmp.Path()).empty());

        // The next start takes the newer user copy.
        EXPECT_EQ(copia, ScegliCatalogo(installed.Path()).path);

        // A broken download never reaches the user copy either.
        server.Set("km4_versione_archivi.txt", "20271201 " + kZip);
        server.Set(kZip, withView);
        CAggiornamentiModel again(AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText,
                                                       wxS("1.25"), reporter, copia});
        again.ControllaVersioni();
        reporter.Clear();
        // serviceText is 20261201 by now, so 20271201 counts as newer and the download really
        // takes place.
        again.ScaricaArchivi(progresso);
        ASSERT_EQ(1u, reporter.Errors().size());
        EXPECT_TRUE(reporter.Errors()[0].Contains(wxS("KM4_KIT_BASE"))) << reporter.Errors()[0];
        EXPECT_EQ(newCatalogue, ReadFileBytes(copia.utf8_string()));
        // The refused catalogue must not leave the database closed or back on the program's file.
        EXPECT_EQ(copia, CatalogueFileOf(db));
        EXPECT_EQ(std::vector<wxString>{wxS("Kolmexa4.km4data")}, FileNamesIn(UserCatalogueFolder()));
    }
}

// The "installed" case has to stay last, as it changes serviceText and the catalogue for good
// while the cases before it expect 20101217. Being in error does not decide whether the dialog
// closes: without an answer there is nothing left to do and it closes, after a failed download it
// stays open.
TEST_F(UpdateTest, ModelLabelsFollowEveryState)
{
    server.Set("km4_versione_archivi.txt", "20261201 " + kZip);
    server.Set("km4_versione_programma.txt", "1.3 p.exe");
    struct Case
    {
        const char* what;
        // Brings a new model to the state under test; the checks after it are the same for all
        // cases.
        std::function<void(CAggiornamentiModel&)> steps;
        StatoAggiornamenti stato;
        const char* ricerca;
        const char* scaricamento; // nullptr: the progress is not shown
        const char* archivi;
        bool chiudi;
    };
    const char* const searching = "Ricerca aggiornamenti in corso, si prega di attendere...";
    const char* const searched = "Ricerca aggiornamenti completata.";
    const char* const both = "Catalogo: versione installata 20101217, disponibile 20261201";
    const Case cases[] = {
        {"before the check", [](CAggiornamentiModel&) {}, StatoAggiornamenti::Ricerca, searching, nullptr,
         "Catalogo: versione installata 20101217", false},
        {"answered", [](CAggiornamentiModel& m) { m.ControllaVersioni(); }, StatoAggiornamenti::Risposta, searched,
         nullptr, both, false},
        {"no answer", [](CAggiornamentiModel& m) { m.Risposta(false, VersioniRemote()); }, StatoAggiornamenti::Errore,
         searched, nullptr, "Catalogo: versione installata 20101217", true},
        {"downloading",
         [](CAggiornamentiModel& m)
         {
             m.ControllaVersioni();
             m.IniziaScaricamento();
         },
         StatoAggiornamenti::Scaricamento, searched, "Scaricamento in corso, si prega di attendere...", both, false},
        {"cancelled",
         [](CAggiornamentiModel& m)
         {
             m.ControllaVersioni();
             CProgresso progresso;
             // The progress itself keeps returning true. The download stops because the model
             // looks at its own annulla flag, the one a request to close sets.
             progresso.during = [&m] { m.annulla = true; };
             m.ScaricaArchivi(progresso);
         },
         StatoAggiornamenti::Annullato, searched, "Scaricamento annullato.", both, false},
        {"failed",
         [this](CAggiornamentiModel& m)
         {
             server.Set(kZip, "not a zip");
             m.ControllaVersioni();
             CProgresso progresso;
             m.ScaricaArchivi(progresso);
         },
         StatoAggiornamenti::Errore, searched, "Aggiornamento archivi non riuscito.", both, false},
        {"installed",
         [this](CAggiornamentiModel& m)
         {
             server.Set(kZip, CatalogueZip(newCatalogue));
             m.ControllaVersioni();
             CProgresso progresso;
             m.ScaricaArchivi(progresso);
         },
         StatoAggiornamenti::Completato, searched, "Aggiornamento archivi terminato",
         "Catalogo: versione installata 20261201, disponibile 20261201", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Puts the good zip back before each case, so that a case serving something else does not
        // affect the next.
        server.Set(kZip, CatalogueZip(newCatalogue));
        CAggiornamentiModel model(
            AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText, wxS("1.25"), reporter});
        c.steps(model);
        EXPECT_EQ(c.stato, model.stato);
        EXPECT_EQ(wxString::FromUTF8(c.ricerca), model.EtichettaRicerca());
        // The label is compared only when it is shown, so nothing is asked of its text before a
        // download starts.
        EXPECT_EQ(c.scaricamento != nullptr, model.mostraScaricamento);
        if (c.scaricamento)
        {
            EXPECT_EQ(wxString::FromUTF8(c.scaricamento), model.EtichettaScaricamento());
        }
        EXPECT_EQ(wxString::FromUTF8(c.archivi), model.EtichettaVersioneArchivi());
        EXPECT_EQ(c.chiudi, model.chiudi);
        EXPECT_EQ(c.stato == StatoAggiornamenti::Completato, model.CatalogoAggiornato());
    }
}

// True from ChiudiRichiesto means that the dialog may close now. During a download it answers
// false and sets both annulla and chiudi, so the download can end and remove its file before the
// window goes.
TEST_F(UpdateTest, ModelClosesAtOnceExceptDuringADownload)
{
    CAggiornamentiModel model(
        AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path, serviceText, wxS("1.25"), reporter});
    EXPECT_TRUE(model.ChiudiRichiesto());
    EXPECT_FALSE(model.annulla);
    EXPECT_TRUE(model.chiudi);
    // Cleared so that the check at the end sees the flag set by the second request and not by the
    // first.
    model.chiudi = false;
    model.IniziaScaricamento();
    // The download is asked to stop, and the dialog to close once it has.
    EXPECT_FALSE(model.ChiudiRichiesto());
    EXPECT_TRUE(model.annulla);
    EXPECT_TRUE(model.chiudi);
}
