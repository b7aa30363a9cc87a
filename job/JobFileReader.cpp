#include "job/JobFileReader.h"

#include "app/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/XmlNesting.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cwchar>
#include <new>

namespace {

// A job file nests six deep; the bound only keeps hostile files from exhausting the stack.
constexpr int kMaxNesting = 1000;
// Counts come from the file: they are checked before anything is allocated from them.
constexpr int kMaxSerramenti = 100000;
constexpr int kMaxArticoliPerSerramento = 10000;
// Many entries each declaring the largest parts list would still ask for billions of lines.
constexpr long long kMaxArticoliPerCommessa = 1000000;

bool IsElement(const wxXmlNode* node)
{
    return node->GetType() == wxXML_ELEMENT_NODE;
}

bool HasName(const wxXmlNode* node, const wchar_t* name)
{
    const wxString& actual = node->GetName();
    return actual.length() == std::wcslen(name) && actual.compare(name) == 0;
}

bool IsWhiteOnly(const wxString& text)
{
    for (const wchar_t* p = text.wc_str(); *p; ++p)
        if (*p != L' ' && *p != L'\t' && *p != L'\r' && *p != L'\n')
            return false;
    return true;
}

// The first text child; text that is only whitespace counts as none. The document keeps
// whitespace so that a value beginning with a line break is read whole; it is dropped here.
wxString ElementText(const wxXmlNode* element)
{
    for (const wxXmlNode* c = element->GetChildren(); c; c = c->GetNext())
    {
        const wxXmlNodeType type = c->GetType();
        if ((type == wxXML_TEXT_NODE || type == wxXML_CDATA_SECTION_NODE) && !IsWhiteOnly(c->GetContent()))
            return c->GetContent();
    }
    return wxString();
}

int ElementInt(const wxXmlNode* element)
{
    return LeadingInt(ElementText(element));
}

const wxXmlNode* FirstChildNamed(const wxXmlNode* parent, const wchar_t* name)
{
    for (const wxXmlNode* c = parent->GetChildren(); c; c = c->GetNext())
        if (IsElement(c) && HasName(c, name))
            return c;
    return nullptr;
}

// The position in a numbered name such as "Serramento12" when it is below `count`, written as
// the writer writes it (no sign, no leading zero); -1 for any other name.
int NumberedPosition(const wxString& name, const wchar_t* word, int count)
{
    const size_t wordLength = std::wcslen(word);
    const size_t length = name.length();
    if (length <= wordLength || name.compare(0, wordLength, word) != 0)
        return -1;
    const wchar_t* digits = name.wc_str() + wordLength;
    if (digits[0] == L'0' && length > wordLength + 1)
        return -1;
    long long value = 0;
    for (size_t k = wordLength; k < length; ++k, ++digits)
    {
        if (*digits < L'0' || *digits > L'9')
            return -1;
        value = value * 10 + (*digits - L'0');
        if (value >= count)
            return -1;
    }
    return static_cast<int>(value);
}

void ReadArticolo(const wxXmlNode* element, CArticolo& articolo)
{
    articolo.Quantita = 1;
    for (const wxXmlNode* c = element->GetChildren(); c; c = c->GetNext())
    {
        if (!IsElement(c))
            continue;
        for (const ArticoloField& f : kArticoloFields)
        {
            if (HasName(c, f.name))
            {
                if (f.text)
                    articolo.*f.text = ElementText(c);
                else
                    articolo.*f.integer = ElementInt(c);
                break;
            }
        }
    }
}

class CJobFileReader
{
public:
    explicit CJobFileReader(CCommessa& commessa) : m_commessa(commessa) {}

    // False when a count in the file is beyond the bounds.
    bool ReadRoot(const wxXmlNode* root)
    {
        const wxXmlNode* serramenti = nullptr;
        for (const wxXmlNode* c = root->GetChildren(); c; c = c->GetNext())
        {
            if (!IsElement(c))
                continue;
            if (HasName(c, L"Cliente"))
                m_commessa.Cliente = ElementText(c);
            else if (HasName(c, L"Descrizione"))
                m_commessa.Descrizione = ElementText(c);
            else if (HasName(c, L"Estrusore"))
                m_commessa.Estrusore = ElementInt(c);
            else if (HasName(c, L"Profilo"))
                m_commessa.Profilo = ElementInt(c);
            else if (HasName(c, L"Serramenti"))
                serramenti = c;
        }
        return !serramenti || ReadSerramenti(serramenti);
    }

private:
    bool ReadSerramenti(const wxXmlNode* element)
    {
        const wxXmlNode* numero = FirstChildNamed(element, L"Numero");
        if (!numero)
            return true;
        const int count = ElementInt(numero);
        if (count <= 0)
            return true;
        if (count > kMaxSerramenti)
            return false;
        m_commessa.Serramenti.assign(static_cast<size_t>(count), CSerramento());
        for (const wxXmlNode* c = element->GetChildren(); c; c = c->GetNext())
        {
            if (!IsElement(c))
                continue;
            const int position = NumberedPosition(c->GetName(), L"Serramento", count);
            if (position >= 0 && !ReadSerramento(c, m_commessa.Serramenti[static_cast<size_t>(position)]))
                return false;
        }
        return true;
    }

    bool ReadSerramento(const wxXmlNode* element, CSerramento& serramento)
    {
        const wxXmlNode* articoli = nullptr;
        for (const wxXmlNode* c = element->GetChildren(); c; c = c->GetNext())
        {
            if (!IsElement(c))
                continue;
            if (HasName(c, L"Articoli"))
            {
                articoli = c;
                continue;
            }
            for (const SerramentoField& f : kSerramentoFields)
            {
                if (HasName(c, f.name))
                {
                    if (f.text)
                        serramento.*f.text = ElementText(c);
                    else if (f.integer)
                        serramento.*f.integer = ElementInt(c);
                    else
                        serramento.*f.flag = ElementInt(c) != 0;
                    break;
                }
            }
        }
        return !articoli || ReadArticoli(articoli, serramento);
    }

    // Without a count, or with a count of zero or below, the parts list stays as it is.
    bool ReadArticoli(const wxXmlNode* element, CSerramento& serramento)
    {
        const wxXmlNode* numero = FirstChildNamed(element, L"Numero");
        if (!numero)
            return true;
        const int count = ElementInt(numero);
        if (count <= 0)
            return true;
        m_lines += count - static_cast<long long>(serramento.Articoli.size());
        if (count > kMaxArticoliPerSerramento || m_lines > kMaxArticoliPerCommessa)
            return false;
        serramento.Articoli.assign(static_cast<size_t>(count), CArticolo());
        for (const wxXmlNode* c = element->GetChildren(); c; c = c->GetNext())
        {
            if (!IsElement(c))
                continue;
            const int position = NumberedPosition(c->GetName(), L"Articolo", count);
            if (position >= 0)
                ReadArticolo(c, serramento.Articoli[static_cast<size_t>(position)]);
        }
        return true;
    }

    CCommessa& m_commessa;
    long long m_lines = 0;
};

} // namespace

JobFileStatus ReadJobFile(const std::string& bytes, CCommessa& commessa)
{
    if (!XmlNestingWithin(bytes, kMaxNesting))
        return JobFileStatus::Unreadable;
    try
    {
        wxXmlDocument document;
        {
            // The caller shows one message of its own; the parser's log would add another.
            wxLogNull quiet;
            wxMemoryInputStream stream(bytes.data(), bytes.size());
            if (!document.Load(stream, wxS("UTF-8"), wxXMLDOC_KEEP_WHITESPACE_NODES))
                return JobFileStatus::Unreadable;
        }
        const wxXmlNode* root = document.GetRoot();
        if (!root)
            return JobFileStatus::Unreadable;
        if (root->GetName() != wxS("km4_root"))
            return JobFileStatus::NotAJobFile;
        return CJobFileReader(commessa).ReadRoot(root) ? JobFileStatus::Accepted : JobFileStatus::Unreadable;
    }
    // The bounds keep a legitimate order far from this; a machine short of memory still gets
    // a refusal rather than a crash.
    catch (const std::bad_alloc&)
    {
        return JobFileStatus::Unreadable;
    }
}
