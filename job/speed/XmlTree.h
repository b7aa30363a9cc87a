#pragma once

// Measured by BM_JobFileLoad and BM_JobFileLoadHostile (bench/JobFileBench.cpp, tools/bench-jobfile.sh).

#include "job/speed/BulkMemory.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

struct JobFileProblem;

// The elements of an XML document as the job file reader needs them: names, the first text of
// each element that is not whitespace alone, and the element children in document order.
// Texts are UTF-8 with references already replaced. Views may point into the parsed bytes, so
// the tree lives no longer than they do.
//
// The tree holds at most as many elements as the largest order the reader accepts: Add
// refuses the one beyond, so a hostile file never gets a tree bigger than a legal one.
class CXmlTree
{
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Element
    {
        std::string_view name;
        std::string_view text;
        uint32_t firstChild = kNone;
        uint32_t lastChild = kNone;
        uint32_t next = kNone;
        // Whether the reader may look at it; see Wanted.
        bool wanted = true;
    };
    // Elements are placed in raw memory and never destroyed one by one.
    static_assert(std::is_trivially_destructible_v<Element>);

    // Which elements the reader looks at: one whose parent is kept and `wanted` accepts its
    // name. The others are still read (their nesting and number count against the bounds), but
    // never linked into their parent, and their room is given back when they end: a file of
    // millions of elements nobody reads costs no memory for them.
    using Wanted = bool (*)(const CXmlTree& tree, uint32_t parent, std::string_view name);

    // At most as many elements as the largest job file has; all of them kept unless `wanted`.
    explicit CXmlTree(Wanted wanted = nullptr);
    CXmlTree(size_t maxElements, Wanted wanted = nullptr);
    // Views point into the tree's own storage.
    CXmlTree(const CXmlTree&) = delete;
    CXmlTree& operator=(const CXmlTree&) = delete;

    bool Empty() const { return m_count == 0; }
    // The root is the first element added.
    uint32_t Root() const { return 0; }
    const Element& operator[](uint32_t index) const { return Elements()[index]; }

    // Adds an element as the last child of `parent` (kNone for the root); returns its index,
    // or kNone when the tree already holds as many elements as it may.
    uint32_t Add(std::string_view name, uint32_t parent);
    // To be called when the element ends: one that is not kept gives its room back, and with it
    // that of all its children, added after it.
    void End(uint32_t element)
    {
        if (!Elements()[element].wanted)
            m_count = element;
    }
    void SetText(uint32_t element, std::string_view text) { Elements()[element].text = text; }
    void SetName(uint32_t element, std::string_view name) { Elements()[element].name = name; }
    // Keeps a copy of a text that is not in the parsed bytes for as long as the tree lives.
    std::string_view Keep(std::string_view text);
    // The same, taking the text over when it is long rather than copying it.
    std::string_view Keep(std::string&& text);
    // The same, for a name: each different name is kept once.
    std::string_view KeepName(std::string_view name);
    // The element's text, when it is a long one the tree took over: handed on rather than
    // copied, and the element's text is empty afterwards. Nothing for any other text, which
    // stays where it is.
    std::optional<std::string> GiveUpText(uint32_t element);

private:
    Element* Elements() const { return reinterpret_cast<Element*>(m_elements.Data()); }

    // Elements lie in one reserved stretch and texts in blocks, so that growing never copies
    // what is there: the peak memory of a large document stays that of the document.
    size_t m_maxElements;
    Wanted m_wanted;
    CBulkMemory m_elements;
    size_t m_count = 0;
    size_t m_added = 0; // kept or not: the bound is on the elements of the file
    std::deque<std::string> m_blocks;
    std::string* m_block = nullptr; // the block being filled, never grown past its capacity
    // The texts taken over whole, by where their bytes are.
    std::unordered_map<const char*, std::string*> m_takenOver;
    std::unordered_set<std::string_view> m_names;
};

// Reads a document written in the plain form this program writes (job/speed/PlainXml.h): UTF-8,
// elements without attributes, text with the predefined and numeric references, comments,
// processing instructions and a document type declaration that defines nothing, nothing else.
// Returns false for anything beyond that, well-formed or not; then the tree is to be thrown
// away and the document given to ParseXmlWithLibrary, which has the last word. Far faster than
// the library on the files that matter: the ones this program wrote.
bool ParsePlainXml(std::string_view bytes, CXmlTree& tree);

// Reads any document through the XML library (expat), in any encoding it knows, building the
// tree as the library reports the elements. False when it is not well-formed XML, or nests
// deeper or holds more elements than a job file ever could; such a file is given up as soon as
// the bound is passed. Where and why the reading stopped goes into `problem` when given.
bool ParseXmlWithLibrary(std::string_view bytes, CXmlTree& tree, JobFileProblem* problem = nullptr);
