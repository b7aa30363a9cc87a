/*
 * Checks the HTML table that CKVReport builds and the order of calls it insists on. Columns are
 * added first; a row is then opened with RowBegin, filled cell by cell and closed with RowEnd, and
 * GetTableHtmlCode returns the whole table while no row is open. A call out of order throws a
 * std::runtime_error, whose text the tests compare in full by way of Misuse. After such a refusal
 * the report has to be usable as before.
 */
#include "reports/KVReport.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

CKVReport NrDescrizione()
{
    CKVReport report;
    // The first number picks the alignment: 0 is left, 1 center, 2 right. The second is the width
    // in percent, which appears in the header row but not in the rows below it.
    report.AddColumn(ReportColumn(wxS("Nr"), 2, 5));
    report.AddColumn(ReportColumn(wxS("Descrizione"), 0, 72));
    return report;
}

// The text of the exception the call throws; empty when it throws none.
std::string Misuse(const std::function<void()>& call)
{
    // Exceptions of other types pass through and fail the running test.
    try
    {
        call();
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return {};
}

} // namespace

TEST(KVReport, BuildsTheTableOfTheExampleByteForByte)
{
    CKVReport report = NrDescrizione();
    report.RowBegin();
    report.RowAddColumn(3);
    report.RowAddColumn(wxS("Cerniera"));
    report.RowEnd();

    const wxString expected = wxS("<table border='0' width='100%'>\n"
                                  "<tr><td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td></tr>\n"
                                  "<tr><td align='right'>3</td><td align='left'>Cerniera</td></tr>\n"
                                  "</table>\n");
    EXPECT_EQ(expected, report.GetTableHtmlCode());
    // Taking the table leaves the report as it was.
    EXPECT_EQ(expected, report.GetTableHtmlCode());
}

TEST(KVReport, EdgeCasesOfColumnsAndCells)
{
    CKVReport empty;
    // Without columns the header row is still written, and a row without cells matches the zero
    // columns.
    EXPECT_EQ(wxS("<table border='0' width='100%'>\n<tr></tr>\n</table>\n"), empty.GetTableHtmlCode());
    empty.RowBegin();
    empty.RowEnd();
    EXPECT_EQ(wxS("<table border='0' width='100%'>\n<tr></tr>\n<tr></tr>\n</table>\n"), empty.GetTableHtmlCode());

    CKVReport report;
    // 3 is no known alignment and yields align='' rather than an error.
    report.AddColumn(ReportColumn(wxS("A"), 3, 10));
    report.AddColumn(ReportColumn(wxS("B"), 1, 20));
    report.AddColumn(ReportColumn(wxS("C"), 2, 30));
    report.AddColumn(ReportColumn(wxS("D"), 2, 40));
    report.RowBegin();
    report.RowAddColumn(0);
    // RowAddColumnOrEmpty leaves the cell blank for 0 but still prints -7, while plain
    // RowAddColumn prints the 0.
    report.RowAddColumnOrEmpty(0);
    report.RowAddColumnOrEmpty(-7);
    // Cell text goes in as it is, so markup reaches the table and a literal < has to arrive
    // already escaped.
    report.RowAddColumn(wxS("<b>x</b>"));
    report.RowEnd();
    EXPECT_EQ(wxS("<table border='0' width='100%'>\n"
                  "<tr><td width='10%' align=''>A</td><td width='20%' align='center'>B</td>"
                  "<td width='30%' align='right'>C</td><td width='40%' align='right'>D</td></tr>\n"
                  "<tr><td align=''>0</td><td align='center'></td><td align='right'>-7</td>"
                  "<td align='right'><b>x</b></td></tr>\n"
                  "</table>\n"),
              report.GetTableHtmlCode());
}

TEST(KVReport, EachMisuseNamesItsOperationAndChangesNothing)
{
    const std::string rowBegin = "Called CKVReport::RowBegin in non-normal state";
    const std::string addColumn = "Called CKVReport::RowAddColumn in non-AddRow state";
    const std::string rowEnd = "Called CKVReport::RowEnd in non-AddRow state";
    const std::string count = "CKVReport::RowEnd: the number of elements in the row does not match the number of columns";
    const std::string table = "Called CKVReport::GetTableHtmlCode in non-normal state";

    CKVReport normal = NrDescrizione();
    EXPECT_EQ(addColumn, Misuse([&] { normal.RowAddColumn(wxS("x")); }));
    EXPECT_EQ(addColumn, Misuse([&] { normal.RowAddColumn(1); }));
    EXPECT_EQ(addColumn, Misuse([&] { normal.RowAddColumnOrEmpty(1); }));
    EXPECT_EQ(rowEnd, Misuse([&] { normal.RowEnd(); }));
    // A fresh report serves as the yardstick: the refused calls must have left no cell or row
    // behind.
    EXPECT_EQ(NrDescrizione().GetTableHtmlCode(), normal.GetTableHtmlCode());

    CKVReport open = NrDescrizione();
    open.RowBegin();
    EXPECT_EQ(rowBegin, Misuse([&] { open.RowBegin(); }));
    EXPECT_EQ(table, Misuse([&] { open.GetTableHtmlCode(); }));
    // One cell for two columns, so RowEnd has to refuse.
    open.RowAddColumn(1);
    EXPECT_EQ(count, Misuse([&] { open.RowEnd(); }));
    // Still building the row: the missing cell can be added and the row closed.
    open.RowAddColumn(wxS("Cerniera"));
    EXPECT_EQ("", Misuse([&] { open.RowEnd(); }));
    EXPECT_EQ(wxS("<table border='0' width='100%'>\n"
                  "<tr><td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td></tr>\n"
                  "<tr><td align='right'>1</td><td align='left'>Cerniera</td></tr>\n"
                  "</table>\n"),
              open.GetTableHtmlCode());

    CKVReport tooMany = NrDescrizione();
    tooMany.RowBegin();
    // A cell beyond the last column is taken without complaint; the count, 3 against 2, is
    // compared in RowEnd.
    for (int i = 0; i < 3; ++i)
        tooMany.RowAddColumn(i);
    EXPECT_EQ(count, Misuse([&] { tooMany.RowEnd(); }));
}
