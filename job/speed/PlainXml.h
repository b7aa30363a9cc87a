#pragma once

// The fast path of reading a job file, for the documents the program writes itself; measured by
// BM_JobFileLoad and BM_JobFileLoadHostile (bench/JobFileBench.cpp, tools/bench-jobfile.sh).

#include "job/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

// Whether a text is XML's whitespace alone. A byte at a time: a text may be millions of line
// breaks, and a search for any of four characters would look for each of them at each byte.
inline bool IsXmlWhiteOnly(std::string_view text)
{
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r')
            return false;
    return true;
}

// Reads a document in the plain form this program writes: UTF-8, elements without attributes,
// text with the predefined and numeric references, and the comments, processing instructions
// and document type declaration (without an internal subset) that a file edited by hand or made
// by another tool may carry, nothing else. What it reads goes to a sink,
// which is told each element's start and end and, while it wants one, the element's first text
// that is not whitespace alone:
//
//   bool Start(std::string_view name);  // a child of the innermost open element; false gives up
//   void End();                          // the innermost open element ends
//   bool WantsText() const;              // whether the innermost open element takes a text now
//   void Text(std::string_view text);    // the text as it stands in the document
//   void Text(std::string&& text);       // the text with references replaced, line ends normalised
//
// Parse returns false for anything beyond the plain form, well-formed or not, and when the sink
// gives up; then what the sink built is to be thrown away and the document read another way.
// Every check either accepts what any XML parser accepts or gives up; giving up is never
// wrong, because the XML library then reads the document and decides.
template <typename Sink> class CPlainXmlParser
{
public:
    static constexpr size_t kMaxDepth = 64;

    CPlainXmlParser(std::string_view bytes, Sink& sink)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()), m_sink(sink)
    {
    }

    bool Parse()
    {
        if (Remaining() >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        if (Remaining() >= 5 && std::memcmp(m_p, "<?xml", 5) == 0 && !Declaration())
            return false;
        if (!Misc())
            return false;
        if (Remaining() >= 9 && std::memcmp(m_p, "<!DOCTYPE", 9) == 0 && (!DocumentType() || !Misc()))
            return false;
        if (!StartTag())
            return false;
        while (m_depth > 0)
        {
            if (!Text())
                return false;
            if (m_p + 1 >= m_end)
                return false;
            bool read;
            switch (m_p[1])
            {
            case '/':
                read = EndTag();
                break;
            case '!':
                read = Comment();
                break;
            case '?':
                read = Instruction();
                break;
            default:
                read = StartTag();
            }
            if (!read)
                return false;
        }
        return Misc() && m_p == m_end;
    }

private:
    // What a byte can be in a name or a text, looked up once per byte.
    enum : uint8_t
    {
        kNameStart = 1, // plain ASCII names only; colons and letters beyond ASCII go to the library
        kName = 2,
        kPlainText = 4, // a text byte that needs no further look: not markup, not beyond ASCII, no CR
    };
    static constexpr std::array<uint8_t, 256> MakeClasses()
    {
        std::array<uint8_t, 256> classes{};
        for (int c = 0x20; c < 0x80; ++c)
            if (c != '<' && c != '&' && c != ']')
                classes[c] = kPlainText;
        classes['\n'] = kPlainText;
        classes['\t'] = kPlainText;
        for (int c = 'a'; c <= 'z'; ++c)
            classes[c] |= kNameStart | kName;
        for (int c = 'A'; c <= 'Z'; ++c)
            classes[c] |= kNameStart | kName;
        classes['_'] |= kNameStart | kName;
        for (int c = '0'; c <= '9'; ++c)
            classes[c] |= kName;
        classes['-'] |= kName;
        classes['.'] |= kName;
        return classes;
    }
    static constexpr std::array<uint8_t, 256> kClasses = MakeClasses();
    static uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // The characters XML allows in a document.
    static bool IsXmlChar(char32_t c)
    {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
               (c >= 0x10000 && c <= 0x10FFFF);
    }

    size_t Remaining() const { return static_cast<size_t>(m_end - m_p); }

    void SkipSpace()
    {
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
    }

    bool Literal(const char* text)
    {
        const size_t length = std::strlen(text);
        if (Remaining() < length || std::memcmp(m_p, text, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    // At a quoted literal, in either quote: steps inside it and gives its closing quote, or
    // null when there is none.
    const char* OpenQuote()
    {
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return nullptr;
        const char quote = *m_p++;
        return static_cast<const char*>(std::memchr(m_p, quote, Remaining()));
    }

    // name = "value" with one of the accepted values, either quote.
    bool Pseudo(const char* name, std::initializer_list<const char*> values)
    {
        if (!Literal(name))
            return false;
        SkipSpace();
        if (!Literal("="))
            return false;
        SkipSpace();
        const char* close = OpenQuote();
        if (!close)
            return false;
        const std::string_view value(m_p, static_cast<size_t>(close - m_p));
        m_p = close + 1;
        for (const char* v : values)
            if (value == v)
                return true;
        return false;
    }

    // <?xml version="1.0" [encoding="utf-8"] [standalone="yes|no"] ?>
    bool Declaration()
    {
        m_p += 5;
        const char* before = m_p;
        SkipSpace();
        if (m_p == before || !Pseudo("version", {"1.0"}))
            return false;
        before = m_p;
        SkipSpace();
        if (m_p != before && Remaining() > 0 && *m_p == 'e')
        {
            if (!Pseudo("encoding", {"utf-8", "UTF-8", "Utf-8"}))
                return false;
            before = m_p;
            SkipSpace();
        }
        if (m_p != before && Remaining() > 0 && *m_p == 's')
        {
            if (!Pseudo("standalone", {"yes", "no"}))
                return false;
            SkipSpace();
        }
        return Literal("?>");
    }

    // Whitespace, comments and processing instructions before or after the root; stops at
    // anything else, which the caller judges.
    bool Misc()
    {
        for (;;)
        {
            SkipSpace();
            if (Remaining() >= 4 && std::memcmp(m_p, "<!--", 4) == 0)
            {
                if (!Comment())
                    return false;
            }
            else if (Remaining() >= 2 && m_p[0] == '<' && m_p[1] == '?')
            {
                if (!Instruction())
                    return false;
            }
            else
                return true;
        }
    }

    // At "<!DOCTYPE": a declaration that names the root and at most where its definitions
    // are, read past. Nothing in it changes the reading: no XML library here loads an external
    // definition, and a reference to an entity it might declare is the library's (Reference
    // takes only the predefined ones). An internal subset declares entities and defaults, so it
    // is the library's; so is anything the grammar does not allow, for it to report.
    //   <!DOCTYPE S Name (S SYSTEM S SystemLiteral | S PUBLIC S PubidLiteral S SystemLiteral)? S? >
    bool DocumentType()
    {
        m_p += 9;
        std::string_view name;
        if (!Space() || !Name(name))
            return false;
        const bool spaced = Space();
        if (spaced && Literal("SYSTEM"))
        {
            if (!Space() || !Quoted(false))
                return false;
            SkipSpace();
        }
        else if (spaced && Literal("PUBLIC"))
        {
            if (!Space() || !Quoted(true) || !Space() || !Quoted(false))
                return false;
            SkipSpace();
        }
        return Literal(">");
    }

    // At least one whitespace character, read past.
    bool Space()
    {
        const char* before = m_p;
        SkipSpace();
        return m_p != before;
    }

    // A literal of a document type declaration, in either quote: a public identifier of the
    // few characters one may hold, or a system identifier of any character XML allows.
    bool Quoted(bool publicId)
    {
        const char* close = OpenQuote();
        if (!close)
            return false;
        if (publicId)
        {
            for (; m_p < close; ++m_p)
                if (!IsPublicIdChar(*m_p))
                    return false;
        }
        else if (!Characters(close))
            return false;
        ++m_p;
        return true;
    }

    static bool IsPublicIdChar(char c)
    {
        return c == ' ' || c == '\r' || c == '\n' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9') || (c != '\0' && std::strchr("-'()+,./:=?;!*#@$_%", c) != nullptr);
    }

    // At "<!": a comment, read past. Anything else that starts so in an element (a CDATA
    // section) is the library's.
    bool Comment()
    {
        if (!Literal("<!--"))
            return false;
        // The first "--" ends the comment, and must be followed by '>'.
        const size_t dashes = std::string_view(m_p, Remaining()).find("--");
        if (dashes == std::string_view::npos || dashes + 2 >= Remaining() || m_p[dashes + 2] != '>')
            return false;
        if (!Characters(m_p + dashes))
            return false;
        m_p += 3;
        return true;
    }

    // At "<?": a processing instruction, read past. A target beginning with "xml" in any case
    // is the library's to judge.
    bool Instruction()
    {
        m_p += 2;
        std::string_view target;
        if (!Name(target))
            return false;
        if (target.size() >= 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
            return false;
        const size_t close = std::string_view(m_p, Remaining()).find("?>");
        if (close == std::string_view::npos || (close > 0 && !IsSpace(*m_p)))
            return false;
        if (!Characters(m_p + close))
            return false;
        m_p += 2;
        return true;
    }

    // The bytes up to `to` are characters XML allows; moves to `to`.
    bool Characters(const char* to)
    {
        while (m_p < to)
        {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c >= 0x80)
            {
                if (!Utf8Character())
                    return false;
                continue;
            }
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++m_p;
        }
        return m_p == to;
    }

    bool Name(std::string_view& name)
    {
        const char* start = m_p;
        if (m_p >= m_end || !(ClassOf(*m_p) & kNameStart))
            return false;
        ++m_p;
        while (m_p < m_end && (ClassOf(*m_p) & kName))
            ++m_p;
        name = std::string_view(start, static_cast<size_t>(m_p - start));
        return true;
    }

    // At '<': an element without attributes, empty or opened.
    bool StartTag()
    {
        if (m_p >= m_end || *m_p != '<')
            return false;
        ++m_p;
        std::string_view name;
        if (!Name(name))
            return false;
        SkipSpace();
        if (!m_sink.Start(name))
            return false;
        if (Literal("/>"))
        {
            m_sink.End();
            return true;
        }
        // Deeper than any job file: the library decides, with its own bound.
        if (!Literal(">") || m_depth >= kMaxDepth)
            return false;
        m_open[m_depth++] = name;
        return true;
    }

    // At "</": must close the innermost open element.
    bool EndTag()
    {
        m_p += 2;
        std::string_view name;
        if (!Name(name) || name != m_open[m_depth - 1])
            return false;
        SkipSpace();
        if (!Literal(">"))
            return false;
        m_sink.End();
        --m_depth;
        return true;
    }

    // The text up to the next '<': checked, and handed to the sink when it is not whitespace
    // alone and the sink wants it. A text of one kind of byte, such as millions of line breaks,
    // goes through the first loop at a byte a step.
    bool Text()
    {
        const char* start = m_p;
        while (m_p < m_end && (*m_p == '\n' || *m_p == ' ' || *m_p == '\t'))
            ++m_p;
        bool plain = true; // no reference and no carriage return: the bytes are the text
        bool white = true;
        while (m_p < m_end && *m_p != '<')
        {
            if (ClassOf(*m_p) & kPlainText)
            {
                // Once the text is known not to be white, spaces need no look either.
                if (white)
                {
                    white = IsSpace(*m_p);
                    ++m_p;
                    continue;
                }
                ++m_p;
                while (m_p < m_end && (ClassOf(*m_p) & kPlainText))
                    ++m_p;
                continue;
            }
            const auto c = static_cast<unsigned char>(*m_p);
            if (c >= 0x80)
            {
                if (!Utf8Character())
                    return false;
                white = false;
                continue;
            }
            if (c == '&')
            {
                char32_t ignored;
                if (!Reference(m_p, m_end, ignored))
                    return false;
                plain = false;
                white = false; // decided on the replaced text below
                continue;
            }
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            if (c == ']' && Remaining() >= 3 && std::memcmp(m_p, "]]>", 3) == 0)
                return false;
            if (c == '\r')
                plain = false;
            else if (!IsSpace(static_cast<char>(c)))
                white = false;
            ++m_p;
        }
        if (m_p == start || white || !m_sink.WantsText())
            return true;
        const std::string_view raw(start, static_cast<size_t>(m_p - start));
        if (plain)
        {
            m_sink.Text(raw);
            return true;
        }
        std::string text = Replaced(raw);
        if (!IsXmlWhiteOnly(text))
            m_sink.Text(std::move(text));
        return true;
    }

    // One well-formed UTF-8 sequence of a character XML allows.
    bool Utf8Character()
    {
        const auto lead = static_cast<unsigned char>(*m_p);
        size_t length;
        char32_t c;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            c = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            c = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            c = lead & 0x07;
        }
        else
            return false;
        if (Remaining() < length)
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(m_p[k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < smallest || !IsXmlChar(c))
            return false;
        m_p += length;
        return true;
    }

    // At '&': one of the five predefined entities or a character reference; moves past it.
    static bool Reference(const char*& p, const char* end, char32_t& c)
    {
        const char* semicolon = static_cast<const char*>(std::memchr(p, ';', std::min<size_t>(end - p, 12)));
        if (!semicolon)
            return false;
        const std::string_view ref(p + 1, static_cast<size_t>(semicolon - p - 1));
        p = semicolon + 1;
        if (ref == "lt")
            c = '<';
        else if (ref == "gt")
            c = '>';
        else if (ref == "amp")
            c = '&';
        else if (ref == "apos")
            c = '\'';
        else if (ref == "quot")
            c = '"';
        else
            return CharacterReference(ref, c);
        return true;
    }

    static bool CharacterReference(std::string_view ref, char32_t& c)
    {
        if (ref.size() < 2 || ref[0] != '#')
            return false;
        const bool hex = ref[1] == 'x';
        const std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8)
            return false;
        c = 0;
        for (const char d : digits)
        {
            int value;
            if (d >= '0' && d <= '9')
                value = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                value = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                value = d - 'A' + 10;
            else
                return false;
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
        }
        return IsXmlChar(c);
    }

    // The text with references replaced and line ends normalised, as XML reads it. The
    // references were checked when the text was read.
    static std::string Replaced(std::string_view raw)
    {
        std::string text;
        text.reserve(raw.size());
        const char* p = raw.data();
        const char* const end = p + raw.size();
        while (p < end)
        {
            if (*p == '\r')
            {
                text += '\n';
                p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
            }
            else if (*p == '&')
            {
                char32_t c = 0;
                Reference(p, end, c);
                AppendUtf8(text, c);
            }
            else
                text += *p++;
        }
        return text;
    }

    const char* m_p;
    const char* const m_end;
    Sink& m_sink;
    // The names of the open elements, innermost last.
    std::array<std::string_view, kMaxDepth> m_open;
    size_t m_depth = 0;
};
