#include "core/ReportFixture.h"

#include "core/PdfFixture.h"
#include "reports/PdfCells.h"
#include "reports/PdfOrdine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace report_test;

using namespace pdf_test;

namespace
{

PdfRun Render(const IntestazioneStampa& intestazione, const CCommessa& commessa,
              const wxString& images = wxS("/nonexistent"))
{
    TotaliArticoli totali;
    RaggruppaArticoli(commessa, totali);
    std::string bytes;
    EXPECT_TRUE(PdfOrdine(intestazione, totali, images, bytes));
    return ReadPdf(bytes);
}

} // namespace

TEST(PdfOrdine, TextSitsAtItsCellPositions)
{
    IntestazioneStampa i;
    i.ragioneSociale = wxS("Ditta\n\nSeconda");
    i.cliente = wxS("Cliente");
    i.descrizione = wxS("Descr");
    const PdfRun run = Render(i, Commessa({Serramento(wxS("A"), 2, {Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("ARG"), 617)})}),
                              wxS(KM4_SOURCE_DIR "/install/images"));
    EXPECT_TRUE(run.qpdfClean);

    const double m = CPdfCells::kMargin;
    const double textLeft = m + 5 + m / 10;
    struct Heading
    {
        const char* word;
        double cellY;
    };
    // Company lines from 37 mm (the empty line skipped), one empty line, the title, one empty
    // line, customer, description, one empty line, then the table.
    for (const Heading& h : {Heading{"Ditta", 37}, Heading{"Seconda", 43}, Heading{"STAMPA", 55},
                             Heading{"Cliente", 67}, Heading{"Descr", 73}})
    {
        const Word* w = Find(run.words, h.word);
        ASSERT_NE(nullptr, w) << h.word;
        EXPECT_NEAR(textLeft, w->left, kToleranceMm) << h.word;
        EXPECT_NEAR(Baseline(h.cellY, 6, 10), w->baseline, kToleranceMm) << h.word;
    }

    struct Cell
    {
        const char* word;
        double edge; // left edge of left-aligned text, right edge of right-aligned text
        bool right;
        double cellY;
    };
    const double col = m + 5;
    for (const Cell& c : {Cell{"Codice", col + m / 10, false, 85}, Cell{"Finitura", col + 18 + m / 10, false, 85},
                          Cell{"Pz", col + 38 - m / 10, true, 85}, Cell{"Descrizione", col + 38 + m / 10, false, 85},
                          Cell{"Conf", col + 178 - m / 10, true, 85}, Cell{"4700.L", col + m / 10, false, 90},
                          Cell{"ARG", col + 18 + m / 10, false, 90}, Cell{"1234", col + 38 - m / 10, true, 90},
                          Cell{"Cerniera", col + 38 + m / 10, false, 90}, Cell{"5", col + 178 - m / 10, true, 90}})
    {
        const Word* w = Find(run.words, c.word);
        ASSERT_NE(nullptr, w) << c.word;
        EXPECT_NEAR(c.edge, c.right ? w->right : w->left, kToleranceMm) << c.word;
        EXPECT_NEAR(Baseline(c.cellY, 5, 8), TableBaseline(*w), kToleranceMm) << c.word;
    }
    EXPECT_NE(std::string::npos, run.fonts.find("LiberationSans"));
    EXPECT_EQ(std::string::npos, run.fonts.find(" no "));
}

TEST(PdfOrdine, EmptyCompanyAndOrderGiveOnePageWithTheHeaderRow)
{
    const PdfRun run = Render(IntestazioneStampa(), Commessa({}));
    EXPECT_TRUE(run.qpdfClean);
    const Word* title = Find(run.words, "STAMPA");
    ASSERT_NE(nullptr, title);
    EXPECT_NEAR(Baseline(37, 6, 10), title->baseline, kToleranceMm);
    // The empty customer still takes its line.
    const Word* codice = Find(run.words, "Codice");
    ASSERT_NE(nullptr, codice);
    EXPECT_NEAR(Baseline(55, 5, 8), TableBaseline(*codice), kToleranceMm);
    EXPECT_EQ(1, run.words.back().page);
}

// A list longer than a page goes on on the next, which starts with the column heading; every
// page ends with the customer, the job file, the date and its number among all.
TEST(PdfOrdine, EveryPageHasTheHeadingAndItsNumber)
{
    CSerramento s = Serramento(wxS("A"), 1, {});
    for (int i = 0; i < 120; ++i)
        s.Articoli.push_back(Riga(wxString::Format(wxS("C%03d"), i), wxS("riga"), 1, wxS(""), 1));
    IntestazioneStampa i;
    i.cliente = wxS("Rossi");
    i.nomeFile = wxS("rossi.km4");
    i.dataStampa = wxS("16/12/2026");
    const PdfRun run = Render(i, Commessa({s}));
    EXPECT_TRUE(run.qpdfClean);
    ASSERT_EQ(3, run.pages);

    // Rows from 60 mm, 5 mm apart; the first that would pass 276.9975 mm opens page 2.
    const double breakY = CPdfCells::kPageBreakY;
    int lastOnFirst = -1;
    for (int k = 0; k < 120; ++k)
        if (60 + 5.0 * k + 5 <= breakY)
            lastOnFirst = k;
    const Word* last = Find(run.words, wxString::Format("C%03d", lastOnFirst).ToStdString());
    const Word* first = Find(run.words, wxString::Format("C%03d", lastOnFirst + 1).ToStdString());
    ASSERT_NE(nullptr, last);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, last->page);
    EXPECT_EQ(2, first->page);
    // Below the repeated heading.
    EXPECT_NEAR(Baseline(CPdfCells::kMargin + 5, 5, 8), TableBaseline(*first), kToleranceMm);

    const std::vector<const Word*> headings = FindAll(run.words, "Codice");
    ASSERT_EQ(3u, headings.size());
    for (int page = 1; page <= 3; ++page)
    {
        SCOPED_TRACE(page);
        EXPECT_EQ(page, headings[page - 1]->page);
        if (page > 1)
        {
            EXPECT_NEAR(Baseline(CPdfCells::kMargin, 5, 8), TableBaseline(*headings[page - 1]), kToleranceMm);
        }
        // "Rossi - rossi.km4" on the left, "16/12/2026 - Pagina N di 3" on the right, one line
        // below the page-break line.
        std::string line;
        const Word* lastWord = nullptr;
        for (const Word& w : run.words)
            if (w.page == page && w.top > breakY)
            {
                line += (line.empty() ? "" : " ") + w.text;
                lastWord = &w;
            }
        EXPECT_EQ("Rossi - rossi.km4 16/12/2026 - Pagina " + std::to_string(page) + " di 3", line);
        ASSERT_NE(nullptr, lastWord);
        EXPECT_NEAR(Baseline(breakY + 4, 5, 8), TableBaseline(*lastWord), kToleranceMm);
        EXPECT_NEAR(CPdfCells::kMargin + 5 + 178 - CPdfCells::kMargin / 10, lastWord->right, kToleranceMm);
    }
}

// Texts wider than their columns wrap inside them and their rows grow: no word is printed
// over another, and the quantities stay at their columns' right edges on their rows' first
// lines, however wide the texts beside them.
TEST(PdfOrdine, WideTextsWrapAndNothingCoversTheQuantities)
{
    const wxString lunga = wxS("Cerniera angolare complanare per anta ribalta con dispositivo di sicurezza "
                               "antieffrazione e copertura in tinta, confezione da cantiere con viti");
    CSerramento s = Serramento(wxS("A"), 1,
                               {Riga(wxS("4700.L"), lunga, 5, wxS("BIANCO RAL 9010"), 4),
                                Riga(wxS("4730.R.17/20"), wxS("Forbice"), 10, wxS("ARGENTO"), 1234),
                                Riga(wxS("CODICELUNGHISSIMO123456"), wxS("Asta"), 25, wxS("NERO OPACO SATINATO"), 22),
                                Riga(wxS("4776"), wxS("Rostro"), 5, wxS("ARGENTO"), 22)});
    IntestazioneStampa i;
    i.cliente = wxS("Cliente con un nome molto lungo che non entra nella riga del titolo perche' continua ancora "
                    "e ancora oltre il margine destro della pagina");
    const PdfRun run = Render(i, Commessa({s}));
    EXPECT_TRUE(run.qpdfClean);
    EXPECT_EQ(std::vector<std::string>(), Overlaps(run.words));

    const double col = CPdfCells::kMargin + 5;
    const double pzRight = col + 38 - CPdfCells::kMargin / 10;
    const double confRight = col + 178 - CPdfCells::kMargin / 10;
    // Every word of a wrapped text stays inside its column, from its left edge to the next.
    struct Colonna
    {
        double left, right;
    };
    // A finish may use the room a short quantity leaves free beside it.
    const Colonna finitura{col + 18, col + 38};
    for (const char* word : {"BIANCO", "RAL", "9010", "NERO", "OPACO", "SATINATO"})
    {
        const Word* w = Find(run.words, word);
        ASSERT_NE(nullptr, w) << word;
        EXPECT_GE(w->left, finitura.left) << word;
        EXPECT_LE(w->right, finitura.right) << word;
    }
    const Word* descrizioneLast = Find(run.words, "viti");
    ASSERT_NE(nullptr, descrizioneLast);
    EXPECT_LE(descrizioneLast->right, col + 168 + 10);

    struct Quantita
    {
        const char* code; // the row's code as its first word
        const char* pz;
        const char* conf;
    };
    for (const Quantita& q : {Quantita{"4700.L", "4", "5"}, Quantita{"4730.R.", "1234", "10"},
                              Quantita{"4776", "22", "5"}, Quantita{"CODICE", "22", "25"}})
    {
        SCOPED_TRACE(q.code);
        const Word* code = nullptr;
        for (const Word& w : run.words)
            if (w.text.rfind(q.code, 0) == 0 && w.left < col + 3)
                code = &w;
        ASSERT_NE(nullptr, code);
        bool pzFound = false, confFound = false;
        for (const Word& w : run.words)
        {
            if (std::abs(w.baseline - code->baseline) > 0.1 || w.page != code->page)
                continue;
            if (w.text == q.pz && std::abs(w.right - pzRight) < kToleranceMm)
                pzFound = true;
            if (w.text == q.conf && std::abs(w.right - confRight) < kToleranceMm)
                confFound = true;
        }
        EXPECT_TRUE(pzFound);
        EXPECT_TRUE(confFound);
    }
}

TEST(PdfOrdine, CyrillicAndAccentedTextsReadBack)
{
    IntestazioneStampa i;
    i.cliente = wxString::FromUTF8("Società Perché");
    const PdfRun run = Render(i, Commessa({Serramento(wxS("A"), 1,
                                                      {Riga(wxS("R1"), wxString::FromUTF8("Ручка оконная"), 1,
                                                            wxString::FromUTF8("Белый"), 1)})}));
    EXPECT_TRUE(run.qpdfClean);
    EXPECT_NE(nullptr, Find(run.words, "Ручка"));
    EXPECT_NE(nullptr, Find(run.words, "оконная"));
    EXPECT_NE(nullptr, Find(run.words, "Белый"));
    EXPECT_NE(nullptr, Find(run.words, "Perché"));
}

TEST(PdfOrdine, TextsThatAreNotValidUnicodeDoNotStopTheDocument)
{
    IntestazioneStampa i;
    i.cliente = wxString(wxUniChar(0xD800)) + wxS("Cliente");
    i.descrizione = wxString(5000, wxS('x'));
    const PdfRun run = Render(i, Commessa({}));
    EXPECT_TRUE(run.qpdfClean);
    EXPECT_NE(nullptr, Find(run.words, "STAMPA"));
}
