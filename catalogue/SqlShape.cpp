/*
 * Splits a SELECT into a text with placeholders and its numbers, so that queries differing only in
 * those numbers share one shape. A single pass copies quoted runs whole and swaps free-standing
 * numbers: "where ID=12 and B=3 order by 2" becomes "where ID=? and B=? order by 2" with 12 and 3.
 */
#include "catalogue/SqlShape.h"

#include <cstring>

namespace
{

// Counting the point keeps 12.5 from being split in two: the 12 is followed by a name part, and
// the whole text is refused.
bool IsNamePart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The caller must keep the position within the text, or the subtraction would wrap. Setting bit
// 0x20 makes ASCII letters compare without case.
bool StartsWordNoCase(const std::string& text, size_t at, const char* word)
{
    const size_t length = std::strlen(word);
    if (text.size() - at < length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if ((text[at + i] | 0x20) != (word[i] | 0x20))
            return false;
    return true;
}

} // namespace

// On false the outputs may be half filled and must not be used.
bool SqlShape(const std::string& sql, std::string& shape, std::vector<long long>& values)
{
    if (!StartsWordNoCase(sql, 0, "select "))
        return false;
    shape.clear();
    shape.reserve(sql.size());
    values.clear();
    // Once set it stays set, so the 10 in "order by 2 limit 10" is kept too.
    bool byPlace = false;
    for (size_t i = 0; i < sql.size();)
    {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[')
        {
            const char close = c == '[' ? ']' : c;
            const size_t end = sql.find(close, i + 1);
            if (end == std::string::npos)
                return false;
            // A doubled quote, as in 'it''s', is copied as two adjacent runs and comes out
            // unchanged.
            shape.append(sql, i, end + 1 - i);
            i = end + 1;
            continue;
        }
        if ((c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') ||
            (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*'))
            return false; // a comment would hide where the text ends
        const bool wordStart = i == 0 || !IsNamePart(sql[i - 1]);
        // A number after ORDER BY or GROUP BY names a column by its place: it stays as written.
        if (!byPlace && wordStart && (StartsWordNoCase(sql, i, "order by") || StartsWordNoCase(sql, i, "group by")))
            byPlace = true;
        if (!byPlace && wordStart && c >= '0' && c <= '9')
        {
            size_t end = i;
            long long value = 0;
            while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9')
                value = value * 10 + (sql[end++] - '0');
            if ((end < sql.size() && IsNamePart(sql[end])) || end - i > 18)
                return false;
            values.push_back(value);
            shape += '?';
            i = end;
            continue;
        }
        shape += c;
        ++i;
    }
    return true;
}
