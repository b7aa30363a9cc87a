#include "update/UpdateCore.h"

#include "base/AppInfo.h"
#include "base/Reporter.h"
#include "catalogue/Catalogue.h"
#include "job/SafeFile.h"
#include "update/Download.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/wxsqlite3.h>

#include <memory>
#include <vector>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Version files are a few words; anything longer is not one.
constexpr std::size_t kLimiteFileVersione = 64 * 1024;

bool LeggiFileVersione(IDownloader& downloader, const wxString& url, const wxString& nomeVersione,
                       VersioneRemota& versione)
{
    std::string bytes;
    if (downloader.LeggiTesto(url + nomeVersione, bytes, kLimiteFileVersione) != EsitoScaricamento::Completo)
        return false;
    versione = LeggiVersione(bytes);
    return true;
}

// Collects what the start-up check would have shown, so that it becomes part of one box.
class CMotivo : public IReporter
{
public:
    void ShowInfo(const wxString& text) override { Aggiungi(text); }
    void ShowError(const wxString& text) override { Aggiungi(text); }
    bool AskYesNo(const wxString& text) override
    {
        Aggiungi(text);
        return false;
    }
    wxString testo;

private:
    void Aggiungi(const wxString& text) { testo += (testo.empty() ? wxString() : wxString(wxS("\n"))) + text; }
};

class CFileSink : public IDownloadSink
{
public:
    CFileSink(wxFile& file, IProgressoScaricamento& progresso) : m_file(file), m_progresso(progresso) {}

    bool Dimensione(std::uint64_t totale) override
    {
        m_totale = totale;
        m_troppoGrande = totale > kLimiteScaricamento;
        return !m_troppoGrande;
    }
    bool Blocco(const char* data, std::size_t size) override
    {
        m_scaricati += size;
        if (m_scaricati > kLimiteScaricamento)
        {
            m_troppoGrande = true;
            return false;
        }
        if (m_file.Write(data, size) != size)
        {
            m_erroreScrittura = true;
            return false;
        }
        if (!m_progresso.Avanza(m_scaricati, m_totale))
        {
            m_annullato = true;
            return false;
        }
        return true;
    }

    bool m_troppoGrande = false;
    bool m_erroreScrittura = false;
    bool m_annullato = false;

private:
    wxFile& m_file;
    IProgressoScaricamento& m_progresso;
    std::uint64_t m_totale = 0;
    std::uint64_t m_scaricati = 0;
};

// A download's temporary file carries the id of the process that writes it, so that the file
// of a run that was killed can be told from that of a run still going.
const wxString kPrefissoScaricamento = wxS("KM4");

wxString PrefissoScaricamento()
{
    return kPrefissoScaricamento + wxString::Format(wxS("%ld-"), static_cast<long>(getpid()));
}

// Removes what killed runs of this user left in the temporary folder: a file named as this
// program names its downloads, whose process is gone. Anybody else's files stay.
void RimuoviScaricamentiAbbandonati()
{
    const wxString folder = wxFileName::GetTempDir();
    wxDir dir;
    {
        wxLogNull quiet;
        if (!dir.Open(folder))
            return;
    }
    std::vector<wxString> stale;
    wxString name;
    for (bool more = dir.GetFirst(&name, kPrefissoScaricamento + wxS("*"), wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
    {
        const wxString rest = name.Mid(kPrefissoScaricamento.length());
        const wxString digits = rest.BeforeFirst('-');
        long pid = 0;
        if (digits.empty() || digits.length() == rest.length() || !digits.IsNumber() || !digits.ToLong(&pid) ||
            pid <= 0)
            continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const wxString path = folder + wxFILE_SEP_PATH + name;
        struct stat st;
        if (lstat(path.fn_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
            continue;
        stale.push_back(path);
    }
    for (const wxString& path : stale)
        wxRemoveFile(path);
}

wxString MessaggioTroppoGrande()
{
    return _("Il file scaricato supera la dimensione massima consentita");
}

wxString MessaggioNonUtilizzabile(const wxString& motivo)
{
    return _("Il catalogo scaricato non e' utilizzabile e non e' stato installato: ") + motivo;
}

// Copies the catalogue member of the archive into `out`, a new file at `path`, and gives it
// `mode` when that is not -1. False after an error box; the caller removes the file.
bool Scompatta(const wxString& zipPath, wxFile& out, const wxString& path, int mode, IReporter& reporter)
{
    RegistraGestoriFileSystem();
    // The zip reader logs what it finds wrong; the user gets one box from here instead.
    wxLogNull quiet;
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> member(
        fs.OpenFile(wxFileSystem::FileNameToURL(zipPath) + wxS("#zip:") + GetCatalogueFileName(), wxFS_READ));
    if (!member)
    {
        reporter.ShowError(wxS("Errore aprendo l'archivio da scompattare"));
        return false;
    }
    wxInputStream* in = member->GetStream();
    if (!in)
    {
        reporter.ShowError(wxS("Errore getstream archivio da compattare"));
        return false;
    }
    if (in->GetLength() != wxInvalidOffset && static_cast<std::uint64_t>(in->GetLength()) > kLimiteCatalogo)
    {
        reporter.ShowError(MessaggioTroppoGrande());
        return false;
    }

    char block[kBloccoScaricamento];
    std::uint64_t total = 0;
    wxString errore;
    for (;;)
    {
        in->Read(block, sizeof block);
        const size_t n = in->LastRead();
        total += n;
        if (total > kLimiteCatalogo)
        {
            errore = MessaggioTroppoGrande();
            break;
        }
        if (n > 0 && out.Write(block, n) != n)
        {
            errore = _("Impossibile creare il file") + wxS(": ") + path;
            break;
        }
        // The zip stream checks the member's length and checksum at its end.
        if (in->GetLastError() == wxSTREAM_EOF)
            break;
        if (in->GetLastError() != wxSTREAM_NO_ERROR || n == 0)
        {
            errore = _("L'archivio scaricato e' danneggiato");
            break;
        }
    }
    // The file it replaces was readable by whoever could read it; so is the new one.
    if (errore.empty() && mode != -1 && fchmod(out.fd(), static_cast<mode_t>(mode)) != 0)
        errore = _("Impossibile creare il file") + wxS(": ") + path;
    if (errore.empty() && !out.Close())
        errore = _("Impossibile creare il file") + wxS(": ") + path;
    if (!errore.empty())
    {
        out.Close();
        reporter.ShowError(errore);
        return false;
    }
    return true;
}

bool Verifica(const wxString& path, IReporter& reporter)
{
    const wxString motivo = MotivoCatalogoRifiutato(path);
    if (motivo.empty())
        return true;
    reporter.ShowError(MessaggioNonUtilizzabile(motivo));
    return false;
}

// The library stays up: only this connection goes, the program's others (if any) stay open.
void Chiudi(wxSQLite3Database& db)
{
    if (db.IsOpen())
        db.Close();
}

} // namespace

wxString MotivoCatalogoRifiutato(const wxString& path, wxString* version)
{
    // Read-only, and nothing but the checks runs on it.
    wxSQLite3Database db;
    wxString motivo;
    try
    {
        OpenCatalogueFile(db, path, true);
        const wxString integrita = IntegrityCheck(db);
        if (integrita != wxS("ok"))
            motivo = integrita;
    }
    catch (const wxSQLite3Exception& e)
    {
        motivo = e.GetMessage();
    }
    if (motivo.empty())
    {
        CMotivo check;
        wxString serviceText;
        if (!CheckCatalogue(db, serviceText, check))
            motivo = check.testo;
        else if (version)
            *version = serviceText;
    }
    if (db.IsOpen())
        db.Close();
    return motivo;
}

bool LeggiVersioniRemote(IDownloader& downloader, const wxString& url, VersioniRemote& versioni, IReporter& reporter)
{
    if (!LeggiFileVersione(downloader, url, FileVersioneArchivi(), versioni.archivi))
    {
        reporter.ShowInfo(wxS("Impossibile ottenere le informazioni sull'ultima versione degli archivi. Si "
                              "consiglia di verificare che la connessione ad internet sia funzionante."));
        return false;
    }
    if (versioni.archivi.file.empty())
        reporter.ShowError(wxS("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di "
                               "versione per l'aggiornamento archivi"));
    if (!LeggiFileVersione(downloader, url, FileVersioneProgramma(), versioni.programma))
    {
        reporter.ShowInfo(wxS("Impossibile ottenere le informazioni sull'ultima versione del programma. Si "
                              "consiglia di verificare che la connessione ad internet sia funzionante."));
        return false;
    }
    if (versioni.programma.file.empty())
        reporter.ShowError(wxS("ERRORE: manca il nome del file da scaricare nel file contenente le informazioni di "
                               "versione per l'aggiornamento del programma"));
    return true;
}

wxString ScaricaFile(IDownloader& downloader, const wxString& url, const wxString& name,
                     IProgressoScaricamento& progresso, IReporter& reporter)
{
    // Without a plain name the address would be the server's folder, not a download.
    if (!NomeFileValido(name))
    {
        reporter.ShowError(wxS("Errore leggendo il file remoto"));
        return wxString();
    }
    RimuoviScaricamentiAbbandonati();
    wxFile file;
    const wxString path = wxFileName::CreateTempFileName(PrefissoScaricamento(), &file);
    if (path.empty())
    {
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + wxFileName::GetTempDir());
        return wxString();
    }
    CFileSink sink(file, progresso);
    const EsitoScaricamento esito = downloader.Scarica(url + name, sink);
    const bool chiuso = file.Close();
    if (esito == EsitoScaricamento::Completo && chiuso)
        return path;

    wxRemoveFile(path);
    if (sink.m_annullato || esito == EsitoScaricamento::Annullato)
        reporter.ShowInfo(_("Operazione annullata"));
    else if (sink.m_troppoGrande)
        reporter.ShowError(MessaggioTroppoGrande());
    else if (sink.m_erroreScrittura || !chiuso)
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + path);
    else if (esito == EsitoScaricamento::UrlNonValido)
        reporter.ShowError(wxS("Errore leggendo il file remoto"));
    else if (esito == EsitoScaricamento::NessunoStream)
        reporter.ShowError(wxS("Errore leggendo lo stream remoto"));
    else
        reporter.ShowError(_("Errore durante lo scaricamento dell'aggiornamento"));
    return wxString();
}

namespace
{

enum class EsitoSostituzione
{
    Fatto,
    NonSostituibile, // the file cannot be moved aside: this folder is not the user's to change
    Fallito,         // after an error box
};

// Puts the checked file `nuovo` in the place of `meta` (keeping the old one as ".bak" until
// the new one opens), and opens it on the catalogue's connection.
EsitoSostituzione Sostituisci(const wxString& nuovo, const wxString& meta, CatalogoInstallato& catalogo,
                              wxString& errore)
{
    const wxString bak = meta + wxS(".bak");
    const bool esiste = wxFileName::FileExists(meta);
    if (esiste && !wxRenameFile(meta, bak, true))
        return EsitoSostituzione::NonSostituibile;
    if (!wxRenameFile(nuovo, meta, true))
    {
        errore = _("Impossibile sostituire il catalogo") + wxS(": ") + meta;
        if (esiste)
            wxRenameFile(bak, meta, true);
        return EsitoSostituzione::Fallito;
    }
    CMotivo check;
    wxString version;
    if (OpenCatalogue(catalogo.db, meta, version, check))
    {
        catalogo.path = meta;
        catalogo.serviceText = version;
        if (esiste)
            wxRemoveFile(bak);
        return EsitoSostituzione::Fatto;
    }
    // Checked a moment ago, so only the file system can have failed us; the old file comes
    // back, or none stays where there was none.
    Chiudi(catalogo.db);
    errore = MessaggioNonUtilizzabile(check.testo);
    if (esiste)
        wxRenameFile(bak, meta, true);
    else
        wxRemoveFile(meta);
    return EsitoSostituzione::Fallito;
}

// The mode the new file must have: the replaced file's, or the one a new file gets (-1).
int ModoDa(const wxString& meta)
{
    struct stat st;
    if (stat(meta.fn_str(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

} // namespace

bool InstallaCatalogo(const wxString& zipPath, CatalogoInstallato& catalogo, IReporter& reporter)
{
    // What the connection reads now comes back after a failure.
    const wxString inUso = catalogo.db.IsOpen() ? CatalogueFileOf(catalogo.db) : catalogo.path;
    std::vector<wxString> mete = {catalogo.path};
    if (!catalogo.copiaUtente.empty() && catalogo.copiaUtente != catalogo.path)
        mete.push_back(catalogo.copiaUtente);

    wxString errore = _("Impossibile sostituire il catalogo") + wxS(": ") + catalogo.path;
    for (const wxString& meta : mete)
    {
        if (meta == catalogo.copiaUtente)
        {
            // The user's own folder, private as the desktop's data folders are.
            wxLogNull quiet;
            wxFileName::Mkdir(wxFileName(meta).GetPath(), 0700, wxPATH_MKDIR_FULL);
        }
        wxFile out;
        wxString nuovo;
        int codice = 0;
        // A folder that takes no new file is not this user's to change: the next place is.
        bool creato = false;
        {
            wxLogNull quiet;
            creato = CreateSibling(meta, out, nuovo, codice);
        }
        if (!creato)
        {
            if (meta == catalogo.path)
                errore += wxS(" (") + wxSysErrorMsgStr(static_cast<unsigned long>(codice)) + wxS(")");
            continue;
        }
        if (!Scompatta(zipPath, out, nuovo, ModoDa(meta), reporter))
        {
            wxRemoveFile(nuovo);
            return false;
        }
        if (!Verifica(nuovo, reporter))
        {
            wxRemoveFile(nuovo);
            return false;
        }
        Chiudi(catalogo.db);
        const EsitoSostituzione esito = Sostituisci(nuovo, meta, catalogo, errore);
        if (esito == EsitoSostituzione::Fatto)
            return true;
        if (wxFileName::FileExists(nuovo))
            wxRemoveFile(nuovo);
        if (esito == EsitoSostituzione::Fallito)
            break;
        errore = _("Impossibile sostituire il catalogo") + wxS(": ") + catalogo.path;
        CMotivo reopen;
        wxString version;
        if (!inUso.empty())
            OpenCatalogue(catalogo.db, inUso, version, reopen);
    }

    if (!catalogo.db.IsOpen() && !inUso.empty())
    {
        CMotivo reopen;
        wxString version;
        if (!OpenCatalogue(catalogo.db, inUso, version, reopen))
            errore += wxS("\n") + reopen.testo;
        else
            catalogo.serviceText = version;
    }
    reporter.ShowError(errore);
    return false;
}
