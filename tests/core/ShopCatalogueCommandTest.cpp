// km4 on a machine shared by a shop: a user who may not change the program folder updates a
// copy of their own, the start takes the newer catalogue and says why, and a maker publishes
// a catalogue that the update then installs.

#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "support/UpdateFixture.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <string>

namespace
{

// The mask 07777 drops the file type bits and keeps the permission bits, so a result compares
// directly with an octal literal such as 0644. A failed stat gives -1, which equals no mode, so a
// missing file fails the comparison.
int ModeOf(const wxString& path)
{
    struct stat st;
    return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::string Quoted(const wxString& s)
{
    return ShellQuote(s.utf8_string());
}

// A copy of the program folder: km4, its catalogue module and the catalogue, as an installed
// package has them.
class CProgramFolder
{
public:
    explicit CProgramFolder(const char* version)
    {
        // KM4_PROGRAM_DIR has to be a string literal, because it is joined to the file name at
        // compile time.
        wxCopyFile(wxS(KM4_PROGRAM_DIR "/km4"), dir.File(wxS("km4")));
        chmod(dir.File(wxS("km4")).fn_str(), 0755);
        wxCopyFile(wxS(KM4_PROGRAM_DIR "/km4catalogue.so"), dir.File(wxS("km4catalogue.so")));
        // The catalogue has to be built before its mode can be set. The 0644 given next lets the
        // unprivileged user read it, and is the mode expected again after the administrator's
        // update.
        BuildCatalogueOfVersion(Catalogue(), version);
        chmod(Catalogue().fn_str(), 0644);
    }
    wxString Catalogue() const { return dir.File(wxS("Kolmexa4.km4data")); }

    CTempDir dir;
};

} // namespace

TEST(ShopCatalogue, AUserWhoCannotWriteTheProgramFolderUpdatesACopyOfTheirOwn)
{
    CLocalHttpServer server;
    CTempDir scratch;
    CProgramFolder program("20101217");
    // Read before any command runs, so that the comparison after the user's update shows the
    // program folder's catalogue was left alone.
    const std::string programBytes = ReadFileBytes(program.Catalogue());
    // This has to follow the constructor, which is still copying and building files in the folder.
    MakeReadOnlyFor(program.dir.Path());
    CTempDir home;
    // The user's run creates its data folder under this home, so the home has to belong to that
    // user.
    GiveToUnprivileged(home.Path());
    const wxString copia = home.File(wxS(".local/share/kolmexa4/Kolmexa4.km4data"));

    const std::string fresh = CatalogueBytes(scratch.File(wxS("n")), "20261201");
    // The line holds the version, a space and the archive's name. That name is the path the
    // archive is served under two lines below.
    server.Set("km4_versione_archivi.txt", "20261201 catalogo.zip");
    server.Set("km4_versione_programma.txt", "1.25 setup.exe");
    server.Set("catalogo.zip", CatalogueZip(fresh));

    Km4Place user;
    user.home = home.Path().utf8_string();
    user.program = program.dir.File(wxS("km4")).utf8_string();
    // These assignments go in front of the command. An empty XDG_DATA_HOME counts as unset, so the
    // data folder falls back to .local/share under the home, where copia points. TMPDIR moves
    // temporary files to a folder this user can write.
    user.prefix = "XDG_DATA_HOME= TMPDIR=" + Quoted(home.Path()) + " " + UnprivilegedPrefix();

    // Child processes inherit the umask. With 022 a file created with 0666 comes out as 0644, the
    // mode expected of the user copy.
    const mode_t oldMask = umask(022);
    Km4Run run = RunKm4("update-catalogue --url " + server.Url(), user);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue updated to 20261201\nInstalled as the user copy " + copia.utf8_string() +
                  ": the program folder's catalogue cannot be replaced by this user\n",
              run.out);
    EXPECT_EQ(programBytes, ReadFileBytes(program.Catalogue()));
    EXPECT_EQ(fresh, ReadFileBytes(copia));
    EXPECT_EQ(0644, ModeOf(copia));
    wxArrayString left;
    // Without wxDIR_DIRS the listing stays in the top folder, and wxDIR_HIDDEN makes it count
    // names that begin with a dot, so a leftover hidden temporary file would show up too.
    wxDir::GetAllFiles(program.dir.Path(), &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(3u, left.size()); // km4, its catalogue module and the catalogue, nothing beside them

    // From now on the user's commands read the copy, and say why.
    run = RunKm4("catalogue-info", user);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("Catalogue: " + copia.utf8_string() + "\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("Chosen because: the user copy " + copia.utf8_string() +
                                              " (version 20261201) is newer than the program folder's "
                                              "(version 20101217)"))
        << run.out;
    EXPECT_NE(std::string::npos, run.out.find("Structure version: 20261201\n")) << run.out;
    // The same server still offers 20261201. The answer is "up to date" because the comparison is
    // with the user copy; against the program folder's 20101217 it would install again.
    run = RunKm4("update-catalogue --url " + server.Url(), user);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue 20261201 is up to date (available 20261201)\n", run.out);

    // The administrator updates the whole machine later: the old user copy does not hide it,
    // and the system copy stays readable by all.
    chmod(program.dir.Path().fn_str(), 0755);
    // Newer than the user copy's 20261201, so that the choice between the two catalogues turns
    // round.
    const std::string later = CatalogueBytes(scratch.File(wxS("l")), "20271201");
    server.Set("km4_versione_archivi.txt", "20271201 catalogo.zip");
    server.Set("catalogo.zip", CatalogueZip(later));
    // No unprivileged prefix here: this run keeps the test's own rights. Its home is the scratch
    // folder, so the user's copy is not found there.
    Km4Place admin;
    admin.home = scratch.Path().utf8_string();
    admin.program = user.program;
    admin.prefix = "XDG_DATA_HOME= ";
    // Whatever the administrator's umask, the replaced file keeps its mode.
    umask(077);
    run = RunKm4("update-catalogue --url " + server.Url(), admin);
    umask(oldMask);
    ASSERT_EQ(0, run.status) << run.err;
    // The second line of the user's update is absent, since this time the program folder's own
    // catalogue was replaced.
    EXPECT_EQ("Catalogue updated to 20271201\n", run.out);
    EXPECT_EQ(later, ReadFileBytes(program.Catalogue()));
    // Under the 077 mask a file created with 0666 would come out as 0600, and the shop's users
    // could not read it. The 0644 therefore has to be carried over from the old file.
    EXPECT_EQ(0644, ModeOf(program.Catalogue()));

    MakeReadOnlyFor(program.dir.Path());
    run = RunKm4("catalogue-info", user);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("Catalogue: " + program.Catalogue().utf8_string() + "\n")) << run.out;
    // The user copy is still in place but loses, 20261201 against 20271201. "Not older" also
    // covers equal versions, where the program folder's catalogue is taken.
    EXPECT_NE(std::string::npos, run.out.find("Chosen because: the program folder's (version 20271201) is not "
                                              "older than the user copy " +
                                              copia.utf8_string() + " (version 20261201)"))
        << run.out;
}

TEST(ShopCatalogue, APublishedCatalogueIsWhatTheUpdateInstalls)
{
    CTempDir scratch;
    CTempDir served;
    CTempDir installed;
    const wxString catalogue = scratch.File(wxS("Kolmexa4.km4data"));
    const std::string published = CatalogueBytes(scratch.File(wxS("p")), "20261201");
    WriteFileBytes(catalogue.utf8_string(), published);

    // The three folders stand for the maker's disk, the web folder and the customer's machine.
    // What this command writes is the input of the update below, so the two have to agree on file
    // names and format.
    Km4Run run = RunKm4("publish-catalogue " + Quoted(catalogue) + " -o " + Quoted(served.Path()));
    ASSERT_EQ(0, run.status) << run.err;
    const wxString zip = served.File(wxS("catalogo-20261201.zip"));
    EXPECT_EQ("20261201 catalogo-20261201.zip\n", ReadFileBytes(served.File(wxS("km4_versione_archivi.txt"))));
    ASSERT_TRUE(wxFileName::FileExists(zip));

    // Any static server: here the tests' own, serving the folder's files as they are.
    CLocalHttpServer server;
    // Served from the file just written rather than from a literal, so the update reads exactly
    // what publishing produced.
    server.Set("km4_versione_archivi.txt", ReadFileBytes(served.File(wxS("km4_versione_archivi.txt"))));
    server.Set("km4_versione_programma.txt", "1.25 setup.exe");
    CLocalHttpServer::Response archive;
    // The response names a file on disk, while the other entries pass their text directly.
    archive.file = zip.utf8_string();
    server.Set("catalogo-20261201.zip", archive);

    const wxString target = installed.File(wxS("Kolmexa4.km4data"));
    // An older version, 20101217, so that the published 20261201 counts as newer.
    BuildCatalogue(target, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
    // 0640 differs from the 0644 that a umask of 022 would give a new file, so finding it again
    // after the update shows that the mode was kept.
    chmod(target.fn_str(), 0640);
    const std::string where = " --url " + server.Url() + " --catalogue " + Quoted(target);
    // The check has to come before the update: afterwards the target would hold 20261201 and
    // nothing newer would be on offer.
    run = RunKm4("update-check" + where);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("available 20261201 (newer: catalogo-20261201.zip)")) << run.out;
    run = RunKm4("update-catalogue" + where);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ(published, ReadFileBytes(target));
    EXPECT_EQ(0640, ModeOf(target));
}

TEST(ShopCatalogue, ACatalogueTheProgramWouldRefuseIsNeitherPublishedNorRead)
{
    CTempDir scratch;
    const wxString catalogue = scratch.File(wxS("Kolmexa4.km4data"));
    // The table is replaced by a view of the same name whose recursion has no end: ID runs 1, 2, 3
    // and on. Code that read all its rows would not return, so the refusal has to come from the
    // kind of object, before its rows are read.
    BuildCatalogue(catalogue, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')", "DROP TABLE KM4_KIT_BASE",
                               "CREATE VIEW KM4_KIT_BASE AS WITH RECURSIVE r(ID) AS (SELECT 1 UNION ALL SELECT ID + 1 "
                               "FROM r) SELECT ID, 'T' AS SORMONTO, 'T' AS COMPLANARE, 'T' AS MAN_LOGICA, 'T' AS "
                               "MAN_TRADIZIONALE, 'T' AS FULCRO_ORIZZONTALE, 'T' AS FULCRO_VERTICALE, 0 AS L_MIN, "
                               "9999 AS L_MAX, 0 AS H_MIN, 9999 AS H_MAX FROM r"});
    const std::string reason = "Si e' verificato un errore di accesso ai dati: KM4_KIT_BASE non e' una tabella";
    // The folder is not created here, so its absence after the refusal shows that publishing
    // checks the catalogue before it makes any output.
    const wxString out = scratch.File(wxS("served"));

    Km4Run run = RunKm4("publish-catalogue " + Quoted(catalogue) + " -o " + Quoted(out));
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find("Il catalogo non puo' essere pubblicato: " + reason)) << run.err;
    EXPECT_FALSE(wxFileName::DirExists(out));

    // No server is set up for the update check. It has to fail with the catalogue's reason, not
    // with a connection error.
    for (const std::string& command :
         {"catalogue-info " + Quoted(catalogue),
          "update-check --url http://127.0.0.1:9/version/ --catalogue " + Quoted(catalogue)})
    {
        run = RunKm4(command);
        EXPECT_EQ(1, run.status) << command;
        EXPECT_NE(std::string::npos, run.err.find(reason)) << command << ": " << run.err;
    }

    // In order: no arguments, no output folder, no catalogue, two catalogues. Wrong usage exits
    // with 2, which keeps it apart from the 1 of a refused catalogue.
    for (const char* wrong : {"publish-catalogue", "publish-catalogue x.km4data", "publish-catalogue -o dir",
                              "publish-catalogue a b -o dir"})
        EXPECT_EQ(2, RunKm4(std::string(wrong)).status) << wrong;
}
