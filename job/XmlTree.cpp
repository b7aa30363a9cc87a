/*
 * Keeps the elements in one vector, linked by index so that the links survive its growth, and
 * packs short texts into shared blocks to save allocations. KeepName stores a repeated name once.
 */
#include "job/XmlTree.h"

#include "job/JobFileLimits.h"

namespace {

constexpr size_t kBlockSize = 64 * 1024;

} // namespace

CXmlTree::CXmlTree() : m_maxElements(static_cast<size_t>(kMaxElementiFileCommessa)) {}

uint32_t CXmlTree::Add(std::string_view name, uint32_t parent)
{
    // A full tree adds nothing; the kNone returned must not be used as an index.
    if (m_elements.size() >= m_maxElements)
        return kNone;
    const auto index = static_cast<uint32_t>(m_elements.size());
    Element& added = m_elements.emplace_back();
    added.name = name;
    if (parent != kNone)
    {
        Element& p = m_elements[parent];
        // For children 1 and 2 of element 0, the first sets firstChild and lastChild to 1; the
        // second sets element 1's next and the parent's lastChild to 2.
        if (p.lastChild == kNone)
            p.firstChild = index;
        else
            m_elements[p.lastChild].next = index;
        p.lastChild = index;
    }
    return index;
}

std::string_view CXmlTree::Keep(std::string_view text)
{
    // A long text gets a block of its own; the one being filled goes on after it.
    if (text.size() > kBlockSize / 4)
        return m_blocks.emplace_back(text);
    // A block is only appended to within its capacity, so it does not reallocate and views handed
    // out earlier stay valid.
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
    if (text.size() > kBlockSize / 4)
        return m_blocks.emplace_back(std::move(text));
    return Keep(std::string_view(text));
}

std::string_view CXmlTree::KeepName(std::string_view name)
{
    const auto known = m_names.find(name);
    if (known != m_names.end())
        return *known;
    const std::string_view kept = Keep(name);
    // The kept copy goes in, not `name`, whose bytes may be gone before the tree is.
    m_names.insert(kept);
    return kept;
}
