#include "core/ReportFixture.h"

#include "reports/PdfCells.h"
#include "reports/PdfOrdine.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <vector>

using namespace report_test;

namespace {

constexpr double kMmPerPt = 25.4 / 72.0;
constexpr double kToleranceMm = 0.5;
// Liberation Sans: the word boxes reach this far (in em) below the baseline.
constexpr double kDescent = 0.212;

struct Word
{
    int page;
    std::string text;
    double left, right, baseline; // mm
};

struct PdfRun
{
    std::string bytes;
    std::vector<Word> words;
    bool qpdfClean = false;
    std::string fonts;
};

int Shell(const std::string& command)
{
    return std::system(command.c_str());
}

// Words as pdftotext finds them, with the baseline worked out for the font size given.
std::vector<Word> ReadWords(const std::string& bboxHtml, double fontPt)
{
    std::vector<Word> words;
    static const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    int page = 0;
    size_t pos = 0;
    while (pos < bboxHtml.size())
    {
        const size_t nextPage = bboxHtml.find("<page ", pos);
        const size_t end = bboxHtml.find("</page>", nextPage == std::string::npos ? pos : nextPage);
        if (nextPage == std::string::npos || end == std::string::npos)
            break;
        ++page;
        const std::string body = bboxHtml.substr(nextPage, end - nextPage);
        for (std::sregex_iterator it(body.begin(), body.end(), word), last; it != last; ++it)
        {
            const double yMax = std::stod((*it)[4]);
            words.push_back({page, (*it)[5], std::stod((*it)[1]) * kMmPerPt, std::stod((*it)[3]) * kMmPerPt,
                             (yMax - kDescent * fontPt) * kMmPerPt});
        }
        pos = end;
    }
    return words;
}

PdfRun Render(const IntestazioneStampa& intestazione, const CCommessa& commessa, const wxString& images = wxS("/nonexistent"))
{
    PdfRun run;
    TotaliArticoli totali;
    RaggruppaArticoli(commessa, totali);
    EXPECT_TRUE(PdfOrdine(intestazione, totali, images, run.bytes));
    CTempDir dir;
    const std::string pdf = dir.File(wxS("o.pdf")).utf8_string();
    const std::string bbox = dir.File(wxS("o.html")).utf8_string();
    const std::string fonts = dir.File(wxS("fonts.txt")).utf8_string();
    WriteFileBytes(pdf, run.bytes);
    run.qpdfClean = Shell("qpdf --check '" + pdf + "' >/dev/null 2>&1") == 0;
    Shell("pdftotext -bbox '" + pdf + "' '" + bbox + "'");
    Shell("pdffonts '" + pdf + "' >'" + fonts + "' 2>&1");
    // Heading words are 10 pt and table words 8 pt; each test says which it reads.
    run.words = ReadWords(ReadFileBytes(bbox), 10);
    run.fonts = ReadFileBytes(fonts);
    return run;
}

const Word* Find(const std::vector<Word>& words, const std::string& text, int occurrence = 0)
{
    for (const Word& w : words)
        if (w.text == text && occurrence-- == 0)
            return &w;
    return nullptr;
}

// Baseline of a cell's text: middle of the cell plus 0.3 of the font size.
double Baseline(double cellY, double cellH, double fontPt)
{
    return cellY + cellH / 2 + 0.3 * fontPt * kMmPerPt;
}

// The table's words were read as 10 pt; move them to their 8 pt baseline.
double TableBaseline(const Word& w)
{
    return w.baseline + kDescent * 2 * kMmPerPt;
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

TEST(PdfOrdine, LongListContinuesOnANewPageWithoutRepeatingTheHeader)
{
    CSerramento s = Serramento(wxS("A"), 1, {});
    for (int i = 0; i < 60; ++i)
        s.Articoli.push_back(Riga(wxString::Format(wxS("C%03d"), i), wxS("riga"), 1, wxS(""), 1));
    const PdfRun run = Render(IntestazioneStampa(), Commessa({s}));
    EXPECT_TRUE(run.qpdfClean);
    EXPECT_EQ(nullptr, Find(run.words, "Codice", 1));

    // Rows from 60 mm, 5 mm apart; the first that would pass 276.9975 mm opens page 2.
    const double breakY = CPdfCells::kPageBreakY;
    int lastOnFirst = -1;
    for (int i = 0; i < 60; ++i)
        if (60 + 5.0 * i + 5 <= breakY)
            lastOnFirst = i;
    const Word* last = Find(run.words, wxString::Format("C%03d", lastOnFirst).ToStdString());
    const Word* first = Find(run.words, wxString::Format("C%03d", lastOnFirst + 1).ToStdString());
    ASSERT_NE(nullptr, last);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, last->page);
    EXPECT_EQ(2, first->page);
    EXPECT_NEAR(Baseline(CPdfCells::kMargin, 5, 8), TableBaseline(*first), kToleranceMm);
    EXPECT_NEAR(CPdfCells::kMargin + 5 + CPdfCells::kMargin / 10, first->left, kToleranceMm);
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
