// Reading a job file holds memory near the file's size, whatever its shape: the order keeps
// its texts as compactly as the file does, and elements the reader never looks at cost
// nothing once read past. Measured as the most heap memory held at once while reading.

#include "job/Commessa.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/AllocationProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(const std::string& piece, size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string ManyEntries(int count)
{
    CCommessa order;
    for (int i = 0; i < count; ++i)
    {
        CSerramento s;
        s.Nome = wxString::Format(wxS("Finestra %d"), i);
        s.Quantita = 1;
        order.Append(s);
    }
    return JobFileText(order);
}

} // namespace

TEST(JobFileMemory, ReadingHoldsNoMoreThanTwiceTheFile)
{
    constexpr size_t kSize = 2 << 20;
    struct Case
    {
        const char* what;
        std::string xml;
    };
    const Case cases[] = {
        {"a customer text of line breaks", "<km4_root><Cliente>" + Repeat("\n", kSize) + "x</Cliente></km4_root>"},
        {"the same in a document the library reads",
         "<!DOCTYPE km4_root [<!ENTITY e \"v\">]><km4_root><Cliente>" + Repeat("\n", kSize) + "x</Cliente></km4_root>"},
        {"a long name of accented letters", "<km4_root><Serramenti><Numero>1</Numero><Serramento0><Nome>" +
                                                Repeat("\xC3\xA8", kSize / 2) +
                                                "</Nome></Serramento0></Serramenti></km4_root>"},
        {"many small elements", "<km4_root>" + Repeat("<a/>", kSize / 4) + "</km4_root>"},
        {"unknown elements nested deep, many times",
         "<km4_root>" + Repeat(Repeat("<a>", 900) + "x" + Repeat("</a>", 900), kSize / 6300) + "</km4_root>"},
        {"many entries", ManyEntries(5000)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const JobFileParser parser : {JobFileParser::Automatic, JobFileParser::LibraryOnly})
        {
            CCommessa order;
            const CAllocationProbe probe;
            EXPECT_EQ(ReadJobFile(c.xml, order, parser), JobFileStatus::Accepted);
            EXPECT_LE(probe.Peak(), 2 * c.xml.size() + (1 << 20));
        }
    }
}

TEST(JobFileMemory, TheXmlLibraryHoldsALongTextOnce)
{
    // The file's bytes are the caller's. Besides them, reading through the XML library holds
    // the long text once (gathered, kept in the tree, then in the order) and little else: no
    // whole copy of the document for the library, no second copy of the text for the order.
    constexpr size_t kSize = 4 << 20;
    struct Case
    {
        const char* what;
        std::string xml;
        size_t textLength;
    };
    const Case cases[] = {
        {"line breaks", "<km4_root><Cliente>" + Repeat("\n", kSize) + "x</Cliente></km4_root>", kSize + 1},
        {"line ends of two characters, read as one",
         "<km4_root><Cliente>" + Repeat("\r\n", kSize / 2) + "x</Cliente></km4_root>", kSize / 2 + 1},
        {"words and references",
         "<km4_root><Descrizione>" + Repeat("telaio &amp; anta &#232; ", kSize / 24) + "</Descrizione></km4_root>",
         kSize / 24 * 17},
        {"line breaks after a long text of another element",
         "<km4_root><Versione>" + Repeat("1", kSize / 2) + "</Versione><Cliente>" + Repeat("\n", kSize / 2) +
             "x</Cliente></km4_root>",
         kSize / 2 + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CCommessa order;
        const CAllocationProbe probe;
        ASSERT_EQ(ReadJobFile(c.xml, order, JobFileParser::LibraryOnly), JobFileStatus::Accepted);
        EXPECT_EQ(order.Cliente.Utf8().size() + order.Descrizione.Utf8().size(), c.textLength);
        EXPECT_LE(probe.Peak(), c.xml.size() + (1 << 20));
    }
}
