#include "core/PdfFixture.h"
#include "reports/PdfCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pdf_test;

// A right-aligned text ends one cell margin inside its cell, whatever its characters (one to
// three bytes of UTF-8, inside and beyond the common alphabets) and in every size the page
// switches between: its width is measured in the font and size it is shown in.
TEST(PdfCellsAllineamento, RightAlignedTextsEndAtTheirCellEdgeInEveryScriptAndSize)
{
    struct Caso
    {
        const char* text;
        double pt;
    };
    const Caso casi[] = {
        {"1234", 8},    {"1234", 14}, {"WWWW", 10}, {"iiii", 10}, {"àèìòù", 8}, {"ÀÉÎÕÜ", 14},
        {"Привет", 10}, {"Щ1", 8},    {"€15", 10},  {"12€", 14},  {"x—y", 8},   {"Ž7", 10},
    };
    const double cellX = 40, cellW = 60, rowH = 12;
    CPdfCells pdf;
    pdf.AddPage();
    for (const Caso& c : casi)
    {
        pdf.SetFont(wxS("Arial"), wxString(), c.pt);
        pdf.Cell(cellX - CPdfCells::kMargin, rowH, wxString());
        pdf.Cell(cellW, rowH, wxString::FromUTF8(c.text), PdfAlign::Right);
        pdf.Ln();
    }
    std::string bytes;
    ASSERT_TRUE(pdf.Finish(bytes));
    const PdfRun run = ReadPdf(bytes);
    EXPECT_TRUE(run.qpdfClean);

    const double edge = cellX + cellW - CPdfCells::kMargin / 10;
    for (size_t i = 0; i < std::size(casi); ++i)
    {
        int occurrence = 0;
        for (size_t k = 0; k < i; ++k)
            occurrence += std::string(casi[k].text) == casi[i].text;
        const Word* w = Find(run.words, casi[i].text, occurrence);
        ASSERT_NE(nullptr, w) << casi[i].text << " " << casi[i].pt;
        EXPECT_NEAR(edge, w->right, 0.2) << casi[i].text << " " << casi[i].pt;
    }
}
