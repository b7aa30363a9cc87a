#pragma once

// Measured by BM_JobFileLoad and BM_JobFileLoadHostile (bench/JobFileBench.cpp, tools/bench-jobfile.sh).

#include "job/speed/BulkMemory.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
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
    };
    // Elements are placed in raw memory and never destroyed one by one.
    static_assert(std::is_trivially_destructible_v<Element>);

    // At most as many elements as the largest job file has.
    CXmlTree();
    explicit CXmlTree(size_t maxElements);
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
    void SetText(uint32_t element, std::string_view text) { Elements()[element].text = text; }
    // Keeps a copy of a text that is not in the parsed bytes for as long as the tree lives.
    std::string_view Keep(std::string_view text);
    // The same, taking the text over when it is long rather than copying it.
    std::string_view Keep(std::string&& text);
    // The same, for a name: each different name is kept once.
    std::string_view KeepName(std::string_view name);

private:
    Element* Elements() const { return reinterpret_cast<Element*>(m_elements.Data()); }

    // Elements lie in one reserved stretch and texts in blocks, so that growing never copies
    // what is there: the peak memory of a large document stays that of the document.
    size_t m_maxElements;
    CBulkMemory m_elements;
    size_t m_count = 0;
    std::deque<std::string> m_blocks;
    std::string* m_block = nullptr; // the block being filled, never grown past its capacity
    std::unordered_set<std::string_view> m_names;
};

// Reads a document written in the plain form this program writes: UTF-8, elements without
// attributes, text with the predefined and numeric references, nothing else. Returns false for
// anything beyond that, well-formed or not; then the tree is to be thrown away and the document
// given to ParseXmlWithLibrary, which has the last word. Far faster than the library on the
// files that matter: the ones this program wrote.
bool ParsePlainXml(std::string_view bytes, CXmlTree& tree);

// Reads any document through the XML library (expat), in any encoding it knows, building the
// tree as the library reports the elements. False when it is not well-formed XML, or nests
// deeper or holds more elements than a job file ever could; such a file is given up as soon as
// the bound is passed. Where and why the reading stopped goes into `problem` when given.
bool ParseXmlWithLibrary(std::string_view bytes, CXmlTree& tree, JobFileProblem* problem = nullptr);
