/*
 * Runs the km4 export command in a temporary folder and judges it by its exit status, its error
 * text and the files it leaves. The tests first save a small order there as job.km4, then pass the
 * rest of the command line as one string. Status 0 means the report was written, 1 that the work
 * failed, and 2 that the request itself was refused. Good exports are compared with literal text,
 * with the report functions called directly, or through PDF tools; failed ones must leave the
 * earlier files as they were.
 */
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

#include <wx/dir.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace report_test;

namespace {

// Runs km4 export with the settings store of an empty home folder.
Km4Run Export(const CTempDir& dir, const std::string& args)
{
    // Relative names in args, such as out.csv, are resolved in dir, where the tests read the
    // results back. args may hold shell quotes, as in --company ''.
    return RunKm4("export " + args, {dir.Path().utf8_string(), dir.Path().utf8_string()});
}

// Both windows use article 4700.L ARG, so grouping has to add up 2 x 3 + 1 x 1 = 7 pieces, with
// the description and pack of the first row. The comma, the quotes and the & < > signs are there
// to exercise CSV and HTML escaping.
CCommessa Ordine()
{
    CCommessa c = Commessa({Serramento(wxS("Cucina"), 2, {Riga(wxS("4700.L"), wxS("Cerniera, \"A\""), 5, wxS("ARG"), 3)}),
                            Serramento(wxS("Sala"), 1, {Riga(wxS("4700.L"), wxS("Altra"), 9, wxS("ARG"), 1)})});
    c.Cliente = wxS("Rossi & <Figli>");
    // Numbers of an extruder and a profile in the demo catalogue; the workshop report has to print
    // their names instead.
    c.Estrusore = 2;
    c.Profilo = 202;
    return c;
}

// ASSERT_TRUE returns from this helper only, so after a failed save the calling test still goes
// on, without a usable job file.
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
    // The expected HTML is built in the test from the same order, so the comparison covers what
    // the command passes to the report and not the layout itself.
    RaggruppaArticoli(Ordine(), totali);

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format csv -o out.csv").status);
    // One data row, since the two windows' rows were merged. The description is quoted for its
    // comma, and the quotes inside it are doubled.
    EXPECT_EQ("Codice,Pz,Descrizione,Conf\n\"4700.L ARG\",7,\"Cerniera, \"\"A\"\"\",5\n", ReadFileBytes(dir.File(wxS("out.csv")).utf8_string()));

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format html -o out.html --company 'Ditta & C.'").status);
    IntestazioneStampa intestazione;
    intestazione.cliente = wxS("Rossi & <Figli>");
    intestazione.ragioneSociale = wxS("Ditta & C.");
    EXPECT_EQ(Utf8Text(HtmlOrdine(intestazione, totali)), ReadFileBytes(dir.File(wxS("out.html")).utf8_string()));

    // The workshop report names extruder and profile as the main window's choices do.
    EXPECT_EQ(0, Export(dir, "job.km4 --report workshop --format html -o work.html --catalogue '" KM4_DEMO_CATALOGUE "'").status);
    // The header set up above is reused, with the customer and company still in it; only the two
    // names are added.
    intestazione.estrusore = wxS("Ardeca Profili");
    intestazione.profilo = wxS("AR 70 Sormonto");
    EXPECT_EQ(Utf8Text(HtmlOfficina(intestazione, Ordine())), ReadFileBytes(dir.File(wxS("work.html")).utf8_string()));

    EXPECT_EQ(0, Export(dir, "job.km4 --report order --format pdf -o out.pdf").status);
    // system returns 0 only if the shell ran and qpdf exited with 0, which it does for a file with
    // neither errors nor warnings.
    EXPECT_EQ(0, std::system(("qpdf --check '" + dir.File(wxS("out.pdf")).utf8_string() + "' >/dev/null").c_str()));

    // The workshop report as a PDF: one page per window, each labelled with the job file.
    EXPECT_EQ(
        0,
        Export(dir, "job.km4 --report workshop --format pdf -o work.pdf --catalogue '" KM4_DEMO_CATALOGUE "'").status);
    const std::string pdf = dir.File(wxS("work.pdf")).utf8_string();
    const std::string text = dir.File(wxS("work.txt")).utf8_string();
    EXPECT_EQ(0, std::system(("qpdf --check '" + pdf + "' >/dev/null").c_str()));
    // An assertion, because the checks below read the text file that pdftotext creates.
    ASSERT_EQ(0, std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()));
    const std::string pages = ReadFileBytes(text);
    // The order has two windows, hence two pages. The labels are looked for in the whole text, so
    // this does not show which page holds them.
    for (const char* label : {"job.km4", "Pagina 1 di 2", "Pagina 2 di 2", "Ardeca Profili"})
        EXPECT_NE(std::string::npos, pages.find(label)) << label;
}

TEST(ExportCommand, ReportTextsFollowTheLanguage)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    // The texts are compared as UTF-8 bytes. The apostrophe in the French title therefore has to
    // reach the HTML as it is, not as an entity.
    const struct
    {
        const char* code;
        const char* csvHeader;
        const char* htmlTitle;
    } cases[] = {
        {"it", "Codice,Pz,Descrizione,Conf", "STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)"},
        {"fr", "Référence,Pcs,Désignation,Cond.", "LISTE D'APPROVISIONNEMENT (TOTAL DES PIÈCES DE LA COMMANDE)"},
        {"de", "Art.-Nr.,Stk.,Bezeichnung,VE", "BESTELLLISTE (GESAMTSTÜCKZAHL DES AUFTRAGS)"},
        {"en", "Code,Pcs,Description,Pack", "ORDER REPORT (TOTAL PIECES OF THE JOB)"},
        {"es", "Código,Uds.,Descripción,Emb.", "LISTA DE COMPRA (TOTAL DE PIEZAS DEL PEDIDO)"},
        {"ru", "Артикул,Шт.,Наименование,Уп.", "СПИСОК ДЛЯ ЗАКУПКИ (ВСЕГО ШТУК ПО ЗАКАЗУ)"},
    };
    for (const auto& c : cases)
    {
        // The files of one language are overwritten by the next, so the loop also shows that an
        // export replaces an earlier one without being told to.
        const std::string language = std::string(" --language ") + c.code;
        ASSERT_EQ(0, Export(dir, "job.km4 --report order --format csv -o out.csv" + language).status) << c.code;
        const std::string csv = ReadFileBytes(dir.File(wxS("out.csv")).utf8_string());
        // Cuts out the first line with its line break. Without a break, npos + 1 wraps to 0, the
        // piece is empty and the comparison fails.
        EXPECT_EQ(std::string(c.csvHeader) + "\n", csv.substr(0, csv.find('\n') + 1)) << c.code;

        ASSERT_EQ(0, Export(dir, "job.km4 --report order --format html -o out.html" + language).status) << c.code;
        EXPECT_NE(std::string::npos, ReadFileBytes(dir.File(wxS("out.html")).utf8_string()).find(c.htmlTitle))
            << c.code;
    }
}

TEST(ExportCommand, BadArgumentsAreUsageErrors)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    // Missing options, empty values, unknown names, a second job file, and workshop with csv, a
    // pair that is refused although each is valid in other calls. An empty value is an error, not
    // the same as leaving the option out.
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
    // Nothing in this test creates out.csv beforehand, so one look after the loop covers the whole
    // list.
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("out.csv"))));
}

TEST(ExportCommand, FailuresLeaveTheOldFileInPlace)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    WriteFileBytes(dir.File(wxS("out.csv")).utf8_string(), "old");
    wxFileName::Mkdir(dir.File(wxS("folder.csv")));
    // Opening a pipe for writing waits until someone reads it, and nobody does here: an export
    // that simply opened its target would hang. The link below leads to the same pipe, to cover a
    // target reached indirectly.
    ASSERT_EQ(mkfifo(dir.File(wxS("pipe.csv")).fn_str(), 0600), 0);
    ASSERT_EQ(symlink("pipe.csv", dir.File(wxS("link.csv")).fn_str()), 0);

    struct Case
    {
        const char* args;
        const char* message;
    };
    // These commands are well formed and fail only on what they find on disk, hence status 1 and
    // not 2.
    for (const Case& c : {Case{"missing.km4 --report order --format csv -o out.csv", "inesistente"},
                          Case{"job.km4 --report workshop --format html -o out.csv --catalogue none.km4data", "none.km4data"},
                          Case{"job.km4 --report order --format csv -o folder.csv", "Impossibile creare il file"},
                          Case{"job.km4 --report order --format csv -o no/out.csv", "Impossibile creare il file"},
                          Case{"job.km4 --report order --format csv -o pipe.csv", "Impossibile creare il file"},
                          Case{"job.km4 --report order --format csv -o link.csv", "Impossibile creare il file"}})
    {
        const Km4Run run = Export(dir, c.args);
        EXPECT_EQ(1, run.status) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
        // out.csv is the target in the first two cases; in the others it is a bystander that must
        // not change either.
        EXPECT_EQ("old", ReadFileBytes(dir.File(wxS("out.csv")).utf8_string())) << c.args;
    }
    struct stat st;
    // lstat looks at the entry itself. A regular file renamed over the pipe would show here.
    ASSERT_EQ(lstat(dir.File(wxS("pipe.csv")).fn_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// An export never lands on what it reads: onto the job file or the catalogue, by their names
// or through links, it is refused before anything is written.
TEST(ExportCommand, RefusesToWriteOverTheJobFileOrTheCatalogue)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    const std::string job = ReadFileBytes(dir.File(wxS("job.km4")).utf8_string());
    // A copy, so that a failing test can only damage the file in the temporary folder.
    ASSERT_TRUE(wxCopyFile(KM4_DEMO_CATALOGUE, dir.File(wxS("catalogue.km4data"))));
    const std::string catalogue = ReadFileBytes(dir.File(wxS("catalogue.km4data")).utf8_string());
    // A relative link target is resolved from the link's own folder, so this leads to the job file
    // beside it.
    ASSERT_EQ(0, symlink("job.km4", dir.File(wxS("job.pdf")).fn_str()));
    ASSERT_EQ(0, symlink("catalogue.km4data", dir.File(wxS("catalogue.csv")).fn_str()));

    struct Case
    {
        const char* args;
        const char* message;
    };
    for (const Case& c : {
             // The job file is named directly, by another spelling of its path and through a link,
             // so comparing the names as text would miss the last two.
             Case{"job.km4 --report order --format pdf -o job.km4", "la commessa stessa"},
             Case{"job.km4 --report order --format pdf -o ./job.km4", "la commessa stessa"},
             Case{"job.km4 --report order --format pdf -o job.pdf", "la commessa stessa"},
             Case{"job.km4 --report order --format csv -o catalogue.km4data --catalogue catalogue.km4data",
                  "il catalogo in uso"},
             Case{"job.km4 --report workshop --format html -o catalogue.csv --catalogue catalogue.km4data",
                  "il catalogo in uso"},
         })
    {
        const Km4Run run = Export(dir, c.args);
        EXPECT_EQ(2, run.status) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
        EXPECT_EQ(job, ReadFileBytes(dir.File(wxS("job.km4")).utf8_string())) << c.args;
        EXPECT_EQ(catalogue, ReadFileBytes(dir.File(wxS("catalogue.km4data")).utf8_string())) << c.args;
    }
    struct stat st;
    // If the report had replaced the link, the job file's bytes would still match, so the link is
    // checked separately.
    ASSERT_EQ(0, lstat(dir.File(wxS("job.pdf")).fn_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Over the file-size limit the write fails with a message instead of the signal killing km4
// half way, and no temporary file stays beside the target.
TEST(ExportCommand, AWriteOverTheFileSizeLimitFailsAndLeavesNothing)
{
    CTempDir dir;
    SaveOrder(Ordine(), dir.File(wxS("job.km4")));
    WriteFileBytes(dir.File(wxS("out.pdf")).utf8_string(), "old");
    // The place is built by hand because Export has no way to pass a file-size limit.
    Km4Place place{dir.Path().utf8_string(), dir.Path().utf8_string()};
    place.fileSizeBlocks = 1;
    const Km4Run run = RunKm4("export job.km4 --report order --format pdf -o out.pdf", place);
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Impossibile creare il file")) << run.err;
    EXPECT_EQ("old", ReadFileBytes(dir.File(wxS("out.pdf")).utf8_string()));
    wxArrayString files;
    // wxDIR_HIDDEN also finds temporary files whose names start with a dot; without it such a
    // leftover would go unseen.
    wxDir::GetAllFiles(dir.Path(), &files, wxS("*.tmp"), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(0u, files.size());
}
