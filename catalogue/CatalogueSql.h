#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// A reading query of the catalogue as the builders put it together: its shape (the UTF-8 text
// with a "?" where each whole number stands) and those numbers in order. A read prepares each
// shape once and binds the numbers (CatalogueQuery.h), so a query built this way is never
// written out as text only to be parsed back into its shape; Text() writes it out for a query
// run on its own, for the start-up check and for anyone who reads it.
class CCatalogueSql
{
public:
    CCatalogueSql() { Reserve(); }
    // A text with no number of its own.
    explicit CCatalogueSql(const char* text)
    {
        Reserve();
        m_shape = text;
    }

    CCatalogueSql& operator<<(const char* text)
    {
        m_shape += text;
        return *this;
    }
    CCatalogueSql& operator<<(const CCatalogueSql& more);
    // A whole number, which runs bound to its place; a negative one as its sign before it, as
    // the shape of its text has it.
    CCatalogueSql& operator<<(int number);

    const std::string& Shape() const { return m_shape; }
    const std::vector<long long>& Values() const { return m_values; }

    // The text with the numbers in their places, as "%d" writes them.
    wxString Text() const;
    operator wxString() const { return Text(); }

private:
    // Room for the longest query at once: built piece by piece, it would grow five times.
    void Reserve()
    {
        m_shape.reserve(512);
        m_values.reserve(6);
        m_places.reserve(6);
    }

    std::string m_shape;
    std::vector<long long> m_values;
    std::vector<size_t> m_places; // of each number's "?" in the shape
};
