// A file the writer's way is read straight into the order; any other shape is left to the
// element tree. Whichever reads it, the order must come out the same: these compare the
// reading as the program does it with the tree's reading of the same bytes.

#include "job/Commessa.h"
#include "job/JobFileProblem.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{

// The status, the reason of a refusal and the order as the writer would write it.
std::string Outcome(const std::string& bytes, JobFileParser parser)
{
    // Both the order and the problem are new in each call, so nothing from one parser's reading
    // can reach the other's.
    CCommessa order;
    JobFileProblem problem;
    const JobFileStatus status = ReadJobFile(bytes, order, parser, &problem);
    // The numbers of the status, the refusal's kind and the entry it points at make the first
    // line, so two refusals match only when they agree on the reason and the place. The status
    // must stay first: the test of moved lines looks at the leading character to tell an accepted
    // file.
    std::string out = std::to_string(static_cast<int>(status)) + " " + std::to_string(static_cast<int>(problem.kind)) +
                      " " + std::to_string(problem.serramento) + "\n";
    // After a refusal the order is left out of the comparison; only the first line counts then.
    if (status == JobFileStatus::Accepted)
        out += JobFileText(order);
    return out;
}

// Puts the declaration and the root around the body. The body goes in as it stands, so a case can
// pass elements that are unknown, repeated or out of order.
std::string Root(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<km4_root>" + body + "</km4_root>\n";
}

// The count is text and independent of the entries in the body, so a case can make the two
// disagree or pass "-3" or a number beyond the bound.
std::string Entries(const std::string& count, const std::string& body)
{
    return Root("<Serramenti><Numero>" + count + "</Numero>" + body + "</Serramenti>");
}

// The position is text joined to the element's name: "01" gives Serramento01 and "-1" gives
// Serramento-1, names that a number could not produce.
std::string Entry(const std::string& position, const std::string& body)
{
    return "<Serramento" + position + ">" + body + "</Serramento" + position + ">";
}

// As with the entries, the count need not agree with the lines in the body, and "x" is possible
// too.
std::string List(const std::string& count, const std::string& body)
{
    return "<Articoli><Numero>" + count + "</Numero>" + body + "</Articoli>";
}

std::string Line(const std::string& position, const std::string& body)
{
    return "<Articolo" + position + ">" + body + "</Articolo" + position + ">";
}

} // namespace

// No expected order is written down for any shape: the tree's reading is the reference, and a
// case's name only tells what the shape is meant to show. A new shape needs only a name and its
// bytes.
TEST(JobFileDirect, EveryShapeReadsAsTheTreeReadsIt)
{
    // The list that the repeated-list cases put first, with codes A and B, so that a later list
    // holding C or a line without a code can be told from it in the outcome.
    const std::string twoLines = List("2", Line("0", "<Codice>A</Codice>") + Line("1", "<Codice>B</Codice>"));
    struct Case
    {
        const char* what;
        std::string xml;
    };
    // In the case of numbered names the count is 2, so the positions are 0 and 1: Serramento2 lies
    // past the end, and 01 and -1 are other spellings. Its entry 1 repeats this one level down,
    // with a count of 1 and a line numbered 1, where only 0 fits.
    const Case cases[] = {
        {"the written file", ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected.km4")},
        {"values repeated: the last wins, an empty one too",
         Root("<Cliente>A</Cliente><Estrusore>3</Estrusore><Cliente/><Estrusore>12x</Estrusore>")},
        {"a value's text is its first, around elements inside it",
         Root("<Cliente><x>no</x> <y/>A<z/>B</Cliente><Descrizione>&#32;<b/>C&amp;D</Descrizione>")},
        {"the count after the entries",
         Root("<Serramenti>" + Entry("0", "<Nome>a</Nome>") + "<Numero>1</Numero></Serramenti>")},
        {"a second count is not read",
         Entries("2", "<Numero>1</Numero>" + Entry("1", "<Nome>b</Nome>") + Entry("0", "<Nome>a</Nome>"))},
        {"an entry in two elements: fields add up, the later list replaces",
         Entries("1", Entry("0", "<Nome>a</Nome>" + twoLines) +
                          Entry("0", "<Quantita>4</Quantita>" + List("1", Line("0", "<Codice>C</Codice>"))))},
        {"a later element without lines keeps the list",
         Entries("1", Entry("0", twoLines) + Entry("0", List("0", Line("0", "<Codice>C</Codice>"))))},
        {"two lists in one element: the last counts",
         Entries("1", Entry("0", twoLines + List("1", Line("0", "<NPezzi>3</NPezzi>"))))},
        {"two lists in one element, the last without lines",
         Entries("1", Entry("0", twoLines + "<Articoli><Numero>0</Numero></Articoli>"))},
        {"the lines' count after them",
         Entries("1", Entry("0", "<Articoli>" + Line("0", "<Codice>A</Codice>") + "<Numero>1</Numero></Articoli>"))},
        {"two sets of entries: the last is read",
         Root("<Serramenti><Numero>1</Numero>" + Entry("0", "<Nome>a</Nome>") + "</Serramenti><Serramenti>" +
              "<Numero>2</Numero>" + Entry("1", "<Nome>b</Nome>") + "</Serramenti>")},
        {"lines without their quantity, and a missing line",
         Entries("1", Entry("0", List("3", Line("2", "<Codice>C</Codice>") + Line("0", "<Quantita>0</Quantita>"))))},
        {"numbered names beyond the count, padded or signed",
         Entries("2", Entry("2", "<Nome>x</Nome>") + Entry("01", "<Nome>y</Nome>") + Entry("-1", "") +
                          Entry("1", "<Nome>b</Nome>" + List("1", Line("1", "<Codice>x</Codice>"))))},
        {"unknown elements everywhere, named like known ones",
         Root("<Nome>x</Nome><Serramento0/><Foo><Cliente>no</Cliente></Foo><Serramenti><Numero>1</Numero>"
              "<Articoli/>" +
              Entry("0", "<Serramento0><Nome>no</Nome></Serramento0><Codice>no</Codice><Nome><Nome>no</Nome>a</Nome>") +
              "</Serramenti>")},
        {"counts of nothing", Entries("-3", Entry("0", "<Nome>a</Nome>"))},
        {"a count of nothing for lines", Entries("1", Entry("0", List("x", Line("0", "<Codice>A</Codice>"))))},
        {"flags of any number", Entries("1", Entry("0", "<Kit6PuntiChiusura>2</Kit6PuntiChiusura>"
                                                        "<AltCremonese300> -1</AltCremonese300>"))},
        {"texts with references and line ends",
         Root("<Cliente>a&#13;b&#x41;&lt;</Cliente><Descrizione>1\r\n2\r3</Descrizione>")},
        {"more entries than an order may hold", Entries("100001", "")},
        {"more lines than an entry may hold", Entries("2", Entry("1", List("10001", "")))},
        {"a root of another name", "<km5_root><Cliente>x</Cliente></km5_root>"},
        {"not well-formed after the order", Entries("1", Entry("0", "<Nome>a</Nome>")) + "<x>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // An expectation rather than an assertion, so one differing shape does not hide the ones
        // after it.
        EXPECT_EQ(Outcome(c.xml, JobFileParser::Automatic), Outcome(c.xml, JobFileParser::TreeOnly));
    }
}

TEST(JobFileDirect, ElementsMovedAboutReadAsTheTreeReadsThem)
{
    // The written file has one element or one value per line: moving, repeating and dropping
    // lines makes orders of every shape the reading meets, mostly well-formed.
    const std::string written = ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected.km4");
    std::vector<std::string> lines;
    for (size_t at = 0; at < written.size();)
    {
        // Each piece keeps its line break, so joining the pieces gives back the same bytes. The
        // written file must end in a line break: without one, find returns npos, end + 1 wraps to
        // 0 and the loop starts over.
        const size_t end = written.find('\n', at);
        lines.push_back(written.substr(at, end - at + 1));
        at = end + 1;
    }
    // The seed is fixed and the generator's numbers are used directly with a remainder, so every
    // run makes the same 3000 files and a failure can be repeated.
    std::mt19937 random(20101217);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round)
    {
        // Each round starts again from the written file, so at most three changes separate a file
        // from it and many stay well-formed.
        std::vector<std::string> changed = lines;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < changes; ++k)
        {
            // Both indexes run from 2 to size - 2, which keeps the first two lines and the last
            // out of the choice. With 10 lines the remainder is 0 to 6 and the index 2 to 8.
            const size_t from = 2 + random() % (changed.size() - 3);
            const size_t to = 2 + random() % (changed.size() - 3);
            const size_t count = 1 + random() % 8;
            std::vector<std::string> piece(changed.begin() + static_cast<long>(from),
                                           changed.begin() +
                                               static_cast<long>(std::min(from + count, changed.size() - 1)));
            switch (random() % 3)
            {
            // Repeats the piece at another place and leaves the original where it was.
            case 0:
                changed.insert(changed.begin() + static_cast<long>(to), piece.begin(), piece.end());
                break;
            // Drops a single line, whatever the length of the piece; losing one tag of a pair
            // makes a file that is not well-formed.
            case 1:
                changed.erase(changed.begin() + static_cast<long>(from));
                break;
            // Moves the piece, erasing it first and inserting it afterwards.
            default:
                changed.erase(changed.begin() + static_cast<long>(from),
                              changed.begin() + static_cast<long>(from + piece.size()));
                // The target was chosen before the erasure and may now lie past the end, so it is
                // held before the last line. With 10 lines, five of them erased and a target of 8,
                // the piece goes in at min(8, 4) = 4.
                changed.insert(changed.begin() + static_cast<long>(std::min(to, changed.size() - 1)), piece.begin(),
                               piece.end());
                break;
            }
        }
        std::string xml;
        for (const std::string& line : changed)
            xml += line;
        const std::string tree = Outcome(xml, JobFileParser::TreeOnly);
        // Adds one when the outcome begins with the number 0, which this count takes for Accepted.
        accepted += tree[0] == '0';
        // Stops at the first difference and prints the whole file that caused it, as thousands of
        // further rounds would add little.
        ASSERT_EQ(Outcome(xml, JobFileParser::Automatic), tree) << xml;
    }
    // Two refusals can agree without any order being compared, so more than a tenth of the 3000
    // files must be read whole for the test to mean something.
    EXPECT_GT(accepted, 300) << "too few changed files were read whole";
}
