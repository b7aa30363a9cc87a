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

// Downloads url + name into a new temporary file whose name begins with "KM4" and returns
// its path; empty after an error box, or after "Operazione annullata" when cancelled. Nothing
// is left behind on failure.
wxString ScaricaFile(IDownloader& downloader, const wxString& url, const wxString& name,
                     IProgressoScaricamento& progresso, IReporter& reporter);

// The installed catalogue: its open connection, its file and the structure version read.
struct CatalogoInstallato
{
    wxSQLite3Database& db;
    wxString path;
    wxString& serviceText;
};

// Replaces the installed catalogue with the member "Kolmexa4.km4data" of the zip archive at
// zipPath, once that member has been unpacked beside the catalogue and checked as the
// program's start-up checks its catalogue. On any failure the installed catalogue is the old
// one, open, and one error box says what went wrong; on success nothing is left behind but
// the new catalogue, open. The archive itself is the caller's.
bool InstallaCatalogo(const wxString& zipPath, CatalogoInstallato& catalogo, IReporter& reporter);
