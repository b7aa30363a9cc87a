#include "core/ReportFixture.h"

#include "reports/CsvExport.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"
#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

using namespace report_test;

namespace {

// Runs km4 export with the settings store of an empty home folder.
Km4Run Export(const CTempDir& dir, const std::string& args)
{
    return RunKm4("export " + args, {dir.Path().utf8_string(), dir.Path().utf8_string()});
}

CCommessa Ordine()
{
    CCommessa c = Commessa({Serramento(wxS("Cucina"), 2, {Riga(wxS("4700.L"), wxS("Cerniera, \"A\""), 5, wxS("ARG"), 3)}),
                            Serramento(wxS("Sala"), 1, {Riga(wxS("4700.L"), wxS("Altra"), 9, wxS("ARG"), 1)})});
    c.Cliente = wxS("Rossi & <Figli>");
    c.Estrusore = 2;
    c.Profilo = 202;
    return c;
}

void SaveOrder(const CCommessa& order, const wxString& path)
{
    CCommessa copy = order;
    CRecordingReporter reporter;
    ASSERT_TRUE(copy.Save(path, reporter));
}

} // namespace

TEST(ExportCommand, WritesEachReportAsTheCoreBuildsIt)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    TotaliArticoli totali;
    RaggruppaArticoli(Ordine(), totali);

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format csv -o out.csv").status);
    EXPECT_EQ("Codice,Pz,Descrizione,Conf\n\"4700.L ARG\",7,\"Cerniera, \"\"A\"\"\",5\n", ReadFileBytes(dir.File(wxS("out.csv")).utf8_string()));

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format html -o out.html --company 'Ditta & C.'").status);
    IntestazioneStampa intestazione;
    intestazione.cliente = wxS("Rossi & <Figli>");
    intestazione.ragioneSociale = wxS("Ditta & C.");
    EXPECT_EQ(Utf8Text(HtmlOrdine(intestazione, totali)), ReadFileBytes(dir.File(wxS("out.html")).utf8_string()));

    // The workshop report names extruder and profile as the main window's choices do.
    EXPECT_EQ(0, Export(dir, "job.km4 --report workshop --format html -o work.html --catalogue '" KM4_DEMO_CATALOGUE "'").status);
    intestazione.estrusore = wxS("Ardeca Profili");
    intestazione.profilo = wxS("AR 70 Sormonto");
    EXPECT_EQ(Utf8Text(HtmlOfficina(intestazione, Ordine())), ReadFileBytes(dir.File(wxS("work.html")).utf8_string()));

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format pdf -o out.pdf").status);
    EXPECT_EQ(0, std::system(("qpdf --check '" + dir.File(wxS("out.pdf")).utf8_string() + "' >/dev/null").c_str()));
}

TEST(ExportCommand, BadArgumentsAreUsageErrors)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    const char* const cases[] = {
        "",
        "job.km4",
        "job.km4 --report order --format csv",
        "job.km4 --report order --format csv -o ''",
        "job.km4 --report order --format '' -o out.csv",
        "job.km4 --report '' --format csv -o out.csv",
        "job.km4 --report order --format csv -o out.csv --company ''",
        "job.km4 --report order --format csv -o out.csv --catalogue ''",
        "job.km4 --report order --format csv -o out.csv --language ''",
        "job.km4 --report order --format csv -o out.csv --language xx",
        "job.km4 --report workshop --format csv -o out.csv",
        "job.km4 --report workshop --format pdf -o out.pdf",
        "job.km4 --report order --format txt -o out.txt",
        "job.km4 other.km4 --report order --format csv -o out.csv",
        "job.km4 --report order --format csv -o out.csv --extra",
    };
    for (const char* args : cases)
    {
        const Km4Run run = Export(dir, args);
        EXPECT_EQ(2, run.status) << args;
        EXPECT_NE(std::string::npos, run.err.find("usage: km4 export")) << args;
    }
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("out.csv"))));
}

TEST(ExportCommand, FailuresLeaveTheOldFileInPlace)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    WriteFileBytes(dir.File(wxS("out.csv")).utf8_string(), "old");
    wxFileName::Mkdir(dir.File(wxS("folder.csv")));

    struct Case
    {
        const char* args;
        const char* message;
    };
    for (const Case& c : {Case{"missing.km4 --report order --format csv -o out.csv", "inesistente"},
                          Case{"job.km4 --report workshop --format html -o out.csv --catalogue none.km4data", "none.km4data"},
                          Case{"job.km4 --report order --format csv -o folder.csv", "Impossibile creare il file"},
                          Case{"job.km4 --report order --format csv -o no/out.csv", "Impossibile creare il file"}})
    {
        const Km4Run run = Export(dir, c.args);
        EXPECT_EQ(1, run.status) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
        EXPECT_EQ("old", ReadFileBytes(dir.File(wxS("out.csv")).utf8_string())) << c.args;
    }
}
