#include "job/XmlTree.h"

#include "job/XmlNesting.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

// A job file nests six deep; the bound keeps the library's recursive tree from exhausting the
// stack on a hostile file.
constexpr int kMaxNesting = 1000;

bool IsWhiteOnly(const wxString& text)
{
    for (const wchar_t* p = text.wc_str(); *p; ++p)
        if (*p != L' ' && *p != L'\t' && *p != L'\r' && *p != L'\n')
            return false;
    return true;
}

std::string_view Keep(CXmlTree& tree, const wxString& text)
{
    return tree.Keep(text.utf8_string());
}

void CopyElement(const wxXmlNode* node, uint32_t parent, CXmlTree& tree)
{
    const uint32_t element = tree.Add(Keep(tree, node->GetName()), parent);
    bool hasText = false;
    for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext())
    {
        switch (c->GetType())
        {
        case wxXML_ELEMENT_NODE:
            CopyElement(c, element, tree);
            break;
        case wxXML_TEXT_NODE:
        case wxXML_CDATA_SECTION_NODE:
            if (!hasText && !IsWhiteOnly(c->GetContent()))
            {
                tree.SetText(element, Keep(tree, c->GetContent()));
                hasText = true;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

bool ParseXmlWithLibrary(const std::string& bytes, CXmlTree& tree)
{
    if (!XmlNestingWithin(bytes, kMaxNesting))
        return false;
    wxXmlDocument document;
    {
        // The caller shows one message of its own; the parser's log would add another.
        wxLogNull quiet;
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        // Whitespace is kept so that a value beginning with a line break is read whole (the
        // library drops each whitespace piece of a text otherwise); it is dropped above.
        if (!document.Load(stream, wxS("UTF-8"), wxXMLDOC_KEEP_WHITESPACE_NODES))
            return false;
    }
    if (!document.GetRoot())
        return false;
    CopyElement(document.GetRoot(), CXmlTree::kNone, tree);
    return true;
}
