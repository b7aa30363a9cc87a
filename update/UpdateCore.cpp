#include "update/UpdateCore.h"

#include "base/AppInfo.h"
#include "base/Reporter.h"
#include "catalogue/Catalogue.h"
#include "update/Download.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/wxsqlite3.h>

#include <memory>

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

wxString MessaggioTroppoGrande()
{
    return _("Il file scaricato supera la dimensione massima consentita");
}

wxString MessaggioNonUtilizzabile(const wxString& motivo)
{
    return _("Il catalogo scaricato non e' utilizzabile e non e' stato installato: ") + motivo;
}

// Copies the catalogue member of the archive to a new file in folder; empty after an error box.
wxString Scompatta(const wxString& zipPath, const wxString& folder, IReporter& reporter)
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
        return wxString();
    }
    wxInputStream* in = member->GetStream();
    if (!in)
    {
        reporter.ShowError(wxS("Errore getstream archivio da compattare"));
        return wxString();
    }
    if (in->GetLength() != wxInvalidOffset && static_cast<std::uint64_t>(in->GetLength()) > kLimiteCatalogo)
    {
        reporter.ShowError(MessaggioTroppoGrande());
        return wxString();
    }

    wxFile out;
    const wxString path = wxFileName::CreateTempFileName(folder + wxFILE_SEP_PATH + wxS("KM4"), &out);
    if (path.empty())
    {
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + folder);
        return wxString();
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
    if (errore.empty() && !out.Close())
        errore = _("Impossibile creare il file") + wxS(": ") + path;
    if (!errore.empty())
    {
        out.Close();
        wxRemoveFile(path);
        reporter.ShowError(errore);
        return wxString();
    }
    return path;
}

// Opens the unpacked file only to check it: read-only, and nothing but the checks runs on it.
bool Verifica(const wxString& path, IReporter& reporter)
{
    wxSQLite3Database db;
    wxString motivo;
    try
    {
        db.Open(path, wxString(), WXSQLITE_OPEN_READONLY);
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
        wxString version;
        if (!CheckCatalogue(db, version, check))
            motivo = check.testo;
    }
    if (db.IsOpen())
        db.Close();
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
    wxFile file;
    const wxString path = wxFileName::CreateTempFileName(wxS("KM4"), &file);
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
    if (sink.m_annullato)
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

bool InstallaCatalogo(const wxString& zipPath, CatalogoInstallato& catalogo, IReporter& reporter)
{
    const wxFileName target(catalogo.path);
    const wxString nuovo = Scompatta(zipPath, target.GetPath(wxPATH_GET_VOLUME), reporter);
    if (nuovo.empty())
        return false;
    if (!Verifica(nuovo, reporter))
    {
        wxRemoveFile(nuovo);
        return false;
    }

    const wxString bak = catalogo.path + wxS(".bak");
    Chiudi(catalogo.db);
    wxString errore;
    wxString motivo;
    if (!wxRenameFile(catalogo.path, bak, true))
        errore = _("Impossibile sostituire il catalogo") + wxS(": ") + catalogo.path;
    else if (!wxRenameFile(nuovo, catalogo.path, true))
    {
        errore = _("Impossibile sostituire il catalogo") + wxS(": ") + catalogo.path;
        wxRenameFile(bak, catalogo.path, true);
    }
    else
    {
        CMotivo check;
        wxString version;
        if (OpenCatalogue(catalogo.db, catalogo.path, version, check))
        {
            catalogo.serviceText = version;
            wxRemoveFile(bak);
            return true;
        }
        // Checked a moment ago, so only the file system can have failed us; the old file
        // comes back.
        Chiudi(catalogo.db);
        errore = MessaggioNonUtilizzabile(check.testo);
        wxRenameFile(bak, catalogo.path, true);
    }
    if (wxFileName::FileExists(nuovo))
        wxRemoveFile(nuovo);

    CMotivo reopen;
    wxString version;
    if (!OpenCatalogue(catalogo.db, catalogo.path, version, reopen))
        errore += wxS("\n") + reopen.testo;
    else
        catalogo.serviceText = version;
    reporter.ShowError(errore);
    return false;
}
