/*
 * Bounds how deeply the elements of raw XML text can nest, without building a tree. The first two
 * bytes decide whether bytes or 16-bit units are scanned; one forward pass then jumps from '<' to
 * '<', stepping over comments, CDATA, instructions and quoted values, whose content must not count
 * as tags. The skipping helpers return the position just after what they skipped, or npos if it
 * never closes, which ends the pass with the limit not exceeded.
 */
#include "job/XmlNesting.h"

#include <string_view>

namespace {

// Markup characters are ASCII in every encoding the parser accepts, so the scan works on code
// units: bytes for UTF-8 and the single-byte encodings, 16-bit units for UTF-16.
template <typename Unit>
class CNestingScan
{
public:
    explicit CNestingScan(std::basic_string_view<Unit> text) : m_text(text) {}

    bool Within(int limit)
    {
        long long depth = 0;
        // Entities declared in a document type can expand into more elements; each '<' in the
        // declaration may add at most one level along any path.
        long long fromEntities = 0;
        size_t i = 0;
        while ((i = m_text.find(Unit('<'), i)) != m_text.npos)
        {
            // The longer openings are tested first: "<!" alone would also match a comment or a
            // CDATA section and read its content as a declaration.
            if (StartsWith(i, "<!--"))
                i = After(i + 4, "-->");
            else if (StartsWith(i, "<![CDATA["))
                i = After(i + 9, "]]>");
            else if (StartsWith(i, "<?"))
                i = After(i + 2, "?>");
            else if (StartsWith(i, "<!"))
                i = SkipDeclaration(i + 2, fromEntities);
            else if (StartsWith(i, "</"))
            {
                --depth;
                i = SkipTag(i + 2, nullptr);
            }
            else
            {
                bool empty = false;
                i = SkipTag(i + 1, &empty);
                // The entities' share is added at the comparison and kept out of depth, so end
                // tags never lower it. With limit 2 and no entities, a third open element makes 3
                // and stops the scan.
                if (!empty && ++depth + fromEntities > limit)
                    return false;
            }
        }
        return true;
    }

private:
    bool StartsWith(size_t at, const char* ascii) const
    {
        for (size_t k = 0; ascii[k]; ++k)
            if (at + k >= m_text.size() || m_text[at + k] != Unit(ascii[k]))
                return false;
        return true;
    }

    size_t After(size_t from, const char* ascii) const
    {
        for (size_t at = m_text.find(Unit(ascii[0]), from); at != m_text.npos;
             at = m_text.find(Unit(ascii[0]), at + 1))
        {
            if (StartsWith(at, ascii))
                return at + std::char_traits<char>::length(ascii);
        }
        return m_text.npos;
    }

    // The character at `at` must be the opening quote. Only the same character closes it, so the
    // other kind may stand inside.
    size_t SkipQuoted(size_t at) const
    {
        const size_t close = m_text.find(m_text[at], at + 1);
        return close == m_text.npos ? close : close + 1;
    }

    size_t SkipTag(size_t at, bool* empty) const
    {
        while (at < m_text.size())
        {
            const Unit c = m_text[at];
            if (c == Unit('"') || c == Unit('\''))
                at = SkipQuoted(at);
            else if (c == Unit('>'))
            {
                // A slash right before the '>' marks an element without content, which adds no
                // depth.
                if (empty)
                    *empty = m_text[at - 1] == Unit('/');
                return at + 1;
            }
            else
                ++at;
        }
        return m_text.npos;
    }

    // Brackets are tracked because the declarations between them have a '>' of their own; only one
    // outside them ends the whole. An entity declaration whose quoted value holds two '<' adds
    // three: its own and those two.
    size_t SkipDeclaration(size_t at, long long& fromEntities) const
    {
        int brackets = 0;
        while (at < m_text.size())
        {
            const Unit c = m_text[at];
            if (StartsWith(at, "<!--"))
            {
                at = After(at + 4, "-->");
                continue;
            }
            if (c == Unit('"') || c == Unit('\''))
            {
                const size_t end = SkipQuoted(at);
                // The size check is needed for an unclosed quote, where end is npos.
                for (size_t k = at; k < end && k < m_text.size(); ++k)
                    fromEntities += m_text[k] == Unit('<');
                at = end;
                continue;
            }
            if (c == Unit('['))
                ++brackets;
            else if (c == Unit(']'))
                --brackets;
            else if (c == Unit('<'))
                ++fromEntities;
            else if (c == Unit('>') && brackets <= 0)
                return at + 1;
            ++at;
        }
        return m_text.npos;
    }

    std::basic_string_view<Unit> m_text;
};

std::u16string Utf16Units(const std::string& bytes, bool bigEndian)
{
    // The division drops an odd last byte. Big-endian 00 3C and little-endian 3C 00 both become
    // 0x003C.
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t k = 0; k < units.size(); ++k)
    {
        const auto hi = static_cast<unsigned char>(bytes[2 * k + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[2 * k + (bigEndian ? 1 : 0)]);
        units[k] = static_cast<char16_t>((hi << 8) | lo);
    }
    return units;
}

} // namespace

bool XmlNestingWithin(const std::string& bytes, int limit)
{
    // UTF-16 shows itself by its byte order mark or by the zero byte beside the first '<'.
    if (bytes.size() >= 2)
    {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        const bool bigEndian = (b0 == 0xFE && b1 == 0xFF) || (b0 == 0x00 && b1 == '<');
        const bool littleEndian = (b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0x00);
        if (bigEndian || littleEndian)
        {
            // The scan holds only a view of these units, so they must outlive it.
            const std::u16string units = Utf16Units(bytes, bigEndian);
            return CNestingScan<char16_t>(units).Within(limit);
        }
    }
    return CNestingScan<char>(bytes).Within(limit);
}
