// Crafted job files, as a hostile tester makes them: the reader refuses or reads each one,
// never crashes, and does work in proportion to the file. Work is measured as the bytes
// allocated while reading, not by a clock: a reader whose work grew with the square of the
// file would allocate that much too.

#include "job/Commessa.h"
#include "job/JobFileLimits.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/AllocationProbe.h"
#include "support/FileBytes.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const wxString kUnreadable = wxS("Impossibile caricare il file di dati.");

std::string Repeat(const std::string& piece, size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The ASCII text as UTF-16 without a byte order mark.
std::string Utf16(const std::string& ascii, bool bigEndian)
{
    std::string out;
    out.reserve(ascii.size() * 2);
    for (const char c : ascii)
    {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

std::string Nested(size_t depth)
{
    return "<km4_root>" + Repeat("<a>", depth) + Repeat("</a>", depth) + "</km4_root>";
}

// The nesting hidden from a scan that takes a processing instruction in the document type for
// markup: its end tags seem to close what the elements open.
std::string NestedBehindDoctype(size_t depth)
{
    return "<!DOCTYPE km4_root [<?x ]>" + Repeat("</a>", depth) + "?>]>" + Nested(depth);
}

std::string WithCliente(const std::string& text)
{
    return "<km4_root><Cliente>" + text + "</Cliente></km4_root>";
}

// The same entry many times over, each time with the largest parts list: only the last may
// cost a list.
std::string RepeatedLargestList(size_t times)
{
    return "<km4_root><Serramenti><Numero>1</Numero>" +
           Repeat("<Serramento0><Articoli><Numero>10000</Numero></Articoli></Serramento0>", times) +
           "</Serramenti></km4_root>";
}

// What the reader does with the bytes, and the bytes it allocates meanwhile.
struct Reading
{
    JobFileStatus status;
    size_t allocated;
};

Reading Read(const std::string& bytes, JobFileParser parser = JobFileParser::Automatic)
{
    CCommessa order;
    const CAllocationProbe probe;
    const JobFileStatus status = ReadJobFile(bytes, order, parser);
    return {status, probe.Total()};
}

// A reader that copes with any file allocates a few dozen bytes per byte of it, besides what
// the counts it accepts ask for.
constexpr size_t kBytesPerFileByte = 64;
constexpr size_t kFixedAllowance = 4 << 20;

} // namespace

TEST(JobFileHostile, EveryCraftedFileIsReadOrRefusedInProportionToItsSize)
{
    constexpr size_t kDeep = 500000;
    struct Case
    {
        const char* what;
        std::string xml;
        bool accepted;
        // Besides the file itself: what the accepted counts may allocate.
        size_t allowance = 0;
        std::function<void(const CCommessa&)> check = nullptr;
    };
    const Case cases[] = {
        {"nesting behind a processing instruction in the document type", NestedBehindDoctype(kDeep), false},
        {"nesting in UTF-16, big-endian, no byte order mark, a blank first", Utf16(" " + Nested(kDeep), true), false},
        {"nesting in UTF-16, little-endian, no byte order mark", Utf16(Nested(kDeep), false), false},
        {"nesting unclosed", "<km4_root>" + Repeat("<a>", kDeep), false},
        {"nesting as deep as the bound", Nested(kMaxNestingFileCommessa - 1), true},
        {"nesting one deeper than the bound", Nested(kMaxNestingFileCommessa), false},
        {"a text of line breaks", WithCliente(Repeat("\n", 250000) + "x"), true, 0,
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente.length(), 250001u); }},
        {"a text of line breaks in a document the library reads",
         "<!DOCTYPE km4_root [<!ENTITY e \"v\">]>" + WithCliente(Repeat("\n", 250000) + "x"), true, 0,
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente.length(), 250001u); }},
        {"a text of carriage returns and line feeds", WithCliente(Repeat("\r\n", 125000) + "x"), true, 0,
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente.length(), 125001u); }},
        {"line breaks, then no end", "<km4_root><Cliente>" + Repeat("\n", 250000), false},
        {"line breaks between CDATA sections", WithCliente(Repeat("<![CDATA[\n]]>\n", 20000) + "x"), true, 0,
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente, "\nx"); }}, // the text after the last section
        {"many small elements", "<km4_root>" + Repeat("<a/>", 250000) + "</km4_root>", true},
        {"many small elements the library reads", "<km4_root>" + Repeat("<a b=''/>", 250000) + "</km4_root>", true},
        {"many small elements, one not closed", "<km4_root>" + Repeat("<a/>", 250000) + "<a></km4_root>", false},
        {"one entry repeated with the largest list", RepeatedLargestList(2000), true,
         kMaxArticoliPerSerramento * sizeof(CArticolo),
         [](const CCommessa& c) { EXPECT_EQ(c.GetSerramento(0).Articoli.size(), 10000u); }},
        {"a count with a long run of blanks first",
         "<km4_root><Serramenti><Numero>" + Repeat(" ", 250000) + "2</Numero></Serramenti></km4_root>", true,
         2 * sizeof(CSerramento), [](const CCommessa& c) { EXPECT_EQ(c.GetCount(), 2u); }},
        {"a name of a million letters", "<km4_root><" + std::string(1000000, 'n') + "/></km4_root>", true},
        {"entity references the document type declares",
         "<!DOCTYPE km4_root [<!ENTITY a \"" + Repeat("x", 1000) + "\"><!ENTITY b \"" + Repeat("&a;", 1000) + "\">]>" +
             WithCliente(Repeat("&b;", 1000) + "y"),
         true, 0, [](const CCommessa& c) { EXPECT_EQ(c.Cliente, "y"); }},
    };

    CTempDir dir;
    const wxString path = dir.File(wxS("hostile.km4"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const JobFileParser parser : {JobFileParser::Automatic, JobFileParser::LibraryOnly})
        {
            const Reading reading = Read(c.xml, parser);
            EXPECT_EQ(reading.status, c.accepted ? JobFileStatus::Accepted : JobFileStatus::Unreadable);
            EXPECT_LE(reading.allocated, kBytesPerFileByte * c.xml.size() + kFixedAllowance + c.allowance);
        }

        ASSERT_TRUE(WriteFileBytes(path.utf8_string(), c.xml));
        CCommessa order;
        CRecordingReporter reporter;
        EXPECT_EQ(order.Load(path, reporter), c.accepted);
        // The refusal's first line; the second names the file and what is wrong with it.
        std::vector<wxString> firstLines;
        for (const wxString& error : reporter.Errors())
            firstLines.push_back(error.BeforeFirst('\n'));
        EXPECT_EQ(firstLines, c.accepted ? std::vector<wxString>{} : std::vector<wxString>{kUnreadable});
        if (c.accepted && c.check)
            c.check(order);
    }
}

TEST(JobFileHostile, TheWorkGrowsNoFasterThanTheFile)
{
    // Each at a size and ten times that size: the work may grow about tenfold, not a hundredfold.
    struct Case
    {
        const char* what;
        std::function<std::string(size_t)> make;
    };
    const Case cases[] = {
        {"line breaks", [](size_t n) { return WithCliente(Repeat("\n", n) + "x"); }},
        {"line breaks the library reads",
         [](size_t n) { return "<!DOCTYPE km4_root [<!ENTITY e \"v\">]>" + WithCliente(Repeat("\n", n) + "x"); }},
        {"line breaks the library refuses",
         [](size_t n) { return "<!DOCTYPE km4_root [<!ENTITY e \"v\">]><km4_root><Cliente>" + Repeat("\n", n); }},
        {"small elements", [](size_t n) { return "<km4_root>" + Repeat("<a/>", n) + "</km4_root>"; }},
        {"small elements the library reads",
         [](size_t n) { return "<km4_root>" + Repeat("<a b=''>\n</a>", n) + "</km4_root>"; }},
        {"one entry repeated", [](size_t n) { return RepeatedLargestList(n / 10); }},
        {"nesting", [](size_t n) { return "<km4_root>" + Repeat("<a>", n); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Reading small = Read(c.make(20000));
        const Reading large = Read(c.make(200000));
        EXPECT_EQ(small.status, large.status);
        EXPECT_LE(large.allocated, 12 * small.allocated) << small.allocated << " then " << large.allocated;
    }
}

TEST(JobFileHostile, TheSaveNeverWritesWhatTheReaderWouldRefuse)
{
    // The element bound is counted from the same fields the writer writes.
    CCommessa small;
    small.Serramenti.resize(2);
    small.Serramenti[0].Articoli.resize(3);
    const std::string text = JobFileText(small);
    size_t elements = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        elements += text[at + 1] != '/' && text[at + 1] != '?';
    // The root and its six values, 27 elements for each entry, 7 for each line.
    EXPECT_EQ(elements, 8u + 2 * 27 + 3 * 7);
    EXPECT_EQ(kMaxElementiFileCommessa, 8 + kMaxSerramenti * 27LL + kMaxArticoliPerCommessa * 7LL);

    CTempDir dir;
    const wxString path = dir.File(wxS("order.km4"));
    const std::string old = "<km4_root><Cliente>old</Cliente></km4_root>";
    struct Case
    {
        const char* what;
        size_t entries;
        size_t lines; // in the last entry
        bool saved;
    };
    const Case cases[] = {
        {"an entry with the largest list", 1, kMaxArticoliPerSerramento, true},
        {"an entry with one line more", 1, kMaxArticoliPerSerramento + 1, false},
        {"one entry more", kMaxSerramenti + 1, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(path.utf8_string(), old));
        CCommessa order;
        order.Cliente = wxS("Rossi");
        order.Serramenti.resize(c.entries);
        order.Serramenti.back().Nome = wxS("Grande");
        order.Serramenti.back().Articoli.resize(c.lines, CArticolo(wxS("X"), wxString(), wxS("x"), 1, wxString(), 1));
        order.Modificata = true;
        CRecordingReporter reporter;
        EXPECT_EQ(order.Save(path, reporter), c.saved);
        if (!c.saved)
        {
            ASSERT_EQ(reporter.Errors().size(), 1u);
            EXPECT_TRUE(reporter.Errors()[0].StartsWith(wxS("Impossibile salvare la commessa: ") + path))
                << reporter.Errors()[0];
            EXPECT_TRUE(order.Modificata);
            EXPECT_EQ(ReadFileBytes(path.utf8_string()), old);
            continue;
        }
        EXPECT_TRUE(reporter.messages.empty());
        CCommessa back;
        ASSERT_TRUE(back.Load(path, reporter));
        EXPECT_EQ(back.GetCount(), c.entries);
        EXPECT_EQ(back.Serramenti.back().Articoli.size(), c.lines);
    }
}
