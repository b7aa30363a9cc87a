#include "base/NumberFormat.h"

#include <charconv>
#include <climits>

wxString IntToString(int value)
{
    // What "%d" writes, without the formatting machinery: the recompute of an order writes
    // tens of thousands of these into the entry's fields.
    char buffer[16];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    wchar_t text[16];
    const size_t length = static_cast<size_t>(end.ptr - buffer);
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(buffer[i]);
    return wxString(text, length);
}

wxString IntToStringOrEmpty(int value)
{
    return value == 0 ? wxString() : IntToString(value);
}

namespace {

// Characters are compared as ASCII: any other character ends the number alike, whether it
// comes as a toolkit character or as a UTF-8 byte.
template <typename Iterator> int LeadingIntOf(Iterator it, const Iterator end)
{
    while (it != end && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\f' || *it == '\v'))
        ++it;

    bool negative = false;
    if (it != end && (*it == '+' || *it == '-'))
    {
        negative = (*it == '-');
        ++it;
    }

    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; it != end && *it >= '0' && *it <= '9'; ++it)
    {
        value = value * 10 + (static_cast<int>(*it) - '0');
        if (value > limit)
        {
            value = limit;
            // Keep consuming digits: the clamped value stays.
        }
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

int LeadingInt(const wxString& text)
{
    const wchar_t* p = text.wc_str();
    return LeadingIntOf(p, p + text.length());
}

int LeadingInt(std::string_view utf8)
{
    return LeadingIntOf(utf8.begin(), utf8.end());
}
