#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// A text of the order (customer, description, names and parts-list texts), kept as UTF-8 and
// turned into the toolkit's string only when it is shown or edited. The toolkit's string takes
// four bytes a character: a job file of long texts would need four times its size in memory,
// and every text of a large order an allocation of its own.
class CTesto
{
public:
    CTesto() = default;
    CTesto(const wxString& text) { Assign(text); }
    CTesto(const char* utf8) : m_utf8(utf8 ? utf8 : "") {}
    CTesto(const wchar_t* text) { Assign(wxString(text)); }

    // The bytes must be well-formed UTF-8 (the job file's reader has made sure of it).
    static CTesto FromUtf8(std::string_view utf8)
    {
        CTesto t;
        if (utf8.size() >= kLong)
            t.ReserveLong(utf8.size());
        t.m_utf8.assign(utf8);
        return t;
    }
    static CTesto FromUtf8(std::string&& utf8)
    {
        CTesto t;
        t.m_utf8 = std::move(utf8);
        return t;
    }

    CTesto& operator=(const wxString& text)
    {
        Assign(text);
        return *this;
    }

    CTesto& operator+=(const CTesto& more)
    {
        m_utf8 += more.m_utf8;
        return *this;
    }

    CTesto& operator=(const wchar_t* text) { return *this = wxString(text); }
    CTesto& operator=(const char* utf8)
    {
        m_utf8 = utf8 ? utf8 : "";
        return *this;
    }

    operator wxString() const { return Get(); }
    wxString Get() const { return wxString::FromUTF8(m_utf8.data(), m_utf8.size()); }
    const std::string& Utf8() const { return m_utf8; }
    const std::string& utf8_string() const { return m_utf8; }

    bool empty() const { return m_utf8.empty(); }
    bool IsEmpty() const { return m_utf8.empty(); }
    // In characters, as the toolkit's string counts them.
    size_t length() const;
    size_t Length() const { return length(); }
    bool StartsWith(const wxString& prefix, wxString* rest = nullptr) const { return Get().StartsWith(prefix, rest); }
    void clear() { m_utf8.clear(); }
    void swap(CTesto& other) noexcept { m_utf8.swap(other.m_utf8); }

    friend bool operator==(const CTesto& a, const CTesto& b) { return a.m_utf8 == b.m_utf8; }
    friend bool operator==(const CTesto& a, const wxString& b) { return a.Get() == b; }
    friend bool operator==(const CTesto& a, const char* b) { return a.m_utf8 == std::string_view(b); }
    friend bool operator==(const CTesto& a, const wchar_t* b) { return a.Get() == b; }

private:
    // A text this long, which only a hostile file has, is given memory of its own kind.
    static constexpr size_t kLong = 4 * 1024 * 1024;
    void ReserveLong(size_t size);

    // Characters UTF-8 cannot carry (a lone surrogate) become U+FFFD, as the job file's writer
    // writes them.
    void Assign(const wxString& text);

    std::string m_utf8;
};

inline wxString operator+(const CTesto& a, const wxString& b)
{
    return a.Get() + b;
}
inline wxString operator+(const wxString& a, const CTesto& b)
{
    return a + b.Get();
}
inline wxString operator+(const CTesto& a, const wchar_t* b)
{
    return a.Get() + b;
}
inline wxString operator+(const wchar_t* a, const CTesto& b)
{
    return wxString(a) + b.Get();
}
