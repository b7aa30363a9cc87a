#include "update/UpdateVersions.h"

#include <wx/convauto.h>
#include <wx/tokenzr.h>

VersioneRemota LeggiVersione(const std::string& bytes)
{
    // Without a byte-order mark the text is UTF-8; only bytes that are not UTF-8 at all fall
    // back to Latin-1, so a version file never reads as nothing.
    const wxString text(bytes.data(), wxConvAuto(wxFONTENCODING_ISO8859_1), bytes.size());
    wxStringTokenizer words(text, wxS(" \t\r\n"), wxTOKEN_STRTOK);
    VersioneRemota v;
    if (words.HasMoreTokens())
        v.versione = words.GetNextToken();
    if (words.HasMoreTokens())
        v.file = words.GetNextToken();
    if (!NomeFileValido(v.file))
        v.file.clear();
    return v;
}

bool NomeFileValido(const wxString& name)
{
    if (name.empty() || name == wxS(".") || name.Contains(wxS("..")))
        return false;
    for (const wxUniChar c : name)
    {
        const wxUint32 code = c.GetValue();
        if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0) || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

bool VersionePiuRecente(const wxString& remota, const wxString& installata)
{
    return remota.compare(installata) > 0;
}
