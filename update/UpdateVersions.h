#pragma once

#include <wx/string.h>

#include <string>

// The two small files on the update server that name the latest catalogue and program.
inline wxString FileVersioneArchivi()
{
    return wxS("km4_versione_archivi.txt");
}
inline wxString FileVersioneProgramma()
{
    return wxS("km4_versione_programma.txt");
}

// What one version file says: the version, then the name of the file to download.
struct VersioneRemota
{
    wxString versione;
    wxString file; // empty when the file names none, or names something that is not a plain name
};

// The first two words of the file's text (spaces, tabs and line ends separate them; the rest
// is ignored). The encoding follows a byte-order mark, otherwise UTF-8.
VersioneRemota LeggiVersione(const std::string& bytes);

// The server's name becomes part of an address and of nothing else: a name with a path
// separator, "..", a scheme or a control character is not a plain name.
bool NomeFileValido(const wxString& name);

// Versions are texts: "1.3" is newer than "1.25", "1.100" is not.
bool VersionePiuRecente(const wxString& remota, const wxString& installata);
