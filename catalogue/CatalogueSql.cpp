/*
 * Keeps a query's shape, its numbers and the place of each "?" in step, so that the text can be
 * written out again.
 */
#include "catalogue/CatalogueSql.h"

CCatalogueSql& CCatalogueSql::operator<<(const CCatalogueSql& more)
{
    // Shifted by the length before the append, so this loop must come first.
    for (const size_t place : more.m_places)
        m_places.push_back(m_shape.size() + place);
    m_shape += more.m_shape;
    m_values.insert(m_values.end(), more.m_values.begin(), more.m_values.end());
    return *this;
}

CCatalogueSql& CCatalogueSql::operator<<(int number)
{
    long long value = number;
    // For -5 the shape gets "-?" and the number is 5; long long also holds the negated lowest int.
    if (value < 0)
    {
        m_shape += '-';
        value = -value;
    }
    m_places.push_back(m_shape.size());
    m_shape += '?';
    m_values.push_back(value);
    return *this;
}

wxString CCatalogueSql::Text() const
{
    std::string text;
    text.reserve(m_shape.size() + 8 * m_values.size());
    size_t from = 0;
    for (size_t i = 0; i < m_places.size(); ++i)
    {
        text.append(m_shape, from, m_places[i] - from);
        text += std::to_string(m_values[i]);
        from = m_places[i] + 1;
    }
    text.append(m_shape, from, std::string::npos);
    return wxString::FromUTF8(text.data(), text.size());
}
