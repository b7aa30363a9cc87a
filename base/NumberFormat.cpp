#include "base/NumberFormat.h"

#include <climits>
#include <cstdio>

wxString IntToString(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return wxString::FromAscii(buffer);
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
