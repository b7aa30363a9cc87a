/*
 * Turns the toolkit's wide text into the UTF-8 held in m_utf8, counts its characters, and readies
 * storage for long texts before they are copied in.
 */
#include "job/Testo.h"

#include "job/Utf8.h"
#include "job/speed/BulkMemory.h"

#include <algorithm>

size_t CTesto::length() const
{
    size_t characters = 0;
    // Continuation bytes (10xxxxxx) are not counted, so C3 A9 is one character.
    for (const char c : m_utf8)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

void CTesto::Assign(const wxString& text)
{
    std::string utf8;
    utf8.reserve(text.length());
    const wchar_t* p = text.wc_str();
    const wchar_t* const end = p + text.length();
    // Names and codes are nearly always plain ASCII, which goes across as it is.
    const wchar_t* ascii = p;
    while (ascii < end && static_cast<char32_t>(*ascii) < 0x80)
        ++ascii;
    utf8.resize(static_cast<size_t>(ascii - p));
    std::transform(p, ascii, utf8.begin(), [](wchar_t c) { return static_cast<char>(c); });
    p = ascii;
    while (p < end)
    {
        auto c = static_cast<char32_t>(*p++);
        if constexpr (sizeof(wchar_t) == 2)
        {
            // A pair joins into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. A half standing alone falls to the replacement below.
            if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(*p++) - 0xDC00);
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        AppendUtf8(utf8, c);
    }
    // Swapped in last, so an exception while building leaves the old text.
    m_utf8.swap(utf8);
}

void CTesto::ReserveLong(size_t size)
{
    m_utf8.reserve(size);
    AdviseHugePages(m_utf8.data(), m_utf8.capacity());
}
