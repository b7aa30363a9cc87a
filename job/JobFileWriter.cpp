#include "job/JobFileWriter.h"

#include "base/AppInfo.h"
#include "base/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"
#include "job/Utf8.h"

#include <cstdio>

namespace {

// Stands in for characters that XML 1.0 cannot carry at all (most control characters, lone
// surrogates, U+FFFE and U+FFFF): writing them would make the file unreadable, and a visible
// mark loses less than silently dropping them.
constexpr char32_t kReplacement = 0xFFFD;

class CJobFileBuilder
{
public:
    explicit CJobFileBuilder(std::string& out) : m_out(out) {}

    void Open(int level, const wchar_t* name, const wxString& number = wxString())
    {
        Indent(level);
        m_out += '<';
        AppendName(name, number);
        m_out += ">\n";
    }

    void Close(int level, const wchar_t* name, const wxString& number = wxString())
    {
        Indent(level);
        m_out += "</";
        AppendName(name, number);
        m_out += ">\n";
    }

    void Text(int level, const wchar_t* name, const wxString& value)
    {
        Indent(level);
        m_out += '<';
        AppendName(name);
        m_out += '>';
        AppendEscaped(value);
        m_out += "</";
        AppendName(name);
        m_out += ">\n";
    }

    // The order's texts are well-formed UTF-8 already.
    void Text(int level, const wchar_t* name, const CTesto& value)
    {
        Indent(level);
        m_out += '<';
        AppendName(name);
        m_out += '>';
        AppendEscapedUtf8(value.Utf8());
        m_out += "</";
        AppendName(name);
        m_out += ">\n";
    }

    void Integer(int level, const wchar_t* name, int value)
    {
        char digits[16];
        const int length = std::snprintf(digits, sizeof digits, "%d", value);
        Indent(level);
        m_out += '<';
        AppendName(name);
        m_out += '>';
        m_out.append(digits, static_cast<size_t>(length));
        m_out += "</";
        AppendName(name);
        m_out += ">\n";
    }

private:
    void Indent(int level) { m_out.append(static_cast<size_t>(level) * 2, ' '); }

    // Element names and numbers are plain ASCII.
    void AppendName(const wchar_t* name, const wxString& number = wxString())
    {
        for (; *name; ++name)
            m_out += static_cast<char>(*name);
        for (wxString::const_iterator it = number.begin(); it != number.end(); ++it)
            m_out += static_cast<char>(static_cast<wxUniChar>(*it).GetValue());
    }

    void AppendEscaped(const wxString& value)
    {
        const wchar_t* p = value.wc_str();
        const wchar_t* const end = p + value.length();
        while (p < end)
        {
            char32_t c = static_cast<char32_t>(*p++);
            switch (c)
            {
            case '&': m_out += "&amp;"; continue;
            case '<': m_out += "&lt;"; continue;
            case '>': m_out += "&gt;"; continue;
            // A raw carriage return would come back as a line feed: parsers normalise line ends.
            case '\r': m_out += "&#13;"; continue;
            // Quotes need no escape in element content, and the file has no attributes.
            default: break;
            }
            if (c < 0x80)
            {
                if (c >= 0x20 || c == '\t' || c == '\n')
                    m_out += static_cast<char>(c);
                else
                    AppendUtf8(m_out, kReplacement);
                continue;
            }
            if constexpr (sizeof(wchar_t) == 2)
            {
                // UTF-16 strings: join a surrogate pair into one character.
                if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                    c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(*p++) - 0xDC00);
            }
            const bool allowed = (c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
            AppendUtf8(m_out, allowed ? c : kReplacement);
        }
    }

    // The same rules as above, for a text that is UTF-8 already: only what XML cannot carry
    // is replaced, the rest copied as it is.
    void AppendEscapedUtf8(std::string_view utf8)
    {
        size_t i = 0;
        while (i < utf8.size())
        {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x80)
            {
                ++i;
                switch (c)
                {
                case '&': m_out += "&amp;"; continue;
                case '<': m_out += "&lt;"; continue;
                case '>': m_out += "&gt;"; continue;
                case '\r': m_out += "&#13;"; continue;
                default: break;
                }
                if (c >= 0x20 || c == '\t' || c == '\n')
                    m_out += static_cast<char>(c);
                else
                    AppendUtf8(m_out, kReplacement);
                continue;
            }
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            const std::string_view sequence = utf8.substr(i, length);
            i += length;
            // U+FFFE and U+FFFF, the only characters of well-formed UTF-8 that XML refuses.
            if (sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF")
                AppendUtf8(m_out, kReplacement);
            else
                m_out.append(sequence);
        }
    }

    std::string& m_out;
};

void WriteArticolo(CJobFileBuilder& b, const CArticolo& a, int index)
{
    const wxString number = IntToString(index);
    b.Open(4, L"Articolo", number);
    for (const ArticoloField& f : kArticoloFields)
    {
        if (f.text)
            b.Text(5, f.name, a.*f.text);
        else
            b.Integer(5, f.name, a.*f.integer);
    }
    b.Close(4, L"Articolo", number);
}

void WriteSerramento(CJobFileBuilder& b, const CSerramento& s, int index)
{
    const wxString number = IntToString(index);
    b.Open(2, L"Serramento", number);
    for (const SerramentoField& f : kSerramentoFields)
    {
        if (f.text)
            b.Text(3, f.name, s.*f.text);
        else if (f.integer)
            b.Integer(3, f.name, s.*f.integer);
        else
            b.Integer(3, f.name, (s.*f.flag) ? 1 : 0);
    }
    b.Open(3, L"Articoli");
    b.Integer(4, L"Numero", static_cast<int>(s.Articoli.size()));
    for (size_t j = 0; j < s.Articoli.size(); ++j)
        WriteArticolo(b, s.Articoli[j], static_cast<int>(j));
    b.Close(3, L"Articoli");
    b.Close(2, L"Serramento", number);
}

// A rough size, so that the text is allocated once or twice rather than grown step by step.
size_t EstimatedSize(const CCommessa& commessa)
{
    size_t lines = 0;
    for (const CSerramento& s : commessa.Serramenti)
        lines += 30 + 8 * s.Articoli.size();
    return 512 + lines * 48;
}

} // namespace

std::string JobFileText(const CCommessa& commessa)
{
    std::string out;
    out.reserve(EstimatedSize(commessa));
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

    CJobFileBuilder b(out);
    b.Open(0, L"km4_root");
    b.Text(1, L"Versione", GetProgramVersion());
    b.Text(1, L"Cliente", commessa.Cliente);
    b.Text(1, L"Descrizione", commessa.Descrizione);
    b.Integer(1, L"Estrusore", commessa.Estrusore);
    b.Integer(1, L"Profilo", commessa.Profilo);
    b.Open(1, L"Serramenti");
    b.Integer(2, L"Numero", static_cast<int>(commessa.Serramenti.size()));
    for (size_t i = 0; i < commessa.Serramenti.size(); ++i)
        WriteSerramento(b, commessa.Serramenti[i], static_cast<int>(i));
    b.Close(1, L"Serramenti");
    b.Close(0, L"km4_root");
    return out;
}
