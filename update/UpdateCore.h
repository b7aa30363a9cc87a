#pragma once

#include "update/UpdateVersions.h"

#include <wx/string.h>

#include <cstdint>

class IDownloader;
class IReporter;
class wxSQLite3Database;

// A download past this size stops with an error; so does an unpacked catalogue past the next.
constexpr std::uint64_t kLimiteScaricamento = std::uint64_t(1) << 30;
constexpr std::uint64_t kLimiteCatalogo = std::uint64_t(2) << 30;

// Told after every block of a download; false cancels it.
class IProgressoScaricamento
{
public:
    virtual ~IProgressoScaricamento() = default;
    // totale is 0 when the server announced no size.
    virtual bool Avanza(std::uint64_t scaricati, std::uint64_t totale) = 0;
};

struct VersioniRemote
{
    VersioneRemota archivi;
    VersioneRemota programma;
};

// Reads both version files under url. A file that cannot be read is told in an information
// box and gives false; a file that names no plain download name is told in an error box and
// the check goes on.
bool LeggiVersioniRemote(IDownloader& downloader, const wxString& url, VersioniRemote& versioni, IReporter& reporter);

// Downloads url + name into a new temporary file whose name begins with "KM4" and the
// process id, and returns its path; empty after an error box, or after "Operazione annullata"
// when cancelled (by the progress or by the downloader's Annulla). Nothing is left behind on
// failure, and what killed runs left behind goes first.
wxString ScaricaFile(IDownloader& downloader, const wxString& url, const wxString& name,
                     IProgressoScaricamento& progresso, IReporter& reporter);

// Why the catalogue file at path may not be installed: SQLite's integrity check, then the
// checks the program's start runs (structure version, each table it reads a real table with
// its columns, every query it runs). Empty when it may; then `version`, when given, holds its
// structure version. An update and the publishing of a catalogue both decide by this.
wxString MotivoCatalogoRifiutato(const wxString& path, wxString* version = nullptr);

// The installed catalogue: its open connection, the file an update replaces and the
// structure version read. The connection may read another file (a user's copy): that one
// comes back when an update fails.
struct CatalogoInstallato
{
    wxSQLite3Database& db;
    wxString path;
    wxString& serviceText;
    // Where the update goes when the folder of `path` takes no new file or its catalogue
    // cannot be moved aside (a user who may not change the program folder); empty: nowhere.
    wxString copiaUtente = wxString();
};

// Replaces the installed catalogue with the member "Kolmexa4.km4data" of the zip archive at
// zipPath, once that member has been unpacked beside the catalogue and checked as the
// program's start-up checks its catalogue; the new file keeps the replaced one's permissions
// (a new file gets those the user's new files get). On any failure the installed catalogue
// is the old one, open, and one error box says what went wrong; on success nothing is left
// behind but the new catalogue, open, and `path` names the file installed. The archive itself
// is the caller's.
bool InstallaCatalogo(const wxString& zipPath, CatalogoInstallato& catalogo, IReporter& reporter);
