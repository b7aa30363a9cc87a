/*
 * Converts the update address between its stored form and the text of an input field, where an
 * empty field means the built-in address. The checks run from blanks to scheme to server, and the
 * first failure sets `motivo` and returns with `url` untouched.
 */
#include "app/UrlAggiornamenti.h"

#include <wx/intl.h>
#include <wx/uri.h>

wxString UrlAggiornamentiMostrato(const wxString& url, const wxString& predefinito)
{
    return url == predefinito ? wxString() : url;
}

bool LeggiUrlAggiornamenti(const wxString& testo, const wxString& predefinito, wxString& url, wxString& motivo)
{
    wxString typed = testo;
    typed.Trim(true).Trim(false);
    if (typed.empty())
    {
        url = predefinito;
        return true;
    }
    for (const wxUniChar c : typed)
    {
        // A blank or a line break inside an address is a typing slip, never part of a path.
        if (c.GetValue() <= 0x20 || c.GetValue() == 0x7F)
        {
            motivo = _("L'indirizzo degli aggiornamenti non puo' contenere spazi.");
            return false;
        }
    }
    const wxURI uri(typed);
    // Lower-casing lets "HTTPS" pass; the address itself keeps the case it was typed in.
    const wxString scheme = uri.GetScheme().Lower();
    if (scheme != wxS("http") && scheme != wxS("https"))
    {
        motivo = _("L'indirizzo degli aggiornamenti deve iniziare con http:// oppure https://");
        return false;
    }
    // A query or fragment is refused too, since file names appended after it would not become part
    // of the path.
    if (!uri.HasServer() || uri.GetServer().empty() || uri.HasQuery() || uri.HasFragment())
    {
        motivo = _("L'indirizzo degli aggiornamenti deve nominare un server, per esempio "
                   "https://aggiornamenti.example.com/version/");
        return false;
    }
    url = typed.EndsWith(wxS("/")) ? typed : typed + wxS("/");
    return true;
}
