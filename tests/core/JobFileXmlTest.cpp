#include "job/speed/XmlTree.h"

#include "job/Commessa.h"
#include "job/JobFileProblem.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void Dump(const CXmlTree& tree, uint32_t element, int level, std::string& out)
{
    out.append(static_cast<size_t>(level), ' ');
    out += tree[element].name;
    out += " [";
    out += tree[element].text;
    out += "]\n";
    for (uint32_t c = tree[element].firstChild; c != CXmlTree::kNone; c = tree[c].next)
        Dump(tree, c, level + 1, out);
}

// What a parser made of a document: "refused", "declined", or its elements and texts.
std::string Plain(const std::string& bytes)
{
    CXmlTree tree;
    if (!ParsePlainXml(bytes, tree))
        return "declined";
    std::string out;
    Dump(tree, tree.Root(), 0, out);
    return out;
}

std::string Library(const std::string& bytes)
{
    CXmlTree tree;
    if (!ParseXmlWithLibrary(bytes, tree))
        return "refused";
    std::string out;
    Dump(tree, tree.Root(), 0, out);
    return out;
}

// The whole reading: the status, why and where a file was refused, and the order as written.
std::string Reading(const std::string& bytes, JobFileParser parser)
{
    CCommessa order;
    JobFileProblem problem;
    const JobFileStatus status = ReadJobFile(bytes, order, parser, &problem);
    std::ostringstream out;
    out << static_cast<int>(status) << " " << static_cast<int>(problem.kind) << " " << problem.line << ":"
        << problem.column << "\n";
    if (status == JobFileStatus::Accepted)
        out << JobFileText(order);
    return out.str();
}

// Damages copies of `original` a few bytes at a time with `pieces`; each copy the fast parser
// accepts must read as the library reads it. Returns how many it accepted.
int AcceptedOfDamagedCopies(const std::string& original, std::string_view pieces)
{
    std::mt19937 random(20101217);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round)
    {
        std::string damaged = original;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < changes; ++k)
        {
            const size_t at = random() % damaged.size();
            const char piece = pieces[random() % pieces.size()];
            switch (random() % 3)
            {
            case 0:
                damaged[at] = piece;
                break;
            case 1:
                damaged.insert(at, 1, piece);
                break;
            default:
                damaged.erase(at, 1 + random() % 4);
                break;
            }
        }
        const std::string plain = Plain(damaged);
        if (plain == "declined")
            continue;
        ++accepted;
        if (plain != Library(damaged))
        {
            ADD_FAILURE() << "read otherwise by the library: " << damaged;
            break;
        }
    }
    return accepted;
}

} // namespace

TEST(JobFileXml, TheFastParserReadsWhatTheWriterWritesAsTheLibraryDoes)
{
    const std::string written = ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected.km4");
    ASSERT_NE(Plain(written), "declined");
    EXPECT_EQ(Plain(written), Library(written));
}

TEST(JobFileXml, TheFastParserLeavesTheRestToTheLibrary)
{
    // Well-formed, but beyond the plain form: the library reads them.
    const char* const wellFormed[] = {
        "<r a=\"1\"/>",
        "<r><![CDATA[x]]></r>",
        "<?xml version=\"1.1\"?><r/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>",
        "<r:x/>",
        "<r\xC3\xA0/>",
        "<r><?xml-stylesheet href=\"a\"?></r>",
    };
    for (const char* xml : wellFormed)
    {
        EXPECT_EQ(Plain(xml), "declined") << xml;
        EXPECT_NE(Library(xml), "refused") << xml;
    }

    // Not well-formed: neither accepts them.
    const std::string malformed[] = {
        "",
        "<?xml version=\"1.0\"?>",
        " <?xml version=\"1.0\"?><r/>",
        "<?xml version=\"1.0\" standalone=\"no\" encoding=\"utf-8\"?><r/>",
        "<r>",
        "<r></s>",
        "<r><a></r></a>",
        "<r/><r/>",
        "<r/>x",
        "x<r/>",
        "< r/>",
        "<r>]]></r>",
        "<r>&foo;</r>",
        "<r>&amp</r>",
        "<r>&#0;</r>",
        "<r>&#xD800;</r>",
        "<r>&#xFFFE;</r>",
        "<r>&#X41;</r>",
        "<r>\x01</r>",
        std::string("<r>\0</r>", 8),
        "<r>\xC0\x80</r>",         // overlong
        "<r>\xED\xA0\x80</r>",     // surrogate
        "<r>\xEF\xBF\xBE</r>",     // U+FFFE
        "<r>\xF4\x90\x80\x80</r>", // beyond U+10FFFF
        "<r>\xC3</r>",             // cut short
        "<r>\xE0</r>",
        "<r><!-- a -- b --></r>",
        "<r><!-- a ---></r>",
        "<r><!-- \x01 --></r>",
        "<r><!-- \xC3 --></r>",
        "<r><!-- a </r>",
        "<r><!- a --></r>",
        "<r><? pi?></r>",
        "<r><?pi\x01?></r>",
        "<r><?pi x></r>",
        "<r><?xml version=\"1.0\"?></r>",
        "<!-- a --><?xml version=\"1.0\"?><r/>",
    };
    for (const std::string& xml : malformed)
    {
        EXPECT_EQ(Plain(xml), "declined") << xml;
        EXPECT_EQ(Library(xml), "refused") << xml;
    }
}

TEST(JobFileXml, CommentsAndInstructionsAreReadPastAsTheLibraryReadsPastThem)
{
    // A file edited by hand may carry them; they end a text as any markup does.
    const char* const documents[] = {
        "<!-- before --><r>a<!-- c -->b</r><!-- after -->\n",
        "<?xml version=\"1.0\"?>\n<!-- c -->\n<?pi x?>\n<r><?pi?> <?pi \xC3\xA0?>x</r>\n<?pi after ? > ?>",
        "<r><a> <!----> </a><b><!---->x<!-- - -->y</b><c><!--->-->z</c></r>",
    };
    for (const char* xml : documents)
    {
        EXPECT_NE(Plain(xml), "declined") << xml;
        EXPECT_EQ(Plain(xml), Library(xml)) << xml;
    }
}

TEST(JobFileXml, DocumentTypesWithoutDefinitionsAreReadAsTheLibraryReadsThem)
{
    // How each declaration is read: by the fast parser as the library reads it; by the library
    // alone, which reads what the fast parser declines; or by neither, as it is not XML.
    enum class Read
    {
        Fast,
        LibraryOnly,
        Neither,
    };
    struct Case
    {
        std::string xml;
        Read read;
    };
    const std::string root = "<km4_root><Cliente>a &amp; b\r\nc&#65;</Cliente></km4_root>";
    const Case cases[] = {
        {"<!DOCTYPE km4_root>" + root, Read::Fast},
        {"<!DOCTYPE km4_root >\n" + root + "\n", Read::Fast},
        {"<!DOCTYPE\n\tkm4_root\r\n>" + root, Read::Fast},
        {"<!DOCTYPE km4_root SYSTEM \"km4.dtd\">" + root, Read::Fast},
        {"<!DOCTYPE km4_root SYSTEM 'say \"x\"'>" + root, Read::Fast},
        {"<!DOCTYPE km4_root SYSTEM \"http://tarvo.example/km4.dtd#v\xC3\xA0 1\"  >" + root, Read::Fast},
        {"<!DOCTYPE km4_root\nSYSTEM\n''\n>" + root, Read::Fast},
        {"<!DOCTYPE km4_root PUBLIC \"-//Tarvo//DTD Commessa 1.0//IT\" \"km4.dtd\">" + root, Read::Fast},
        {"<!DOCTYPE km4_root PUBLIC 'a\r\nz A-Z 0-9 -()+,./:=?;!*#@$_%' \"\">" + root, Read::Fast},
        {"<!DOCTYPE km4_root PUBLIC \"it's\" ''>" + root, Read::Fast},
        // Not a validating reading: the name need not be the root's.
        {"<!DOCTYPE other>" + root, Read::Fast},
        {"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<!-- c -->\n<?pi x?>\n"
         "<!DOCTYPE km4_root SYSTEM \"a\">\n<!-- after -->\n<?pi?>\n" +
             root,
         Read::Fast},
        {"\xEF\xBB\xBF<!DOCTYPE km4_root>" + root, Read::Fast},

        // Definitions of its own, or anything beyond the plain names.
        {"<!DOCTYPE km4_root []>" + root, Read::LibraryOnly},
        {"<!DOCTYPE km4_root [<!ENTITY e \"v\">]><km4_root><Cliente>&e;</Cliente></km4_root>", Read::LibraryOnly},
        {"<!DOCTYPE km4_root SYSTEM 'a'[<!ATTLIST Cliente x CDATA 'y'>]>" + root, Read::LibraryOnly},
        {"<!DOCTYPE km4:root><km4:root/>", Read::LibraryOnly},
        {"<!DOCTYPE km4_r\xC3\xB2ot>" + root, Read::LibraryOnly},
        // With definitions elsewhere, a reference to one the library cannot see is skipped;
        // without them it is an error. Either way the fast parser declines it.
        {"<!DOCTYPE km4_root SYSTEM \"km4.dtd\"><km4_root><Cliente>a&e;b</Cliente></km4_root>", Read::LibraryOnly},
        {"<!DOCTYPE km4_root><km4_root><Cliente>a&e;b</Cliente></km4_root>", Read::Neither},

        {"<!DOCTYPE km4_root><!DOCTYPE km4_root>" + root, Read::Neither},
        {root + "<!DOCTYPE km4_root>", Read::Neither},
        {"<km4_root><!DOCTYPE km4_root></km4_root>", Read::Neither},
        {"<!DOCTYPE km4_root><?xml version=\"1.0\"?>" + root, Read::Neither},
        {"<!DOCTYPE km4_root>", Read::Neither},
        {"<!DOCTYPEkm4_root>" + root, Read::Neither},
        {"<!doctype km4_root>" + root, Read::Neither},
        {"<!DOCTYPE >" + root, Read::Neither},
        {"<!DOCTYPE km4_root" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM>" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM\"a\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM \"a>" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM 'a\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM \"a\" \"b\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM \"\x01\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM \"\xC3\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM \"\xEF\xBF\xBE\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC \"a\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC \"a\"\"b\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC \"a\tb\" \"c\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC 'say \"x\"' \"c\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC \"\xC3\xA0\" \"c\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root PUBLIC \"a\" \"b\" \"c\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root OTHER \"a\">" + root, Read::Neither},
        {"<!DOCTYPE km4_root SYSTEM 'a' x>" + root, Read::Neither},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xml);
        const std::string plain = Plain(c.xml);
        const std::string library = Library(c.xml);
        switch (c.read)
        {
        case Read::Fast:
            EXPECT_NE(plain, "declined");
            EXPECT_EQ(plain, library);
            break;
        case Read::LibraryOnly:
            EXPECT_EQ(plain, "declined");
            EXPECT_NE(library, "refused");
            break;
        case Read::Neither:
            EXPECT_EQ(plain, "declined");
            EXPECT_EQ(library, "refused");
            break;
        }
        // And the reading as a whole: the order, or why and where it was refused.
        EXPECT_EQ(Reading(c.xml, JobFileParser::Automatic), Reading(c.xml, JobFileParser::LibraryOnly));
    }
}

TEST(JobFileXml, TheFastParserNeverAcceptsWhatTheLibraryWouldReadOtherwise)
{
    // Damaged copies of a written file, and of a short one behind a document type declaration:
    // whatever the fast parser accepts, the library must accept and read the same way.
    const std::string written = ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected.km4");
    const char pieces[] = {'<',  '>',    '/',    '&',    ';',    '#', 'x', ']', '\r', '\n', ' ',
                           '\0', '\x80', '\xC3', '\xE0', '\xFF', 'a', '0', '"', '!',  '?',  '-'};
    EXPECT_GT(AcceptedOfDamagedCopies(written, std::string_view(pieces, sizeof pieces)), 100)
        << "too few damaged copies were compared";
    const std::string declared = "<?xml version=\"1.0\"?>\n<!DOCTYPE km4_root PUBLIC \"-//Tarvo//Commessa 1.0//IT\" "
                                 "'km4.dtd'>\n<km4_root><Cliente>a</Cliente></km4_root>\n";
    EXPECT_GT(AcceptedOfDamagedCopies(declared, "<>[]'\"\t\r\n \x01\xC3\xA0-SYTEMPUBLICD!?"), 100)
        << "too few damaged copies were compared";
}

TEST(JobFileXml, NeitherParserBuildsMoreElementsThanTheTreeMayHold)
{
    const std::string fiveElements = "<r><a/><b>x</b><c><d/></c></r>";
    for (const size_t limit : {5u, 4u})
    {
        CXmlTree plain(limit);
        EXPECT_EQ(ParsePlainXml(fiveElements, plain), limit >= 5) << limit;
        CXmlTree library(limit);
        EXPECT_EQ(ParseXmlWithLibrary(fiveElements, library), limit >= 5) << limit;
    }
}
