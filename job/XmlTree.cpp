#include "job/XmlTree.h"

uint32_t CXmlTree::Add(std::string_view name, uint32_t parent)
{
    const auto index = static_cast<uint32_t>(m_elements.size());
    Element& added = m_elements.emplace_back();
    added.name = name;
    if (parent != kNone)
    {
        Element& p = m_elements[parent];
        if (p.lastChild == kNone)
            p.firstChild = index;
        else
            m_elements[p.lastChild].next = index;
        p.lastChild = index;
    }
    return index;
}
