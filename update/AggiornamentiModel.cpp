#include "update/AggiornamentiModel.h"

#include "base/Reporter.h"
#include "update/Download.h"

#include <wx/intl.h>
#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

void CAggiornamentiModel::ControllaVersioni()
{
    m_controllato = true;
    VersioniRemote versioni;
    std::unique_ptr<IDownloader> downloader = CreaDownloader(m_context.urlAggiornamenti);
    if (!LeggiVersioniRemote(*downloader, m_context.urlAggiornamenti, versioni, m_context.reporter))
    {
        chiudi = true;
        return;
    }
    m_fileArchivi = versioni.archivi.file;
    m_fileProgramma = versioni.programma.file;
    mostraArchivi = VersionePiuRecente(versioni.archivi.versione, m_context.serviceText);
    mostraProgramma = VersionePiuRecente(versioni.programma.versione, m_context.programVersion);
    mostraNessunAggiornamento = !mostraArchivi && !mostraProgramma;
}

void CAggiornamentiModel::IniziaScaricamento()
{
    mostraScaricamento = true;
    pulsantiAbilitati = false;
    scaricamentoInCorso = true;
}

void CAggiornamentiModel::ScaricaArchivi(IProgressoScaricamento& progresso)
{
    IniziaScaricamento();
    std::unique_ptr<IDownloader> downloader = CreaDownloader(m_context.urlAggiornamenti);
    const wxString zip =
        ScaricaFile(*downloader, m_context.urlAggiornamenti, m_fileArchivi, progresso, m_context.reporter);
    scaricamentoInCorso = false;
    // After a failure the progress stays on screen and the buttons stay off until the user
    // closes the dialog.
    if (zip.empty())
        return;
    CatalogoInstallato catalogo{m_context.db, m_context.cataloguePath, m_context.serviceText, m_context.copiaUtente};
    const bool installato = InstallaCatalogo(zip, catalogo, m_context.reporter);
    wxRemoveFile(zip);
    if (!installato)
        return;
    m_context.reporter.ShowInfo(_("Aggiornamento archivi terminato"));
    chiudi = true;
}

wxString CAggiornamentiModel::UrlProgramma() const
{
    const wxString url = m_context.urlAggiornamenti + m_fileProgramma;
    const wxString lower = url.Lower();
    if (m_fileProgramma.empty() || !(lower.StartsWith(wxS("http://")) || lower.StartsWith(wxS("https://"))))
        return wxString();
    return url;
}

void CAggiornamentiModel::ScaricaProgramma(const std::function<bool(const wxString&)>& avvia)
{
    const wxString url = UrlProgramma();
    m_browserAvviato = !url.empty() && avvia(url);
    if (!m_browserAvviato)
        m_context.reporter.ShowError(_("Impossibile avviare il programma di consultazione internet (browser)"));
    chiudi = true;
}
