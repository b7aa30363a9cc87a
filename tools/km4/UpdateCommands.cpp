/*
 * Compares the installed catalogue and program with the versions on the update server, and
 * downloads and installs a newer catalogue. Both commands fill UpdateOptions, read the installed
 * version and then ask the server through an IDownloader; update-check only prints the comparison.
 * update-catalogue keeps the catalogue open from the version check to the installation and removes
 * the downloaded zip at the end. While it runs, g_scaricamento links the signal handler to its
 * downloader.
 */
#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "app/Settings.h"
#include "base/AppInfo.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueChoice.h"
#include "update/Download.h"
#include "update/UpdateCore.h"

#include <wx/filefn.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{

// cataloguePath is the file read for its version, destinazione the one to be replaced. They may
// differ when no --catalogue is given.
struct UpdateOptions
{
    wxString url;
    wxString cataloguePath; // the catalogue whose version counts
    // Without --catalogue: the program folder's catalogue is the one replaced, and the user's
    // copy takes the update when the program folder cannot be written.
    wxString destinazione;
    wxString copiaUtente;
};

wxString UrlAggiornamentiSalvato()
{
    wxFileConfig config(GetAppTitle(), GetVendorName());
    CSettings settings;
    settings.Load(config);
    return settings.UrlAggiornamenti;
}

// Both options need a value, and any other word makes the whole line invalid. What is not given is
// filled in from the saved settings and the usual choice of catalogue.
bool ParseUpdateArgs(const std::vector<wxString>& args, UpdateOptions& options)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        if (arg != wxS("--url") && arg != wxS("--catalogue"))
            return false;
        // An empty value is a slip (an unset shell variable), never a choice.
        if (i + 1 >= args.size() || args[i + 1].empty())
            return false;
        (arg == wxS("--url") ? options.url : options.cataloguePath) = args[++i];
    }
    if (options.url.empty())
        options.url = UrlAggiornamentiSalvato();
    // With --catalogue the named file is both read and replaced, and copiaUtente stays empty.
    if (options.cataloguePath.empty())
    {
        const SceltaCatalogo scelta = ScegliCatalogo(ProgramFolder());
        options.cataloguePath = scelta.path;
        options.destinazione = scelta.copiaProgramma;
        options.copiaUtente = scelta.copiaUtente;
    }
    else
        options.destinazione = options.cataloguePath;
    return true;
}

// The installed catalogue's structure version, read without keeping the catalogue open.
bool VersioneInstallata(const wxString& path, wxString& version, IReporter& reporter)
{
    // update-check needs only the version, so the catalogue is closed again before the server is
    // asked.
    wxSQLite3Database db;
    if (!OpenExistingCatalogue(db, path, version, reporter))
        return false;
    CloseCatalogue(db);
    return true;
}

void PrintComparison(const wxString& what, const wxString& installed, const VersioneRemota& remote)
{
    // The order of the arguments matters: the first version is the candidate, the second the one
    // it must beat.
    const bool newer = VersionePiuRecente(remote.versione, installed);
    PrintLine(what + wxS(": installed ") + installed + wxS(", available ") + remote.versione +
              (newer ? wxS(" (newer: ") + remote.file + wxS(")") : wxString(wxS(" (nothing newer)"))));
}

// A percentage on a terminal, rewritten in place; nothing when stderr is a file.
class CProgressoTerminale : public IProgressoScaricamento
{
public:
    // Asked once, since stderr stays the same for the whole download.
    CProgressoTerminale() : m_terminale(isatty(fileno(stderr)) != 0) {}
    ~CProgressoTerminale() override
    {
        // The progress line has no line break of its own; without this one the next message would
        // start on the same line.
        if (m_terminale && m_scritto)
            std::fputc('\n', stderr);
    }
    // The answer is always true because cancelling does not go through the progress here: the
    // signal handler calls Annulla on the downloader.
    bool Avanza(std::uint64_t scaricati, std::uint64_t totale) override
    {
        if (!m_terminale)
            return true;
        const unsigned long long kib = scaricati / 1024;
        // A total of 0 gives no percentage and would divide by zero. With 524288 of 2097152 bytes
        // the line reads 25% and 512 KiB.
        if (totale > 0)
            std::fprintf(stderr, "\r%3u%%  %llu KiB", static_cast<unsigned>(scaricati * 100 / totale), kib);
        else
            std::fprintf(stderr, "\r%llu KiB", kib);
        m_scritto = true;
        return true;
    }

private:
    bool m_terminale;
    bool m_scritto = false;
};

// Global because a signal handler receives no context. It is null when no CInterruzione exists,
// and the handler then does nothing. The pointer is not owned.
std::atomic<IDownloader*> g_scaricamento{nullptr};

extern "C" void Interrompi(int)
{
    if (IDownloader* downloader = g_scaricamento.load())
        downloader->Annulla();
}

// Ctrl+C and a polite kill cancel the download as its cancel button would, so that its
// temporary file goes with it; the signals act as before once this ends.
class CInterruzione
{
public:
    explicit CInterruzione(IDownloader& downloader)
    {
        // The downloader is set before the handlers are installed, so the first signal already
        // finds it. The previous actions are kept in m_int and m_term.
        g_scaricamento = &downloader;
        struct sigaction action = {};
        action.sa_handler = &Interrompi;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_int);
        sigaction(SIGTERM, &action, &m_term);
    }
    ~CInterruzione()
    {
        // The old actions come back before the pointer is cleared; the other way round, a signal
        // in between would reach the handler and be lost.
        sigaction(SIGINT, &m_int, nullptr);
        sigaction(SIGTERM, &m_term, nullptr);
        g_scaricamento = nullptr;
    }
    CInterruzione(const CInterruzione&) = delete;
    CInterruzione& operator=(const CInterruzione&) = delete;

private:
    struct sigaction m_int = {};
    struct sigaction m_term = {};
};

} // namespace

int RunUpdateCheck(const std::vector<wxString>& args)
{
    UpdateOptions options;
    if (!ParseUpdateArgs(args, options))
        return UsageError("update-check");
    CStderrReporter reporter;
    wxString catalogueVersion;
    if (!VersioneInstallata(options.cataloguePath, catalogueVersion, reporter))
        return 1;
    std::unique_ptr<IDownloader> downloader = CreaDownloader(options.url);
    VersioniRemote remote;
    if (!LeggiVersioniRemote(*downloader, options.url, remote, reporter))
        return 1;
    PrintComparison(wxS("Catalogue"), catalogueVersion, remote.archivi);
    PrintComparison(wxS("Program"), GetProgramVersion(), remote.programma);
    return 0;
}

int RunUpdateCatalogue(const std::vector<wxString>& args)
{
    UpdateOptions options;
    if (!ParseUpdateArgs(args, options))
        return UsageError("update-catalogue");
    CStderrReporter reporter;
    wxSQLite3Database db;
    wxString version;
    if (!OpenExistingCatalogue(db, options.cataloguePath, version, reporter))
        return 1;

    // Failure is the default; only a catalogue already up to date or a finished installation sets
    // 0.
    int status = 1;
    std::unique_ptr<IDownloader> downloader = CreaDownloader(options.url);
    // Declared after the downloader so that it is destroyed first, while the pointer held in
    // g_scaricamento is still valid.
    CInterruzione interruzione(*downloader);
    VersioniRemote remote;
    if (LeggiVersioniRemote(*downloader, options.url, remote, reporter))
    {
        if (!VersionePiuRecente(remote.archivi.versione, version))
        {
            PrintLine(wxS("Catalogue ") + version + wxS(" is up to date (available ") + remote.archivi.versione +
                      wxS(")"));
            status = 0;
        }
        else
        {
            CProgressoTerminale progresso;
            wxString zip = ScaricaFile(*downloader, options.url, remote.archivi.file, progresso, reporter);
            // Interrupted after the last block: the catalogue stays as it is.
            if (!zip.empty() && downloader->Annullato())
            {
                wxRemoveFile(zip);
                zip.clear();
                reporter.ShowInfo(_("Operazione annullata"));
            }
            if (!zip.empty())
            {
                // version goes in as the installed version and is printed below as the new one.
                // path starts as destinazione, and a different path afterwards means the user's
                // copy was written.
                CatalogoInstallato catalogo{db, options.destinazione, version, options.copiaUtente};
                if (InstallaCatalogo(zip, catalogo, reporter))
                {
                    PrintLine(wxS("Catalogue updated to ") + version);
                    if (catalogo.path != options.destinazione)
                        PrintLine(wxS("Installed as the user copy ") + catalogo.path +
                                  wxS(": the program folder's catalogue cannot be replaced by this user"));
                    status = 0;
                }
                // The zip is temporary and goes whether or not the installation succeeded.
                wxRemoveFile(zip);
            }
        }
    }
    // Every path after a successful open comes through here, so the catalogue is closed after
    // failures too.
    CloseCatalogue(db);
    return status;
}
