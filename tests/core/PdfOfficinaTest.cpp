// The workshop report as a PDF, read back as a reader would.

#include "core/PdfFixture.h"
#include "core/ReportFixture.h"

#include "reports/PdfCells.h"
#include "reports/PdfOfficina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

using namespace pdf_test;
using namespace report_test;

namespace
{

const wxString kImmagini = wxS(KM4_SOURCE_DIR "/install/images");

CSerramento Finestra(const wxString& nome, int quantita, int larghezza, int altezza, int tipologia)
{
    CSerramento s = Serramento(nome, quantita,
                               {Riga(wxS("4700.R"), wxS("Kit base anta-ribalta"), 5, wxS("ARGENTO"), 1),
                                Riga(wxS("4776"), wxS("Rostro antieffrazione"), 5, wxString(), 2)});
    s.LarghezzaAnta = larghezza;
    s.AltezzaAnta = altezza;
    s.SpessoreVetro = 24;
    s.Tipologia = tipologia;
    s.LarghezzaAntaAffiancata = tipologia ? 455 : 0;
    return s;
}

IntestazioneStampa Intestazione()
{
    IntestazioneStampa i;
    i.cliente = wxS("Rossi");
    i.estrusore = wxS("Ardeca");
    i.profilo = wxS("AR 70");
    i.nomeFile = wxS("rossi.km4");
    i.dataStampa = wxS("16/12/2026");
    return i;
}

PdfRun Render(const CCommessa& commessa, const wxString& images = kImmagini)
{
    std::string bytes;
    EXPECT_TRUE(PdfOfficina(Intestazione(), commessa, images, bytes));
    return ReadPdf(bytes);
}

bool InFigura(const Word& w)
{
    return w.left >= kFiguraOfficinaX && w.right <= kFiguraOfficinaX + kFiguraOfficinaW && w.top >= kFiguraOfficinaY &&
           w.bottom <= kFiguraOfficinaY + kFiguraOfficinaH;
}

// The words of one page, line by line from the top, each line from the left, as one text;
// `figura` says whether the words of the window's drawing count.
std::string PageText(const PdfRun& run, int page, bool figura = true)
{
    std::vector<const Word*> words;
    for (const Word& w : run.words)
        if (w.page == page && (figura || !InFigura(w)))
            words.push_back(&w);
    std::stable_sort(words.begin(), words.end(),
                     [](const Word* a, const Word* b)
                     {
                         if (std::abs(a->bottom - b->bottom) > 0.3)
                             return a->bottom < b->bottom;
                         return a->left < b->left;
                     });
    std::string text;
    for (const Word* w : words)
        text += (text.empty() ? "" : " ") + w->text;
    return text;
}

} // namespace

// One page per window: its texts as the printed page has them, left of the drawing of its
// sizes, then its parts list; each page labelled; a window that cannot be drawn shows the
// fixed picture of its type, and the pictures are carried once however many pages show them.
TEST(PdfOfficina, OnePagePerWindowWithItsSizesAndPartsList)
{
    const PdfRun run =
        Render(Commessa({Finestra(wxS("Cucina"), 2, 1230, 1480, 0), Finestra(wxS("Sala"), 1, 910, 2150, 1),
                         Finestra(wxS("Bagno"), 3, 640, 600, 0)}));
    EXPECT_TRUE(run.qpdfClean);
    ASSERT_EQ(3, run.pages);
    EXPECT_EQ(std::vector<std::string>(), Overlaps(run.words));

    struct Pagina
    {
        const char* nome;
        const char* quantita;
        const char* larghezza;
        const char* altezza;
        const char* tot; // the first line's total: one per window times the windows
    };
    const Pagina pagine[] = {
        {"Cucina", "2", "1230", "1480", "2"}, {"Sala", "1", "910", "2150", "1"}, {"Bagno", "3", "640", "600", "3"}};
    for (int page = 1; page <= 3; ++page)
    {
        const Pagina& p = pagine[page - 1];
        SCOPED_TRACE(p.nome);
        const std::string text = PageText(run, page, false);
        std::ostringstream expected;
        expected << "Rossi " << p.nome << " - Quantita': " << p.quantita << " Ardeca - AR 70 Larghezza: " << p.larghezza
                 << " - Altezza: " << p.altezza << " - Sp. vetro: 24";
        if (page == 2)
            expected << " Larghezza anta affiancata:455";
        expected << " Codice Finitura Nr Descrizione Tot 4700.R ARGENTO 1 Kit base anta-ribalta " << p.tot
                 << " 4776 2 Rostro antieffrazione " << 2 * std::stoi(p.tot)
                 << " Rossi - rossi.km4 16/12/2026 - Pagina " << page << " di 3";
        EXPECT_EQ(expected.str(), text);

        // The texts keep left of the picture; the table starts below it.
        std::vector<std::string> disegno;
        for (const Word& w : run.words)
        {
            if (w.page == page && InFigura(w))
            {
                disegno.push_back(w.text);
            }
            else if (w.page == page && w.top < kFiguraOfficinaY + kFiguraOfficinaH)
            {
                EXPECT_LT(w.right, kFiguraOfficinaX) << w.text;
            }
        }
        // The drawing's sizes are text a reader finds; the window too low to draw has none.
        const auto drawn = [&](const std::string& word)
        { return std::find(disegno.begin(), disegno.end(), word) != disegno.end(); };
        EXPECT_EQ(page != 3, drawn(p.larghezza));
        EXPECT_EQ(page != 3, drawn(p.altezza));
        if (page == 2)
        {
            EXPECT_TRUE(drawn("455"));
        }
        const Word* codice = Find(run.words, "Codice", page - 1);
        ASSERT_NE(nullptr, codice);
        EXPECT_GT(codice->top, kFiguraOfficinaY + kFiguraOfficinaH);
    }

    // Logo and the single window's picture are each one object, whatever the pages.
    CTempDir dir;
    const std::string pdf = dir.File(wxS("w.pdf")).utf8_string();
    const std::string list = dir.File(wxS("images.txt")).utf8_string();
    WriteFileBytes(pdf, run.bytes);
    ASSERT_EQ(0, Shell("pdfimages -list '" + pdf + "' >'" + list + "'"));
    std::istringstream lines(ReadFileBytes(list));
    std::string line;
    std::set<std::string> objects;
    int placed = 0;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        if (fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object &&
            type == "image")
        {
            ++placed;
            objects.insert(object);
        }
    }
    EXPECT_EQ(4, placed);
    EXPECT_EQ(2u, objects.size()); // the logo, the fixed picture of the window too low to draw
}

// A parts list longer than the page goes on on the next page, under its own heading again;
// the next window still starts on a page of its own.
TEST(PdfOfficina, ALongPartsListContinuesUnderItsHeading)
{
    CSerramento lunga = Finestra(wxS("Lunga"), 1, 1000, 1200, 0);
    for (int i = 0; i < 40; ++i)
        lunga.Articoli.push_back(Riga(wxString::Format(wxS("C%03d"), i), wxS("riga"), 1, wxString(), 1));
    const PdfRun run = Render(Commessa({lunga, Finestra(wxS("Dopo"), 1, 800, 900, 0)}));
    EXPECT_TRUE(run.qpdfClean);
    ASSERT_EQ(3, run.pages);
    const std::vector<const Word*> headings = FindAll(run.words, "Codice");
    ASSERT_EQ(3u, headings.size());
    EXPECT_EQ(2, headings[1]->page);
    EXPECT_NEAR(Baseline(CPdfCells::kMargin, 5, 8), TableBaseline(*headings[1]), kToleranceMm);
    const Word* dopo = Find(run.words, "Dopo");
    ASSERT_NE(nullptr, dopo);
    EXPECT_EQ(3, dopo->page);
    EXPECT_NE(std::string::npos, PageText(run, 2).find("Pagina 2 di 3"));
}

// Without its pictures the report is still made, texts and tables in their places; an order
// without windows gives one empty labelled page.
TEST(PdfOfficina, MadeWithoutPicturesAndWithoutWindows)
{
    std::vector<wxString> illeggibili;
    std::string bytes;
    ASSERT_TRUE(PdfOfficina(Intestazione(), Commessa({Finestra(wxS("A"), 1, 700, 600, 1)}), wxS("/nonexistent"), bytes,
                            &illeggibili));
    EXPECT_EQ((std::vector<wxString>{wxS("/nonexistent/LogoTarvoStampe.png"), wxS("/nonexistent/DoppiaLGrande.png")}),
              illeggibili);
    const PdfRun run = ReadPdf(bytes);
    EXPECT_TRUE(run.qpdfClean);
    EXPECT_NE(nullptr, Find(run.words, "700"));

    const PdfRun empty = Render(Commessa({}));
    EXPECT_TRUE(empty.qpdfClean);
    EXPECT_EQ(1, empty.pages);
    EXPECT_EQ("Rossi - rossi.km4 16/12/2026 - Pagina 1 di 1", PageText(empty, 1));
}
