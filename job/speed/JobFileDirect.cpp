#include "job/speed/JobFileDirect.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/JobFileLimits.h"
#include "job/speed/PlainXml.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// The field tables' names as the bytes they are in the file.
template <typename Field, size_t N> std::array<std::string, N> AsciiNames(const std::array<Field, N>& fields)
{
    std::array<std::string, N> names;
    for (size_t k = 0; k < N; ++k)
        for (const wchar_t* c = fields[k].name; *c; ++c)
            names[k] += static_cast<char>(*c);
    return names;
}

// The field of that name, or -1. The writer writes the fields in table order, so the one after
// the last is tried first.
template <size_t N> int FieldIndex(const std::array<std::string, N>& names, std::string_view name, size_t& next)
{
    if (next < N && names[next] == name)
        return static_cast<int>(next++);
    for (size_t k = 0; k < N; ++k)
        if (names[k] == name)
        {
            next = k + 1;
            return static_cast<int>(k);
        }
    return -1;
}

// Follows the elements as they come, each kind of element knowing what its children are. The
// rules are those of the tree's reading (job/JobFileReader.cpp); where following them as the
// elements come would need an element not read yet, Start gives up.
class COrderSink
{
public:
    explicit COrderSink(CCommessa& commessa) : m_commessa(commessa) {}

    bool Start(std::string_view name)
    {
        if (m_gaveUp)
            return false;
        // The tree would refuse to hold more: the library decides what to tell.
        if (++m_elements > static_cast<unsigned long long>(kMaxElementiFileCommessa))
            return false;
        Open open;
        if (m_depth == 0)
        {
            if (name != "km4_root")
                return GiveUp();
            open.kind = Kind::Root;
        }
        else if (!Child(m_open[m_depth - 1], name, open))
            return false;
        open.wantsText = open.kind == Kind::Field;
        if (open.wantsText)
            m_text = std::string_view();
        m_open[m_depth++] = open;
        return true;
    }

    void End()
    {
        const Open& open = m_open[--m_depth];
        if (open.kind == Kind::Field)
            SetField(open);
        else if (open.kind == Kind::Serramento)
            m_serramento = nullptr;
        else if (open.kind == Kind::Articolo)
            m_articolo = nullptr;
    }

    bool WantsText() const { return m_open[m_depth - 1].wantsText; }
    void Text(std::string_view text)
    {
        m_text = text;
        m_open[m_depth - 1].wantsText = false;
    }
    void Text(std::string&& text)
    {
        m_replaced = std::move(text);
        Text(std::string_view(m_replaced));
    }

    // Whether the document was left for the element tree to read, rather than declined by the
    // parser (or refused for its size) and left for the library.
    bool GaveUp() const { return m_gaveUp; }

private:
    enum class Kind : uint8_t
    {
        Skipped,
        Root,
        Serramenti,
        Serramento,
        Articoli,
        Articolo,
        Field,
    };
    // Where a value goes.
    enum class Owner : uint8_t
    {
        Commessa,
        SerramentiCount,
        Serramento,
        ArticoliCount,
        Articolo,
    };
    struct Open
    {
        Kind kind = Kind::Skipped;
        Owner owner = Owner::Commessa;
        uint8_t field = 0;
        bool wantsText = false;
    };

    bool GiveUp()
    {
        m_gaveUp = true;
        return false;
    }

    // What `name` is as a child of `parent`; false to give up.
    bool Child(const Open& parent, std::string_view name, Open& open)
    {
        switch (parent.kind)
        {
        case Kind::Root:
            return RootChild(name, open);
        case Kind::Serramenti:
            return SerramentiChild(name, open);
        case Kind::Serramento:
            return SerramentoChild(name, open);
        case Kind::Articoli:
            return ArticoliChild(name, open);
        case Kind::Articolo:
        {
            static const auto names = AsciiNames(kArticoloFields);
            const int field = FieldIndex(names, name, m_nextArticoloField);
            if (field >= 0)
                open = {Kind::Field, Owner::Articolo, static_cast<uint8_t>(field)};
            return true;
        }
        case Kind::Skipped:
        case Kind::Field:
            return true; // nothing inside them is read
        }
        return true;
    }

    bool RootChild(std::string_view name, Open& open)
    {
        static const std::string_view kRootFields[] = {"Cliente", "Descrizione", "Estrusore", "Profilo"};
        for (uint8_t k = 0; k < std::size(kRootFields); ++k)
            if (name == kRootFields[k])
            {
                open = {Kind::Field, Owner::Commessa, k};
                return true;
            }
        if (name != "Serramenti")
            return true;
        // The tree reads the last one only; this one is being read already.
        if (m_serramentiSeen)
            return GiveUp();
        m_serramentiSeen = true;
        open.kind = Kind::Serramenti;
        return true;
    }

    // The count first; then the entries it counts, in any order and as often as they come.
    bool SerramentiChild(std::string_view name, Open& open)
    {
        if (m_serramenti < 0)
        {
            if (name != "Numero")
                return GiveUp();
            open = {Kind::Field, Owner::SerramentiCount};
            return true;
        }
        const int position = NumberedPosition(name, "Serramento", m_serramenti);
        if (position < 0)
            return true;
        m_serramento = &m_commessa.Serramenti[static_cast<size_t>(position)];
        m_articoliSeen = false;
        m_nextSerramentoField = 0;
        open.kind = Kind::Serramento;
        return true;
    }

    bool SerramentoChild(std::string_view name, Open& open)
    {
        if (name == "Articoli")
        {
            // The tree takes an entry element's last parts list only.
            if (m_articoliSeen)
                return GiveUp();
            m_articoliSeen = true;
            m_articoli = -1;
            open.kind = Kind::Articoli;
            return true;
        }
        static const auto names = AsciiNames(kSerramentoFields);
        const int field = FieldIndex(names, name, m_nextSerramentoField);
        if (field >= 0)
            open = {Kind::Field, Owner::Serramento, static_cast<uint8_t>(field)};
        return true;
    }

    bool ArticoliChild(std::string_view name, Open& open)
    {
        if (m_articoli < 0)
        {
            if (name != "Numero")
                return GiveUp();
            open = {Kind::Field, Owner::ArticoliCount};
            return true;
        }
        const int position = NumberedPosition(name, "Articolo", m_articoli);
        if (position < 0)
            return true;
        m_articolo = &m_serramento->Articoli[static_cast<size_t>(position)];
        m_articolo->Quantita = 1;
        m_nextArticoloField = 0;
        open.kind = Kind::Articolo;
        return true;
    }

    void SetField(const Open& open)
    {
        switch (open.owner)
        {
        case Owner::Commessa:
            if (open.field == 0)
                m_commessa.Cliente = CTesto::FromUtf8(m_text);
            else if (open.field == 1)
                m_commessa.Descrizione = CTesto::FromUtf8(m_text);
            else if (open.field == 2)
                m_commessa.Estrusore = LeadingInt(m_text);
            else
                m_commessa.Profilo = LeadingInt(m_text);
            break;
        case Owner::SerramentiCount:
            SetSerramentiCount();
            break;
        case Owner::Serramento:
        {
            const SerramentoField& f = kSerramentoFields[open.field];
            if (f.text)
                m_serramento->*f.text = CTesto::FromUtf8(m_text);
            else if (f.integer)
                m_serramento->*f.integer = LeadingInt(m_text);
            else
                m_serramento->*f.flag = LeadingInt(m_text) != 0;
            break;
        }
        case Owner::ArticoliCount:
            SetArticoliCount();
            break;
        case Owner::Articolo:
        {
            const ArticoloField& f = kArticoloFields[open.field];
            if (f.text)
                m_articolo->*f.text = CTesto::FromUtf8(m_text);
            else
                m_articolo->*f.integer = LeadingInt(m_text);
            break;
        }
        }
    }

    // Counts are checked before anything is allocated from them; one beyond a bound is the
    // tree's to refuse, with its reason.
    void SetSerramentiCount()
    {
        const int count = LeadingInt(m_text);
        m_serramenti = count > 0 ? count : 0;
        if (m_serramenti > kMaxSerramenti)
        {
            m_serramenti = 0;
            m_gaveUp = true;
            return;
        }
        if (m_serramenti > 0)
            m_commessa.Serramenti.assign(static_cast<size_t>(m_serramenti), CSerramento());
    }

    // A list of no lines leaves the entry's list as it is.
    void SetArticoliCount()
    {
        const int count = LeadingInt(m_text);
        m_articoli = count > 0 ? count : 0;
        m_lines += m_articoli;
        if (m_articoli > kMaxArticoliPerSerramento || m_lines > kMaxArticoliPerCommessa)
        {
            m_articoli = 0;
            m_gaveUp = true;
            return;
        }
        if (m_articoli > 0)
            m_serramento->Articoli.assign(static_cast<size_t>(m_articoli), CArticolo());
    }

    CCommessa& m_commessa;
    // One more than the parser opens: an empty element may stand inside the innermost.
    std::array<Open, CPlainXmlParser<COrderSink>::kMaxDepth + 1> m_open;
    size_t m_depth = 0;
    unsigned long long m_elements = 0;
    bool m_gaveUp = false;

    // The first text of the open field, as the tree would keep it.
    std::string_view m_text;
    std::string m_replaced;

    bool m_serramentiSeen = false;
    int m_serramenti = -1; // the count, once read
    CSerramento* m_serramento = nullptr;
    size_t m_nextSerramentoField = 0;
    bool m_articoliSeen = false;
    int m_articoli = -1; // the open list's count, once read
    long long m_lines = 0;
    CArticolo* m_articolo = nullptr;
    size_t m_nextArticoloField = 0;
};

} // namespace

DirectReading ReadPlainJobFileDirect(std::string_view bytes, CCommessa& commessa)
{
    COrderSink sink(commessa);
    const bool parsed = CPlainXmlParser<COrderSink>(bytes, sink).Parse();
    if (parsed && !sink.GaveUp())
        return DirectReading::Read;
    return sink.GaveUp() ? DirectReading::LeftToTree : DirectReading::LeftToLibrary;
}
