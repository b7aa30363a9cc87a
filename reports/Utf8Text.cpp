/*
 * Turns toolkit text into UTF-8 in two passes: a scan that stops at the first code point UTF-8
 * cannot carry, and a character-by-character copy only for text that failed it.
 */
#include "reports/Utf8Text.h"

namespace {

bool Codificabile(wxUint32 c)
{
    // The gap is the surrogates: 0xD7FF passes, 0xD800 to 0xDFFF fail, 0xE000 passes again.
    return c < 0xD800 || (c >= 0xE000 && c <= 0x10FFFF);
}

} // namespace

std::string Utf8Text(const wxString& text)
{
    bool pulito = true;
    for (wxString::const_iterator it = text.begin(); it != text.end() && pulito; ++it)
        pulito = Codificabile(static_cast<wxUniChar>(*it).GetValue());
    if (pulito)
        return text.utf8_string();

    wxString copia;
    copia.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        copia += Codificabile(c.GetValue()) ? c : wxUniChar(0xFFFD);
    }
    return copia.utf8_string();
}
