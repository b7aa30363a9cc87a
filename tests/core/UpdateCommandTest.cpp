// km4 update-check and update-catalogue against a server on 127.0.0.1.

#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/UpdateFixture.h"

#include <gtest/gtest.h>

namespace
{

Km4Run Km4(const CTempDir& dir, const std::string& args)
{
    const std::string folder = dir.Path().utf8_string();
    return RunKm4(args, Km4Place{folder, folder});
}

} // namespace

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

    server.Set("km4_versione_programma.txt", CLocalHttpServer::NotFound());
    run = Km4(dir, args);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos,
              run.err.find("Impossibile ottenere le informazioni sull'ultima versione del programma"));

    EXPECT_EQ(2, Km4(dir, "update-check --url ''").status);
}

TEST(UpdateCommand, CatalogueIsReplacedOnlyByAGoodNewerOne)
{
    CLocalHttpServer server;
    CTempDir dir;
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
    EXPECT_FALSE(wxFileName::FileExists(catalogue + wxS(".bak")));

    // Now nothing is newer: no download at all.
    const int downloads = server.Requests("catalogo.zip");
    run = Km4(dir, args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("Catalogue 20261201 is up to date (available 20261201)\n", run.out);
    EXPECT_EQ(downloads, server.Requests("catalogo.zip"));
}
