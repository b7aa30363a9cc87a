/*
 * Splits the copy number off the given name and off each existing name, collects the numbers
 * already used with the same base, and appends the lowest free one.
 */
#include "mainframe/NomeCopia.h"

#include <set>

namespace {

// The number of a trailing " (N)" with N >= 2, or 0 when the name has none.
unsigned long NumeroCopia(const wxString& nome, wxString* base)
{
    if (!nome.EndsWith(wxS(")")))
        return 0;
    const size_t open = nome.rfind(wxS(" ("));
    if (open == wxString::npos)
        return 0;
    // In "Bagno (12)" the bracket group starts at 5 and the length is 10, so 2 characters are
    // taken from index 7: "12".
    const wxString digits = nome.substr(open + 2, nome.length() - open - 3);
    if (digits.empty() || digits.length() > 9 || !digits.IsNumber() || digits[0] == '0')
        return 0;
    unsigned long number = 0;
    if (!digits.ToULong(&number) || number < 2)
        return 0;
    if (base)
        *base = nome.substr(0, open);
    return number;
}

} // namespace

wxString NomeCopia(const wxString& nome, const std::vector<wxString>& nomi)
{
    // Preset to the whole name, because NumeroCopia leaves its output alone when it finds no
    // number.
    wxString base = nome;
    NumeroCopia(nome, &base);
    std::set<unsigned long> taken;
    for (const wxString& other : nomi)
    {
        wxString otherBase;
        const unsigned long number = NumeroCopia(other, &otherBase);
        if (number != 0 && otherBase == base)
            taken.insert(number);
    }
    unsigned long number = 2;
    while (taken.count(number))
        ++number;
    return wxString::Format(wxS("%s (%lu)"), base, number);
}
