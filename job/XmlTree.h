#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The elements of an XML document as the job file reader needs them: names, the first text of
// each element that is not whitespace alone, and the element children in document order.
// Texts are UTF-8 with references already replaced. Views may point into the parsed bytes, so
// the tree lives no longer than they do.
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

    bool Empty() const { return m_elements.empty(); }
    // The root is the first element added.
    uint32_t Root() const { return 0; }
    const Element& operator[](uint32_t index) const { return m_elements[index]; }

    void Reserve(size_t elements) { m_elements.reserve(elements); }
    // Adds an element as the last child of `parent` (kNone for the root); returns its index.
    uint32_t Add(std::string_view name, uint32_t parent);
    void SetText(uint32_t element, std::string_view text) { m_elements[element].text = text; }
    // Keeps a text that is not in the parsed bytes for as long as the tree lives.
    std::string_view Keep(std::string text) { return m_kept.emplace_back(std::move(text)); }

private:
    std::vector<Element> m_elements;
    std::deque<std::string> m_kept;
};

// Reads a document written in the plain form this program writes: UTF-8, elements without
// attributes, text with the predefined and numeric references, nothing else. Returns false for
// anything beyond that, well-formed or not; then the tree is to be thrown away and the document
// given to ParseXmlWithLibrary, which has the last word. Far faster than the library on the
// files that matter: the ones this program wrote.
bool ParsePlainXml(const std::string& bytes, CXmlTree& tree);

// Reads any document through the XML library. False when it is not well-formed XML (or nests
// deeper than a job file ever could).
bool ParseXmlWithLibrary(const std::string& bytes, CXmlTree& tree);
