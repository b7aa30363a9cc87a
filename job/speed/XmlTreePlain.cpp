// The plain form read into the element tree; measured by BM_JobFileLoadHostile
// (bench/JobFileBench.cpp, tools/bench-jobfile.sh).

#include "job/speed/PlainXml.h"
#include "job/speed/XmlTree.h"

#include <vector>

namespace {

class CTreeSink
{
public:
    explicit CTreeSink(CXmlTree& tree) : m_tree(tree) {}

    bool Start(std::string_view name)
    {
        const uint32_t element = m_tree.Add(name, m_open.empty() ? CXmlTree::kNone : m_open.back());
        // More elements than any job file has: the library refuses the document.
        if (element == CXmlTree::kNone)
            return false;
        m_open.push_back(element);
        return true;
    }
    void End()
    {
        m_tree.End(m_open.back());
        m_open.pop_back();
    }
    bool WantsText() const
    {
        const CXmlTree::Element& e = m_tree[m_open.back()];
        return e.wanted && e.text.empty();
    }
    void Text(std::string_view text) { m_tree.SetText(m_open.back(), text); }
    void Text(std::string&& text) { m_tree.SetText(m_open.back(), m_tree.Keep(std::move(text))); }

private:
    CXmlTree& m_tree;
    std::vector<uint32_t> m_open;
};

} // namespace

bool ParsePlainXml(std::string_view bytes, CXmlTree& tree)
{
    CTreeSink sink(tree);
    return CPlainXmlParser<CTreeSink>(bytes, sink).Parse();
}
