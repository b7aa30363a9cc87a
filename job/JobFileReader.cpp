#include "job/JobFileReader.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/JobFileLimits.h"
#include "job/JobFileProblem.h"
#include "job/speed/JobFileDirect.h"
#include "job/speed/XmlTree.h"

#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Element = CXmlTree::Element;

// Field names are ASCII; element names are compared as the UTF-8 they are.
bool HasName(std::string_view actual, const wchar_t* name)
{
    size_t k = 0;
    for (; name[k]; ++k)
        if (k >= actual.size() || actual[k] != static_cast<char>(name[k]))
            return false;
    return k == actual.size();
}

bool HasName(const Element& e, const wchar_t* name)
{
    return HasName(e.name, name);
}

// The tree's texts are well-formed UTF-8 (both parsers see to it), as the order keeps them. A
// long text the tree holds on its own moves into the order: a file of one enormous text then
// never holds it twice. Each element is read once, so its text can be taken.
void SetText(CTesto& field, CXmlTree& tree, uint32_t element)
{
    if (std::optional<std::string> own = tree.GiveUpText(element))
        field = CTesto::FromUtf8(std::move(*own));
    else
        field = CTesto::FromUtf8(tree[element].text);
}

int Integer(const Element& e)
{
    return LeadingInt(e.text);
}

bool StartsWith(std::string_view name, std::string_view word)
{
    return name.substr(0, word.size()) == word;
}

bool IsOneOf(std::string_view name, const wchar_t* const* names, size_t count)
{
    for (size_t k = 0; k < count; ++k)
        if (HasName(name, names[k]))
            return true;
    return false;
}

// The elements the reader below ever looks at, by where they stand; all others are read past
// without being kept. The names of a kept element's ancestors tell where it stands: each of
// the names asked for below appears at one place of a job file only.
bool Wanted(const CXmlTree& tree, uint32_t parent, std::string_view name)
{
    if (parent == tree.Root())
    {
        static const wchar_t* const kRoot[] = {L"Cliente", L"Descrizione", L"Estrusore", L"Profilo", L"Serramenti"};
        return IsOneOf(name, kRoot, std::size(kRoot));
    }
    const Element& p = tree[parent];
    if (HasName(p, L"Serramenti"))
        return name == "Numero" || StartsWith(name, "Serramento");
    if (HasName(p, L"Articoli"))
        return name == "Numero" || StartsWith(name, "Articolo");
    if (StartsWith(p.name, "Serramento"))
    {
        if (name == "Articoli")
            return true;
        for (const SerramentoField& f : kSerramentoFields)
            if (HasName(name, f.name))
                return true;
        return false;
    }
    if (StartsWith(p.name, "Articolo"))
    {
        for (const ArticoloField& f : kArticoloFields)
            if (HasName(name, f.name))
                return true;
    }
    return false;
}

class CJobFileReader
{
public:
    CJobFileReader(CXmlTree& tree, CCommessa& commessa, JobFileProblem& problem)
        : m_tree(tree), m_commessa(commessa), m_problem(problem)
    {
    }

    // False when a count in the file is beyond the bounds.
    bool ReadRoot()
    {
        uint32_t serramenti = CXmlTree::kNone;
        for (uint32_t c = m_tree[m_tree.Root()].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const Element& e = m_tree[c];
            if (HasName(e, L"Cliente"))
                SetText(m_commessa.Cliente, m_tree, c);
            else if (HasName(e, L"Descrizione"))
                SetText(m_commessa.Descrizione, m_tree, c);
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
    bool Refuse(JobFileProblem::Kind kind, long long limit)
    {
        m_problem.kind = kind;
        m_problem.limit = limit;
        return false;
    }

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

    // Counts come from the file: they are checked before anything is allocated from them.
    bool ReadSerramenti(uint32_t element)
    {
        const int count = Count(element);
        if (count == 0)
            return true;
        if (count > kMaxSerramenti)
            return Refuse(JobFileProblem::Kind::TooManySerramenti, kMaxSerramenti);
        // Of several elements of one entry, the last with a parts list gives the entry its
        // list; only that one is built, so that repeating an element costs no more than its
        // own size.
        std::vector<uint32_t> lists(static_cast<size_t>(count), CXmlTree::kNone);
        long long lines = 0;
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const int position = NumberedPosition(m_tree[c].name, "Serramento", count);
            if (position < 0)
                continue;
            const uint32_t articoli = LastChildNamed(c, L"Articoli");
            const int lineCount = articoli == CXmlTree::kNone ? 0 : Count(articoli);
            if (lineCount > kMaxArticoliPerSerramento)
            {
                m_problem.serramento = position + 1;
                return Refuse(JobFileProblem::Kind::TooManyArticoliSerramento, kMaxArticoliPerSerramento);
            }
            if (lineCount == 0)
                continue;
            uint32_t& list = lists[static_cast<size_t>(position)];
            if (list != CXmlTree::kNone)
                lines -= Count(list);
            list = articoli;
            lines += lineCount;
        }
        if (lines > kMaxArticoliPerCommessa)
            return Refuse(JobFileProblem::Kind::TooManyArticoli, kMaxArticoliPerCommessa);

        m_commessa.Serramenti.assign(static_cast<size_t>(count), CSerramento());
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const int position = NumberedPosition(m_tree[c].name, "Serramento", count);
            if (position >= 0)
                ReadSerramento(c, m_commessa.Serramenti[static_cast<size_t>(position)]);
        }
        for (size_t i = 0; i < lists.size(); ++i)
            if (lists[i] != CXmlTree::kNone)
                ReadArticoli(lists[i], m_commessa.Serramenti[i].Articoli);
        return true;
    }

    uint32_t LastChildNamed(uint32_t parent, const wchar_t* name) const
    {
        uint32_t last = CXmlTree::kNone;
        for (uint32_t c = m_tree[parent].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
            if (HasName(m_tree[c], name))
                last = c;
        return last;
    }

    // The fields of one entry; its parts list is read apart.
    void ReadSerramento(uint32_t element, CSerramento& serramento)
    {
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const Element& e = m_tree[c];
            for (const SerramentoField& f : kSerramentoFields)
            {
                if (HasName(e, f.name))
                {
                    if (f.text)
                        SetText(serramento.*f.text, m_tree, c);
                    else if (f.integer)
                        serramento.*f.integer = Integer(e);
                    else
                        serramento.*f.flag = Integer(e) != 0;
                    break;
                }
            }
        }
    }

    // An "Articoli" element with a count within the bounds.
    void ReadArticoli(uint32_t element, std::vector<CArticolo>& articoli)
    {
        const int count = Count(element);
        articoli.assign(static_cast<size_t>(count), CArticolo());
        for (uint32_t c = m_tree[element].firstChild; c != CXmlTree::kNone; c = m_tree[c].next)
        {
            const int position = NumberedPosition(m_tree[c].name, "Articolo", count);
            if (position >= 0)
                ReadArticolo(c, articoli[static_cast<size_t>(position)]);
        }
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
                        SetText(articolo.*f.text, m_tree, c);
                    else
                        articolo.*f.integer = Integer(e);
                    break;
                }
            }
        }
    }

    CXmlTree& m_tree;
    CCommessa& m_commessa;
    JobFileProblem& m_problem;
};

} // namespace

JobFileStatus ReadJobFile(std::string_view bytes, CCommessa& commessa, JobFileParser parser, JobFileProblem* problem)
{
    JobFileProblem unused;
    JobFileProblem& why = problem ? *problem : unused;
    why = JobFileProblem();
    const auto read = [&](CXmlTree& tree)
    {
        if (!HasName(tree[tree.Root()], L"km4_root"))
            return JobFileStatus::NotAJobFile;
        return CJobFileReader(tree, commessa, why).ReadRoot() ? JobFileStatus::Accepted : JobFileStatus::Unreadable;
    };
    try
    {
        DirectReading direct = DirectReading::LeftToLibrary;
        if (parser == JobFileParser::Automatic)
        {
            direct = ReadPlainJobFileDirect(bytes, commessa);
            if (direct == DirectReading::Read)
                return JobFileStatus::Accepted;
            commessa = CCommessa();
        }
        if (parser == JobFileParser::TreeOnly || direct == DirectReading::LeftToTree)
        {
            CXmlTree tree(Wanted);
            if (ParsePlainXml(bytes, tree))
                return read(tree);
        }
        CXmlTree tree(Wanted);
        if (!ParseXmlWithLibrary(bytes, tree, &why))
            return JobFileStatus::Unreadable;
        return read(tree);
    }
    // The bounds keep a legitimate order far from this; a machine short of memory still gets
    // a refusal rather than a crash.
    catch (const std::bad_alloc&)
    {
        why.kind = JobFileProblem::Kind::OutOfMemory;
        return JobFileStatus::Unreadable;
    }
}
