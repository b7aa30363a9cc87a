#pragma once

#include <wx/string.h>

// The update address as the options dialog shows it: empty while the built-in one applies.
wxString UrlAggiornamentiMostrato(const wxString& url, const wxString& predefinito);

// The update address typed in the options dialog. Empty (or blanks) stands for the built-in
// address `predefinito`; otherwise an http or https address with a server, to which a final
// "/" is added when it lacks one, since the version files are named after it. False, with
// `motivo` saying why (translated), for anything else; `url` is then left as it was.
bool LeggiUrlAggiornamenti(const wxString& testo, const wxString& predefinito, wxString& url, wxString& motivo);
