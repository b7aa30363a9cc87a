/*
 * Holds a document's elements in one array, linked by index, and the texts that need a copy in
 * strings whose bytes stay put. Add appends elements in document order, so a parent must be added
 * before its children. Keep returns views into that storage for elements to carry, and GiveUpText
 * later finds a long text by its address and moves it out.
 */
#include "job/speed/XmlTree.h"

#include "job/JobFileLimits.h"

#include <new>

namespace {

constexpr size_t kBlockSize = 64 * 1024;

} // namespace

CXmlTree::CXmlTree(Wanted wanted) : CXmlTree(static_cast<size_t>(kMaxElementiFileCommessa), wanted) {}

CXmlTree::CXmlTree(size_t maxElements, Wanted wanted)
    : m_maxElements(maxElements), m_wanted(wanted), m_elements(maxElements * sizeof(Element))
{
}

uint32_t CXmlTree::Add(std::string_view name, uint32_t parent)
{
    if (m_added >= m_maxElements || !m_elements.Grow((m_count + 1) * sizeof(Element)))
        return kNone;
    ++m_added;
    const auto index = static_cast<uint32_t>(m_count++);
    Element* const elements = Elements();
    Element& added = *new (elements + index) Element();
    added.name = name;
    if (parent != kNone)
        added.wanted = elements[parent].wanted && (!m_wanted || m_wanted(*this, parent, name));
    // An unwanted element still gets an index, but End frees that slot for reuse, so a link to it
    // would later lead to another element.
    if (parent != kNone && added.wanted)
    {
        Element& p = elements[parent];
        if (p.lastChild == kNone)
            p.firstChild = index;
        else
            elements[p.lastChild].next = index;
        p.lastChild = index;
    }
    return index;
}

std::string_view CXmlTree::Keep(std::string_view text)
{
    // A long text gets a block of its own; the one being filled goes on after it.
    if (text.size() > kBlockSize / 4)
        return m_blocks.emplace_back(text);
    // Opening a new block before the capacity runs out keeps append from reallocating, which would
    // leave earlier views dangling. The tail left behind is under 16 KiB, a quarter of a block.
    if (!m_block || m_block->capacity() - m_block->size() < text.size())
    {
        m_block = &m_blocks.emplace_back();
        m_block->reserve(kBlockSize);
    }
    const size_t at = m_block->size();
    m_block->append(text);
    return std::string_view(m_block->data() + at, text.size());
}

std::string_view CXmlTree::Keep(std::string&& text)
{
    if (text.size() <= kBlockSize / 4)
        return Keep(std::string_view(text));
    std::string& kept = m_blocks.emplace_back(std::move(text));
    m_takenOver.emplace(kept.data(), &kept);
    return kept;
}

std::optional<std::string> CXmlTree::GiveUpText(uint32_t element)
{
    std::string_view& text = Elements()[element].text;
    const auto taken = m_takenOver.find(text.data());
    // A view of other bytes, or of only part of a string, is not given up.
    if (taken == m_takenOver.end() || taken->second->size() != text.size())
        return std::nullopt;
    std::string own = std::move(*taken->second);
    m_takenOver.erase(taken);
    text = std::string_view();
    // Room reserved far beyond the text (the rest of a large document) is given back by a copy
    // of the text alone, which then costs less than a quarter of that room.
    if (own.capacity() / 4 > own.size())
        own.shrink_to_fit();
    return own;
}

std::string_view CXmlTree::KeepName(std::string_view name)
{
    const auto known = m_names.find(name);
    if (known != m_names.end())
        return *known;
    // The set must hold the kept copy, as the caller's bytes may not last.
    const std::string_view kept = Keep(name);
    m_names.insert(kept);
    return kept;
}
