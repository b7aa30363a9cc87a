// The XML library's reading for every document the plain parser gives up on; measured by
// BM_JobFileLoadHostile (bench/JobFileBench.cpp, tools/bench-jobfile.sh).

#include "job/speed/PlainXml.h"
#include "job/speed/XmlTree.h"

#include "job/JobFileLimits.h"
#include "job/JobFileProblem.h"
#include "job/speed/BulkMemory.h"

#include <wx/strconv.h>

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// Encodings expat does not know itself (it knows UTF-8, UTF-16, ISO-8859-1 and US-ASCII): a
// single-byte encoding the toolkit can convert, such as windows-1252, is mapped byte by byte.
// Expat itself refuses a map that would change the meaning of ASCII markup.
int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conv(wxString::FromUTF8(name));
    if (!conv.IsOk())
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
    {
        const char in[2] = {static_cast<char>(byte), '\0'};
        wchar_t out[4] = {};
        const size_t length = byte == 0 ? size_t(wxCONV_FAILED) : conv.ToWChar(out, 4, in, 1);
        info->map[byte] = length == 1 ? static_cast<int>(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Expat's memory. Its buffer of the document and most of its blocks come from `new`, where the
// rest of the reading's memory comes from, so that what it holds is counted with the rest
// wherever allocations are watched (the reader's memory tests). A block it grows past a
// megabyte (where it gathers a name of millions of letters) moves to the C library's realloc,
// which grows a large block without a second copy beside it.
struct alignas(std::max_align_t) ExpatBlock
{
    size_t size;
    bool grownInPlace;
};
constexpr size_t kGrownInPlace = 1 << 20;

ExpatBlock* BlockOf(void* data)
{
    return static_cast<ExpatBlock*>(data) - 1;
}

void* XMLCALL Allocate(size_t size)
{
    auto* block = static_cast<ExpatBlock*>(::operator new(sizeof(ExpatBlock) + size, std::nothrow));
    if (!block)
        return nullptr;
    *block = {size, false};
    AdviseHugePages(block + 1, size);
    return block + 1;
}

void XMLCALL Free(void* data)
{
    if (!data)
        return;
    ExpatBlock* block = BlockOf(data);
    if (block->grownInPlace)
        std::free(block);
    else
        ::operator delete(block);
}

void* XMLCALL Reallocate(void* data, size_t size)
{
    if (!data)
        return Allocate(size);
    ExpatBlock* block = BlockOf(data);
    if (block->grownInPlace)
    {
        auto* grown = static_cast<ExpatBlock*>(std::realloc(block, sizeof(ExpatBlock) + size));
        if (!grown)
            return nullptr;
        grown->size = size;
        return grown + 1;
    }
    ExpatBlock* moved;
    if (size >= kGrownInPlace)
    {
        moved = static_cast<ExpatBlock*>(std::malloc(sizeof(ExpatBlock) + size));
        if (!moved)
            return nullptr;
        *moved = {size, true};
    }
    else
    {
        void* allocated = Allocate(size);
        if (!allocated)
            return nullptr;
        moved = BlockOf(allocated);
    }
    std::memcpy(moved + 1, data, std::min(size, block->size));
    Free(data);
    return moved + 1;
}

const XML_Memory_Handling_Suite kMemory = {Allocate, Reallocate, Free};

// The document goes to expat in pieces of this size, which it copies into a buffer of its own:
// a whole copy of a large document would be one more document's size in memory.
constexpr size_t kPiece = 64 * 1024;

// Builds the tree while expat reads the document, so that the depth and the number of
// elements are bounded before they cost anything. The texts follow the toolkit's document
// model, which the reader was written against: a text is the character data between two
// pieces of markup (references and entities do not break it), a CDATA section is a text of its
// own, and an element's text is the first of these that is not whitespace alone.
class CExpatTreeBuilder
{
public:
    explicit CExpatTreeBuilder(CXmlTree& tree) : m_tree(tree), m_parser(XML_ParserCreate_MM(nullptr, &kMemory, nullptr))
    {
    }
    ~CExpatTreeBuilder()
    {
        if (m_parser)
            XML_ParserFree(m_parser);
    }
    CExpatTreeBuilder(const CExpatTreeBuilder&) = delete;
    CExpatTreeBuilder& operator=(const CExpatTreeBuilder&) = delete;

    bool Parse(std::string_view bytes, JobFileProblem* problem)
    {
        if (!m_parser)
            return false;
        if (bytes.size() > static_cast<size_t>(INT_MAX))
        {
            if (problem)
            {
                problem->kind = JobFileProblem::Kind::TooLarge;
                problem->limit = INT_MAX;
            }
            return false;
        }
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, OnStart, OnEnd);
        XML_SetCharacterDataHandler(m_parser, OnText);
        XML_SetCdataSectionHandler(m_parser, OnMarkup, OnMarkup);
        XML_SetCommentHandler(m_parser, OnComment);
        XML_SetProcessingInstructionHandler(m_parser, OnInstruction);
        // A default handler keeps expat from expanding the entities a document type declares,
        // as in the toolkit: their references are dropped, and no small file can expand into
        // a large one.
        XML_SetDefaultHandler(m_parser, OnOther);
        XML_SetUnknownEncodingHandler(m_parser, OnUnknownEncoding, nullptr);
        // A text is as long as it stands in the document, or shorter (longer only in an
        // encoding other than UTF-8). That room is reserved, not touched: a long text then grows
        // without being copied again and again, and only what it uses is memory. The first long
        // text is taken over with it; any after it grows as usual.
        m_text.reserve(bytes.size());
        AdviseHugePages(m_text.data(), m_text.capacity());
        bool parsed = true;
        size_t at = 0;
        do
        {
            // A token that does not end in a piece is read again from its start with the next
            // one: a piece at least as long as what is pending keeps a long token (a name of
            // millions of letters) from being read again and again.
            const XML_Index index = XML_GetCurrentByteIndex(m_parser);
            const size_t pending = index >= 0 && static_cast<size_t>(index) <= at ? at - static_cast<size_t>(index) : 0;
            const size_t length = std::min(bytes.size() - at, std::max(kPiece, pending));
            const bool last = at + length == bytes.size();
            parsed = XML_Parse(m_parser, bytes.data() + at, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) ==
                     XML_STATUS_OK;
            at += length;
        } while (parsed && at < bytes.size());
        if (parsed && !m_stopped && !m_tree.Empty())
            return true;
        if (problem)
            Explain(bytes, *problem);
        return false;
    }

private:
    // Where the parser stopped, and why: a bound passed, or what is there.
    void Explain(std::string_view bytes, JobFileProblem& problem) const
    {
        if (IsXmlWhiteOnly(bytes))
        {
            problem.kind = JobFileProblem::Kind::Empty;
            return;
        }
        const XML_Index index = XML_GetCurrentByteIndex(m_parser);
        const size_t offset = index < 0 ? bytes.size() : static_cast<size_t>(index);
        problem.StoppedAt(bytes, offset, XML_GetCurrentLineNumber(m_parser), XML_GetCurrentColumnNumber(m_parser) + 1);
        if (m_stopped && m_tooDeep)
        {
            problem.kind = JobFileProblem::Kind::TooDeep;
            problem.limit = kMaxNestingFileCommessa;
        }
        else if (m_stopped)
        {
            problem.kind = JobFileProblem::Kind::TooManyElements;
            problem.limit = kMaxElementiFileCommessa;
        }
        else
            problem.kind = JobFileProblem::Kind::NotWellFormed;
    }

    static CExpatTreeBuilder& Self(void* data) { return *static_cast<CExpatTreeBuilder*>(data); }

    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**)
    {
        CExpatTreeBuilder& self = Self(data);
        if (self.m_stopped)
            return;
        self.EndText();
        if (self.m_open.size() >= static_cast<size_t>(kMaxNestingFileCommessa))
        {
            self.m_tooDeep = true;
            return self.Stop();
        }
        const uint32_t parent = self.m_open.empty() ? CXmlTree::kNone : self.m_open.back();
        // The name is expat's only while this runs: kept for an element the reader looks at,
        // forgotten for any other (a name of millions of letters nobody reads costs nothing).
        const uint32_t element = self.m_tree.Add(name, parent);
        if (element == CXmlTree::kNone)
            return self.Stop();
        self.m_tree.SetName(element, self.m_tree[element].wanted ? self.m_tree.KeepName(name) : std::string_view());
        self.m_open.push_back(element);
        self.m_wantText = self.m_tree[element].wanted;
    }

    static void XMLCALL OnEnd(void* data, const XML_Char*)
    {
        CExpatTreeBuilder& self = Self(data);
        if (self.m_stopped)
            return;
        self.EndText();
        self.m_tree.End(self.m_open.back());
        self.m_open.pop_back();
        self.m_wantText = !self.m_open.empty() && self.m_tree[self.m_open.back()].wanted &&
                          self.m_tree[self.m_open.back()].text.empty();
    }

    // Called for every line of a text: kept short.
    static void XMLCALL OnText(void* data, const XML_Char* text, int length)
    {
        CExpatTreeBuilder& self = Self(data);
        if (!self.m_wantText)
            return;
        // Expat reports each line break on its own.
        if (length == 1)
            self.m_text.push_back(*text);
        else
            self.m_text.append(text, static_cast<size_t>(length));
    }

    static void XMLCALL OnMarkup(void* data) { Self(data).EndText(); }
    static void XMLCALL OnComment(void* data, const XML_Char*) { Self(data).EndText(); }
    static void XMLCALL OnInstruction(void* data, const XML_Char*, const XML_Char*) { Self(data).EndText(); }
    static void XMLCALL OnOther(void*, const XML_Char*, int) {}

    // The text gathered since the last markup becomes the open element's text when it is the
    // first one that is not whitespace alone.
    void EndText()
    {
        if (m_text.empty())
            return;
        if (!m_stopped && !m_open.empty() && !IsXmlWhiteOnly(m_text))
        {
            const uint32_t element = m_open.back();
            if (m_tree[element].wanted && m_tree[element].text.empty())
            {
                m_tree.SetText(element, m_tree.Keep(std::move(m_text)));
                // Once an element has its text, the rest of its character data is not wanted.
                m_wantText = false;
            }
        }
        m_text.clear();
    }

    void Stop()
    {
        m_stopped = true;
        m_wantText = false;
        XML_StopParser(m_parser, XML_FALSE);
    }

    CXmlTree& m_tree;
    XML_Parser m_parser;
    std::vector<uint32_t> m_open;
    std::string m_text;
    // Whether character data now would be the open element's text: it has none yet.
    bool m_wantText = false;
    bool m_stopped = false;
    bool m_tooDeep = false;
};

} // namespace

bool ParseXmlWithLibrary(std::string_view bytes, CXmlTree& tree, JobFileProblem* problem)
{
    return CExpatTreeBuilder(tree).Parse(bytes, problem);
}
