#include "job/JobFileReader.h"

#include "app/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/XmlTree.h"

#include <new>
#include <string_view>

namespace {

// Counts come from the file: they are checked before anything is allocated from them.
constexpr int kMaxSerramenti = 100000;
constexpr int kMaxArticoliPerSerramento = 10000;
// Many entries each declaring the largest parts list would still ask for billions of lines.
constexpr long long kMaxArticoliPerCommessa = 500000;

using Element = CXmlTree::Element;

// Field names are ASCII; element names are compared as the UTF-8 they are.
bool HasName(const Element& e, const wchar_t* name)
{
    const std::string_view actual = e.name;
    size_t k = 0;
    for (; name[k]; ++k)
        if (k >= actual.size() || actual[k] != static_cast<char>(name[k]))
            return false;
    return k == actual.size();
}

wxString Text(const Element& e)
{
    return wxString::FromUTF8Unchecked(e.text.data(), e.text.size());
}

int Integer(const Element& e)
{
    return LeadingInt(Text(e));
}

// The position in a numbered name such as "Serramento12" when it is below `count`, written as
// the writer writes it (no sign, no leading zero); -1 for any other name.
int NumberedPosition(std::string_view name, std::string_view word, int count)
{
    if (name.size() <= word.size() || name.substr(0, word.size()) != word)
        return -1;
    const std::string_view digits = name.substr(word.size());
    if (digits[0] == '0' && digits.size() > 1)
        return -1;
    long long value = 0;
    for (const char d : digits)
    {
        if (d < '0' || d > '9')
            return -1;
        value = value * 10 + (d - '0');
        if (value >= count)
            return -1;
    }
    return static_cast<int>(value);
}

class CJobFileReader
{
public:
    CJobFileReader(const CXmlTree& tree, CCommessa& commessa) : m_tree(tree), m_commessa(commessa) {}

    // False when a count in the file is beyond the bounds.
    bool ReadRoot()
    {
        uint32_t serramenti = CXmlTree::kNone;
        for (uint32_t c = m_tree[m_tree.Root()].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const Element& e = m_tree[c];
            if (HasName(e, L"Cliente"))
                m_commessa.Cliente = Text(e);
            else if (HasName(e, L"Descrizione"))
                m_commessa.Descrizione = Text(e);
            else if (HasName(e, L"Estrusore"))
                m_commessa.Estrusore = Integer(e);
            else if (HasName(e, L"Profilo"))
                m_commessa.Profilo = Integer(e);
            else if (HasName(e, L"Serramenti"))
                serramenti = c;
        }
        return serramenti == CXmlTree::kNone || ReadSerramenti(serramenti);
    }

private:
    uint32_t FirstChildNamed(uint32_t parent, const wchar_t* name) const
    {
        for (uint32_t c = m_tree[parent].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
            if (HasName(m_tree[c], name))
                return c;
        return CXmlTree::kNone;
    }

    // The count under "Numero"; 0 when there is none, or it is zero or below.
    int Count(uint32_t element) const
    {
        const uint32_t numero = FirstChildNamed(element, L"Numero");
        if (numero == CXmlTree::kNone)
            return 0;
        const int count = Integer(m_tree[numero]);
        return count > 0 ? count : 0;
    }

    bool ReadSerramenti(uint32_t element)
    {
        const int count = Count(element);
        if (count == 0)
            return true;
        if (count > kMaxSerramenti)
            return false;
        m_commessa.Serramenti.assign(static_cast<size_t>(count), CSerramento());
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const int position = NumberedPosition(m_tree[c].name, "Serramento", count);
            if (position >= 0 && !ReadSerramento(c, m_commessa.Serramenti[static_cast<size_t>(position)]))
                return false;
        }
        return true;
    }

    bool ReadSerramento(uint32_t element, CSerramento& serramento)
    {
        uint32_t articoli = CXmlTree::kNone;
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const Element& e = m_tree[c];
            if (HasName(e, L"Articoli"))
            {
                articoli = c;
                continue;
            }
            for (const SerramentoField& f : kSerramentoFields)
            {
                if (HasName(e, f.name))
                {
                    if (f.text)
                        serramento.*f.text = Text(e);
                    else if (f.integer)
                        serramento.*f.integer = Integer(e);
                    else
                        serramento.*f.flag = Integer(e) != 0;
                    break;
                }
            }
        }
        return articoli == CXmlTree::kNone || ReadArticoli(articoli, serramento);
    }

    // Without a count, or with a count of zero or below, the parts list stays as it is.
    bool ReadArticoli(uint32_t element, CSerramento& serramento)
    {
        const int count = Count(element);
        if (count == 0)
            return true;
        m_lines += count - static_cast<long long>(serramento.Articoli.size());
        if (count > kMaxArticoliPerSerramento || m_lines > kMaxArticoliPerCommessa)
            return false;
        serramento.Articoli.assign(static_cast<size_t>(count), CArticolo());
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const int position = NumberedPosition(m_tree[c].name, "Articolo", count);
            if (position >= 0)
                ReadArticolo(c, serramento.Articoli[static_cast<size_t>(position)]);
        }
        return true;
    }

    void ReadArticolo(uint32_t element, CArticolo& articolo)
    {
        articolo.Quantita = 1;
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const Element& e = m_tree[c];
            for (const ArticoloField& f : kArticoloFields)
            {
                if (HasName(e, f.name))
                {
                    if (f.text)
                        articolo.*f.text = Text(e);
                    else
                        articolo.*f.integer = Integer(e);
                    break;
                }
            }
        }
    }

    const CXmlTree& m_tree;
    CCommessa& m_commessa;
    long long m_lines = 0;
};

} // namespace

JobFileStatus ReadJobFile(const std::string& bytes, CCommessa& commessa, JobFileParser parser)
{
    try
    {
        CXmlTree tree;
        if (parser == JobFileParser::LibraryOnly || !ParsePlainXml(bytes, tree))
        {
            tree = CXmlTree();
            if (!ParseXmlWithLibrary(bytes, tree))
                return JobFileStatus::Unreadable;
        }
        if (tree.Empty())
            return JobFileStatus::Unreadable;
        if (!HasName(tree[tree.Root()], L"km4_root"))
            return JobFileStatus::NotAJobFile;
        return CJobFileReader(tree, commessa).ReadRoot() ? JobFileStatus::Accepted : JobFileStatus::Unreadable;
    }
    // The bounds keep a legitimate order far from this; a machine short of memory still gets
    // a refusal rather than a crash.
    catch (const std::bad_alloc&)
    {
        return JobFileStatus::Unreadable;
    }
}
