// One text longer than a page can show (a document pasted into the customer, the description,
// a window's name or an article's description): every export holds memory near the job file's
// size, the printed reports cut the text at the page's foot with "..." and are made whole all
// the same, and the CSV files keep it whole.

#include "core/ReportFixture.h"

#include "core/PdfFixture.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"
#include "reports/PdfCells.h"
#include "reports/ReportBytes.h"
#include "reports/TestoPagina.h"

#include "support/AllocationProbe.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace report_test;
using namespace pdf_test;

namespace
{

std::string Ripeti(const std::string& pezzo, size_t bytes)
{
    std::string out;
    out.reserve(bytes + pezzo.size());
    while (out.size() < bytes)
        out += pezzo;
    return out;
}

enum class Dove
{
    Cliente,
    Descrizione,
    Nome,
    DescrCorta,
};

// A small order of two windows, the long text put in one place.
CCommessa Ordine(Dove dove, const std::string& testo)
{
    CCommessa c = Commessa({Serramento(wxS("Cucina"), 2,
                                       {Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("ARG"), 3),
                                        Riga(wxS("1768"), wxS("Maniglia"), 1, wxString(), 1)}),
                            Serramento(wxS("Sala"), 1, {Riga(wxS("4711"), wxS("Forbice"), 10, wxString(), 1)})});
    c.Cliente = wxS("Rossi");
    c.Descrizione = wxS("Piano terra");
    const CTesto lungo = CTesto::FromUtf8(testo);
    switch (dove)
    {
    case Dove::Cliente:
        c.Cliente = lungo;
        break;
    case Dove::Descrizione:
        c.Descrizione = lungo;
        break;
    case Dove::Nome:
        c.Serramenti[0].Nome = lungo;
        break;
    case Dove::DescrCorta:
        c.Serramenti[0].Articoli[0].DescrCorta = lungo;
        break;
    }
    return c;
}

IntestazioneStampa Intestazione(CCommessa& c)
{
    return IntestazioneReport(std::move(c.Cliente), std::move(c.Descrizione), NomiProfilo{wxS("Ardeca"), wxS("AR 70")},
                              wxS("Ditta"), wxS("rossi.km4"), wxDateTime(static_cast<time_t>(1700000000)));
}

struct Formato
{
    const char* nome;
    TipoStampa tipo;
    FormatoReport formato;
};

const Formato kFormati[] = {
    {"order csv", TipoOrdine, FormatoReport::Csv},      {"order html", TipoOrdine, FormatoReport::Html},
    {"order pdf", TipoOrdine, FormatoReport::Pdf},      {"workshop html", TipoOfficina, FormatoReport::Html},
    {"workshop pdf", TipoOfficina, FormatoReport::Pdf}, {"window list csv", TipoElencoSerramenti, FormatoReport::Csv},
};

std::string Report(TipoStampa tipo, FormatoReport formato, Dove dove, const std::string& testo)
{
    CCommessa c = Ordine(dove, testo);
    const IntestazioneStampa intestazione = Intestazione(c);
    CRecordingReporter reporter;
    std::string bytes;
    EXPECT_TRUE(ReportBytes(tipo, formato, c, intestazione, wxS("/nonexistent"), bytes, reporter));
    return bytes;
}

} // namespace

TEST(ReportLongTexts, AReportOfOneLongTextHoldsMemoryNearTheJobFile)
{
    constexpr size_t kSize = 8 << 20;
    // What making any report takes besides its texts (the pages' words, the glyphs).
    constexpr size_t kLavoro = 4 << 20;
    struct Caso
    {
        const char* what;
        Dove dove;
        std::string testo;
    };
    const Caso casi[] = {
        {"a description of words", Dove::Descrizione, Ripeti("parola ", kSize)},
        {"a description of line breaks", Dove::Descrizione, Ripeti("riga\n", kSize)},
        {"a customer of one word", Dove::Cliente, Ripeti("x", kSize)},
        {"a window's name of accented words", Dove::Nome, Ripeti("perch\xC3\xA9 ", kSize)},
        {"an article's description of words", Dove::DescrCorta, Ripeti("parola ", kSize)},
    };
    for (const Caso& caso : casi)
    {
        const std::string xml = JobFileText(Ordine(caso.dove, caso.testo));
        for (const Formato& f : kFormati)
        {
            SCOPED_TRACE(std::string(caso.what) + ", " + f.nome);
            CRecordingReporter reporter;
            size_t scritti = 0;
            const auto conta = [&scritti](std::string_view bytes)
            {
                scritti += bytes.size();
                return true;
            };
            // As km4 export does it: read, make the heading, write the report as it is made.
            const CAllocationProbe tutto;
            CCommessa c;
            ASSERT_EQ(JobFileStatus::Accepted, ReadJobFile(xml, c));
            const IntestazioneStampa intestazione = Intestazione(c);
            size_t soloReport = 0;
            {
                const CAllocationProbe report;
                EXPECT_TRUE(ScriviReport(f.tipo, f.formato, c, intestazione, wxS("/nonexistent"), conta, reporter));
                soloReport = report.Peak();
            }
            EXPECT_LE(tutto.Peak(), 3 * xml.size() + kLavoro);
            // The order's totals keep their own copy of an article's description; nothing else
            // may hold the text at all.
            const bool copia = f.tipo == TipoOrdine && caso.dove == Dove::DescrCorta;
            EXPECT_LE(soloReport, (copia ? caso.testo.size() : 0) + kLavoro);
            EXPECT_GT(scritti, 0u);
        }
    }
}

TEST(ReportLongTexts, CsvFilesKeepTheTextWhole)
{
    const std::string testo = Ripeti("parola \"citata\", ", 1 << 20);
    std::string quotato;
    for (const char c : testo)
        quotato += c == '"' ? std::string("\"\"") : std::string(1, c);
    EXPECT_NE(std::string::npos,
              Report(TipoOrdine, FormatoReport::Csv, Dove::DescrCorta, testo).find(",\"" + quotato + "\","));
    EXPECT_NE(std::string::npos,
              Report(TipoElencoSerramenti, FormatoReport::Csv, Dove::Nome, testo).find("\n\"" + quotato + "\","));
}

TEST(ReportLongTexts, PdfCutsTheTextAtThePagesFootAndGoesOn)
{
    struct Caso
    {
        const char* what;
        TipoStampa tipo;
        Dove dove;
        std::string testo;
        const char* ultima; // how the cut text's last word on its page begins
    };
    const Caso casi[] = {
        {"order, description of words", TipoOrdine, Dove::Descrizione, Ripeti("parola ", 1 << 20), "parola"},
        {"order, description of lines", TipoOrdine, Dove::Descrizione, Ripeti("riga\n", 1 << 20), "riga"},
        {"order, customer of one word", TipoOrdine, Dove::Cliente, Ripeti("x", 1 << 20), "xxx"},
        {"order, article's description", TipoOrdine, Dove::DescrCorta, Ripeti("parola ", 1 << 20), "parola"},
        {"workshop, description of lines", TipoOfficina, Dove::Descrizione, Ripeti("riga\n", 1 << 20), "riga"},
        {"workshop, window's name", TipoOfficina, Dove::Nome, Ripeti("nome ", 1 << 20), "nome"},
        {"workshop, article's description", TipoOfficina, Dove::DescrCorta, Ripeti("parola ", 1 << 20), "parola"},
    };
    for (const Caso& caso : casi)
    {
        SCOPED_TRACE(caso.what);
        const PdfRun run = ReadPdf(Report(caso.tipo, FormatoReport::Pdf, caso.dove, caso.testo));
        EXPECT_TRUE(run.qpdfClean);
        EXPECT_LE(run.pages, 5);
        const Word* cut = nullptr;
        for (const Word& w : run.words)
            if (w.text.size() > 3 && w.text.compare(w.text.size() - 3, 3, kTestoTagliato) == 0 &&
                w.top < CPdfCells::kPageBreakY)
                cut = &w;
        ASSERT_NE(nullptr, cut);
        EXPECT_EQ(0u, cut->text.rfind(caso.ultima, 0)) << cut->text;
        // Nothing of the page's body below it, and it stands at the page's foot: the next line
        // would not have fitted.
        for (const Word& w : run.words)
            if (w.page == cut->page && w.top < CPdfCells::kPageBreakY)
                EXPECT_LE(w.baseline, cut->baseline + kToleranceMm) << w.text;
        EXPECT_GT(cut->baseline + 8, CPdfCells::kPageBreakY);
        // The report goes on whole after it: every article and the last page's footer.
        for (const char* word : {"4700.L", "1768", "4711", "Maniglia", "Forbice"})
            EXPECT_NE(nullptr, Find(run.words, word)) << word;
        EXPECT_EQ(static_cast<size_t>(run.pages), FindAll(run.words, "Pagina").size());
    }
}

TEST(ReportLongTexts, HtmlCutsTheTextWithDotsAndGoesOn)
{
    const std::string parole = Ripeti("parola ", 1 << 20);
    const std::string righe = Ripeti("riga\n", 1 << 20);
    struct Caso
    {
        const char* what;
        TipoStampa tipo;
        Dove dove;
        const std::string& testo;
        const char* dopo; // what follows the text in the HTML
    };
    const Caso casi[] = {
        {"order, description of words", TipoOrdine, Dove::Descrizione, parole, "<br><br>"},
        {"order, description of lines", TipoOrdine, Dove::Descrizione, righe, "<br><br>"},
        {"order, article's description", TipoOrdine, Dove::DescrCorta, parole, "</td>"},
        {"workshop, customer", TipoOfficina, Dove::Cliente, parole, "<br><br>"},
        {"workshop, window's name", TipoOfficina, Dove::Nome, parole, " - "},
    };
    for (const Caso& caso : casi)
    {
        SCOPED_TRACE(caso.what);
        const std::string html = Report(caso.tipo, FormatoReport::Html, caso.dove, caso.testo);
        EXPECT_LT(html.size(), 4 * kCaratteriPagina + 100000);
        // The text's start, as far as a page may show it, its line feeds as breaks.
        wxString inizio = wxString::FromUTF8(std::string(InizioPagina(caso.testo)));
        inizio.Replace(wxS("\n"), wxS("<br>"));
        const size_t fine = html.find(inizio.utf8_string() + kTestoTagliato + caso.dopo);
        ASSERT_NE(std::string::npos, fine);
        EXPECT_NE(std::string::npos, html.find("</html>", fine));
        for (const char* word : {"4700.L", "1768", "4711", "Maniglia", "Forbice"})
            EXPECT_NE(std::string::npos, html.find(word)) << word;
    }
}

// What a page can show of a text is left exactly as it is; past either bound the text stops at
// a character's end.
TEST(ReportLongTexts, APageShowsTheTextUpToItsBounds)
{
    const std::string accenti = Ripeti("\xC3\xA8", 2 * kCaratteriPagina);
    struct Caso
    {
        const char* what;
        std::string testo;
        size_t inizio; // bytes kept
    };
    const Caso casi[] = {
        {"empty", "", 0},
        {"a few wrapped lines", Ripeti("parola ", 3000), Ripeti("parola ", 3000).size()},
        {"exactly the characters a page may hold", std::string(kCaratteriPagina, 'x'), kCaratteriPagina},
        {"one character more", std::string(kCaratteriPagina + 1, 'x'), kCaratteriPagina},
        {"two-byte characters", accenti, 2 * kCaratteriPagina},
        {"exactly the line feeds a page may hold", std::string(kRighePagina, '\n'), kRighePagina},
        {"one line feed more", std::string(kRighePagina + 1, '\n') + "x", kRighePagina},
    };
    for (const Caso& caso : casi)
    {
        SCOPED_TRACE(caso.what);
        EXPECT_EQ(caso.inizio, InizioPagina(caso.testo).size());
        const wxString testo = TestoPagina(CTesto::FromUtf8(caso.testo));
        if (caso.inizio == caso.testo.size())
            EXPECT_EQ(wxString::FromUTF8(caso.testo), testo);
        else
            EXPECT_TRUE(testo.EndsWith(wxS("..."))) << testo.Right(10);
    }
}
