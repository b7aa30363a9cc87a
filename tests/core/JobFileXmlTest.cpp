#include "job/speed/XmlTree.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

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
        "<!DOCTYPE r><r/>",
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

TEST(JobFileXml, TheFastParserNeverAcceptsWhatTheLibraryWouldReadOtherwise)
{
    // Damaged copies of a written file: whatever the fast parser accepts, the library must
    // accept and read the same way.
    const std::string written = ReadFileBytes(KM4_TEST_DATA_DIR "/jobfile/expected.km4");
    const char pieces[] = {'<', '>', '/', '&', ';', '#', 'x', ']', '\r', '\n', ' ', '\0', '\x80', '\xC3', '\xE0',
                           '\xFF', 'a', '0', '"', '!', '?', '-'};
    std::mt19937 random(20101217);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round)
    {
        std::string damaged = written;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < changes; ++k)
        {
            const size_t at = random() % damaged.size();
            const char piece = pieces[random() % sizeof pieces];
            switch (random() % 3)
            {
            case 0: damaged[at] = piece; break;
            case 1: damaged.insert(at, 1, piece); break;
            default: damaged.erase(at, 1 + random() % 4); break;
            }
        }
        const std::string plain = Plain(damaged);
        if (plain == "declined")
            continue;
        ++accepted;
        ASSERT_EQ(plain, Library(damaged)) << damaged;
    }
    EXPECT_GT(accepted, 100) << "too few damaged copies were compared";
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
