/*
 * Runs small orders through the two steps of the article export, grouping the lines into totals
 * and writing the totals as CSV, and compares the whole text with the one expected. Each case
 * builds its order with the fixture's helpers, and one loop carries all of them through the same
 * steps. The quoting of a single field is tested by itself at the end.
 */
#include "core/ReportFixture.h"

#include "reports/CsvExport.h"
#include "reports/TotaliArticoli.h"

#include <gtest/gtest.h>

#include <climits>

using namespace report_test;

namespace {

struct CsvCase
{
    const char* name;
    CCommessa commessa;
    // The complete file, header and line ends included, so a change in row order or quoting fails
    // as surely as a wrong total.
    std::string csv;
};

const std::string kHeader = "Codice,Pz,Descrizione,Conf\n";

} // namespace

// A row is keyed by code and finish joined with a space, or by the code alone when there is no
// finish. Its pieces are quantity per window times windows, summed: 2 x 1 + 3 x 4 = 14. Sorting by
// code unit puts "Bianco" before "bianco", since B is 0x42 and b is 0x62.
TEST(TotaliArticoliCsv, SmallOrdersGiveExactlyTheseFiles)
{
    const CsvCase cases[] = {
        {"empty order", Commessa({}), kHeader},
        {"entries without lines", Commessa({Serramento(wxS("A"), 3, {})}), kHeader},
        {"two finishes of one code, finish order by code unit",
         Commessa({Serramento(wxS("A"), 1,
                              {Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("bianco"), 1),
                               Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("ARG"), 2),
                               Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("Bianco"), 1)})}),
         kHeader + "\"4700.L ARG\",2,\"Cerniera\",5\n\"4700.L Bianco\",1,\"Cerniera\",5\n"
                   "\"4700.L bianco\",1,\"Cerniera\",5\n"},
        {"2 and 3 per window by 1 and 4 windows give 14, first description and count",
         Commessa({Serramento(wxS("A"), 1, {Riga(wxS("4711"), wxS("Prima"), 10, wxS(""), 2)}),
                   Serramento(wxS("B"), 4, {Riga(wxS("4711"), wxS("Seconda"), 20, wxS(""), 3)})}),
         kHeader + "\"4711\",14,\"Prima\",10\n"},
        {"quantity 0 of a line or of an entry, negative, empty code: left out",
         Commessa({Serramento(wxS("A"), 0, {Riga(wxS("1"), wxS("x"), 1, wxS(""), 5)}),
                   Serramento(wxS("B"), 2,
                              {Riga(wxS("2"), wxS("x"), 1, wxS(""), 0), Riga(wxS("3"), wxS("x"), 1, wxS(""), -1),
                               Riga(wxS(""), wxS("senza codice"), 1, wxS(""), 4)})}),
         kHeader},
        {"quotes, commas and line feeds stay in one quoted field",
         Commessa({Serramento(wxS("A"), 1,
                              {Riga(wxS("M\"1"), wxS("Maniglia \"Top\", bianca\nseconda riga"), 1, wxS("RAL, 9010"), 1),
                               Riga(wxS("N"), wxS(""), 0, wxS(""), 1)})}),
         kHeader + "\"M\"\"1 RAL, 9010\",1,\"Maniglia \"\"Top\"\", bianca\nseconda riga\",1\n\"N\",1,\"\",0\n"},
        {"accents and Cyrillic as UTF-8, codes before their longer forms",
         Commessa({Serramento(wxS("A"), 2,
                              {Riga(wxS("47A"), wxString::FromUTF8("Ручка оконная"), 1, wxString::FromUTF8("Bianco à"), 1),
                               Riga(wxS("47"), wxString::FromUTF8("Perché"), 2, wxS(""), 1)})}),
         kHeader + "\"47\",2,\"Perch\xC3\xA9\",2\n\"47A Bianco \xC3\xA0\",2,"
                   "\"\xD0\xA0\xD1\x83\xD1\x87\xD0\xBA\xD0\xB0 \xD0\xBE\xD0\xBA\xD0\xBE\xD0\xBD\xD0\xBD\xD0\xB0\xD1\x8F\",1\n"},
        {"totals are held at the int range",
         Commessa({Serramento(wxS("A"), INT_MAX, {Riga(wxS("X"), wxS("x"), 1, wxS(""), 2)}),
                   Serramento(wxS("B"), 1, {Riga(wxS("X"), wxS("x"), 1, wxS(""), 1)})}),
         kHeader + "\"X\",2147483647,\"x\",1\n"},
    };
    for (const CsvCase& c : cases)
    {
        TotaliArticoli totali;
        // The map starts with a leftover row, which must be gone from the CSV: grouping has to
        // replace what the map held, not add to it.
        totali[wxS("stale")] = TotaleArticolo{wxS("stale"), wxS(""), wxS(""), 1, 1};
        RaggruppaArticoli(c.commessa, totali);
        EXPECT_EQ(c.csv, CsvOrdine(totali)) << c.name;
    }
}

TEST(TotaliArticoliCsv, QuotaCsvDoublesQuotes)
{
    EXPECT_EQ(wxS("\"\""), QuotaCsv(wxS("")));
    // The three inner quotes become six and two more enclose the field, so a"b"" turns into
    // "a""b""""".
    EXPECT_EQ(wxS("\"a\"\"b\"\"\"\"\""), QuotaCsv(wxS("a\"b\"\"")));
}
