/*
 * Limits a text to kCaratteriPagina characters and kRighePagina line feeds, marking it with
 * kTestoTagliato only when something was dropped.
 */
#include "reports/TestoPagina.h"

#include "reports/Utf8Text.h"

std::string_view InizioPagina(std::string_view utf8)
{
    size_t caratteri = 0;
    size_t righe = 0;
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // A character starts at every byte but a continuation byte.
        if ((c & 0xC0) == 0x80)
            continue;
        // The cut falls before the character that exceeds a limit, always at a character's first
        // byte, so no UTF-8 sequence is split.
        if (++caratteri > kCaratteriPagina || (c == '\n' && ++righe > kRighePagina))
            return utf8.substr(0, i);
    }
    return utf8;
}

wxString TestoPagina(std::string_view utf8)
{
    const std::string_view inizio = InizioPagina(utf8);
    wxString testo = wxString::FromUTF8(inizio.data(), inizio.size());
    if (inizio.size() < utf8.size())
        testo += wxString::FromAscii(kTestoTagliato);
    return testo;
}

wxString TestoPagina(const wxString& testo)
{
    // Texts within both limits skip the conversion to UTF-8 and back.
    if (testo.length() <= kCaratteriPagina && static_cast<size_t>(testo.Freq('\n')) <= kRighePagina)
        return testo;
    return TestoPagina(std::string_view(Utf8Text(testo)));
}
