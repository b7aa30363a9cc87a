/*
 * Holds the state behind the updates dialog: the version check, the catalogue download and
 * installation, and the texts and flags to show. An answer from the server goes through Risposta,
 * which stores the versions and file names that ScaricaArchivi and UrlProgramma use later, so the
 * check must come first. The flag annulla is shared with the download's progress, which is how a
 * request to close stops a running transfer. chiudi tells the dialog to go away.
 */
#include "update/AggiornamentiModel.h"

#include "base/Reporter.h"
#include "update/Download.h"

#include <wx/intl.h>
#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

namespace
{

// The download's progress, stopped as soon as the user asks, whoever passes the request on.
class CProgressoAnnullabile : public IProgressoScaricamento
{
public:
    CProgressoAnnullabile(IProgressoScaricamento& progresso, bool& annulla) : m_progresso(progresso), m_annulla(annulla)
    {
    }
    bool Avanza(std::uint64_t scaricati, std::uint64_t totale) override
    {
        // Either side can stop the download: a false from the inner progress is stored in the
        // model's annulla, and an annulla set by ChiudiRichiesto is seen at the next call. Once
        // set, it stays set for this download.
        if (!m_progresso.Avanza(scaricati, totale))
            m_annulla = true;
        return !m_annulla;
    }

private:
    IProgressoScaricamento& m_progresso;
    bool& m_annulla;
};

// A version the server's file did not give.
wxString Versione(const wxString& text)
{
    return text.empty() ? wxString(wxS("-")) : text;
}

} // namespace

void CAggiornamentiModel::ControllaVersioni()
{
    m_controllato = true;
    VersioniRemote lette;
    // Runs the whole query before returning; an answer fetched elsewhere enters through the
    // RispostaVersioni overload instead.
    std::unique_ptr<IDownloader> downloader = CreaDownloader(m_context.urlAggiornamenti);
    const bool ok = LeggiVersioniRemote(*downloader, m_context.urlAggiornamenti, lette, m_context.reporter);
    Risposta(ok, lette);
}

// Both ways of checking end here. A failed check closes the dialog and leaves the versions
// untouched, so the labels go on showing only what is installed.
void CAggiornamentiModel::Risposta(bool lette, const VersioniRemote& risposta)
{
    m_controllato = true;
    if (!lette)
    {
        stato = StatoAggiornamenti::Errore;
        chiudi = true;
        return;
    }
    stato = StatoAggiornamenti::Risposta;
    versioniLette = true;
    versioni = risposta;
    m_fileArchivi = versioni.archivi.file;
    m_fileProgramma = versioni.programma.file;
    // Catalogue and program are judged separately, so both offers can appear together; the "no
    // update" notice needs both to be false.
    mostraArchivi = VersionePiuRecente(versioni.archivi.versione, m_context.serviceText);
    mostraProgramma = VersionePiuRecente(versioni.programma.versione, m_context.programVersion);
    mostraNessunAggiornamento = !mostraArchivi && !mostraProgramma;
}

void CAggiornamentiModel::Risposta(const RispostaVersioni& risposta)
{
    // The reporter is served before the state changes, because a failed answer sets chiudi.
    risposta.Racconta(m_context.reporter);
    Risposta(risposta.lette, risposta.versioni);
}

void CAggiornamentiModel::IniziaScaricamento()
{
    stato = StatoAggiornamenti::Scaricamento;
    mostraScaricamento = true;
    pulsantiAbilitati = false;
    scaricamentoInCorso = true;
    // Cleared for each download; a leftover true would stop the new one at its first progress
    // call.
    annulla = false;
}

void CAggiornamentiModel::ScaricaArchivi(IProgressoScaricamento& progresso)
{
    IniziaScaricamento();
    std::unique_ptr<IDownloader> downloader = CreaDownloader(m_context.urlAggiornamenti);
    CProgressoAnnullabile annullabile(progresso, annulla);
    const wxString zip =
        ScaricaFile(*downloader, m_context.urlAggiornamenti, m_fileArchivi, annullabile, m_context.reporter);
    // From here on ChiudiRichiesto lets the dialog close at once, as there is no transfer left to
    // stop.
    scaricamentoInCorso = false;
    // After a failure the progress stays on screen and the buttons stay off until the user
    // closes the dialog.
    if (zip.empty())
    {
        // An empty name means either a cancelled or a failed download, and only annulla tells them
        // apart.
        stato = annulla ? StatoAggiornamenti::Annullato : StatoAggiornamenti::Errore;
        return;
    }
    CatalogoInstallato catalogo{m_context.db, m_context.cataloguePath, m_context.serviceText, m_context.copiaUtente};
    const bool installato = InstallaCatalogo(zip, catalogo, m_context.reporter);
    // The zip is removed before the result is looked at, so a failed installation does not leave
    // it behind.
    wxRemoveFile(zip);
    if (!installato)
    {
        stato = StatoAggiornamenti::Errore;
        return;
    }
    stato = StatoAggiornamenti::Completato;
    m_context.reporter.ShowInfo(_("Aggiornamento archivi terminato"));
    chiudi = true;
}

// True means the dialog may close now. During a download it returns false and sets annulla; chiudi
// is already set, so the dialog can close once the transfer has stopped.
bool CAggiornamentiModel::ChiudiRichiesto()
{
    chiudi = true;
    if (!scaricamentoInCorso)
        return true;
    annulla = true;
    return false;
}

wxString CAggiornamentiModel::EtichettaRicerca() const
{
    if (stato == StatoAggiornamenti::Ricerca)
        return _("Ricerca aggiornamenti in corso, si prega di attendere...");
    return _("Ricerca aggiornamenti completata.");
}

wxString CAggiornamentiModel::EtichettaScaricamento() const
{
    // No default case, so a compiler that checks switches over enums can point out a state added
    // later.
    switch (stato)
    {
    case StatoAggiornamenti::Annullato:
        return _("Scaricamento annullato.");
    case StatoAggiornamenti::Completato:
        return _("Aggiornamento archivi terminato");
    case StatoAggiornamenti::Errore:
        return _("Aggiornamento archivi non riuscito.");
    case StatoAggiornamenti::Ricerca:
    case StatoAggiornamenti::Risposta:
    case StatoAggiornamenti::Scaricamento:
        break;
    }
    return _("Scaricamento in corso, si prega di attendere...");
}

wxString CAggiornamentiModel::EtichettaVersioneArchivi() const
{
    const wxString installata = Versione(m_context.serviceText);
    // Before a successful check there is no available version to show, so the short text is used.
    if (!versioniLette)
        return wxString::Format(_("Catalogo: versione installata %s"), installata);
    return wxString::Format(_("Catalogo: versione installata %s, disponibile %s"), installata,
                            Versione(versioni.archivi.versione));
}

wxString CAggiornamentiModel::EtichettaVersioneProgramma() const
{
    const wxString installata = Versione(m_context.programVersion);
    if (!versioniLette)
        return wxString::Format(_("Programma: versione installata %s"), installata);
    return wxString::Format(_("Programma: versione installata %s, disponibile %s"), installata,
                            Versione(versioni.programma.versione));
}

wxString CAggiornamentiModel::UrlProgramma() const
{
    // The two parts are joined with nothing between them, so the update address must end with its
    // own slash.
    const wxString url = m_context.urlAggiornamenti + m_fileProgramma;
    const wxString lower = url.Lower();
    if (m_fileProgramma.empty() || !(lower.StartsWith(wxS("http://")) || lower.StartsWith(wxS("https://"))))
        return wxString();
    return url;
}

void CAggiornamentiModel::ScaricaProgramma(const std::function<bool(const wxString&)>& avvia)
{
    const wxString url = UrlProgramma();
    // With an empty address avvia is not called at all, and the user gets the same error as when
    // the browser fails to start.
    m_browserAvviato = !url.empty() && avvia(url);
    if (!m_browserAvviato)
        m_context.reporter.ShowError(_("Impossibile avviare il programma di consultazione internet (browser)"));
    // The dialog closes in both cases, after the error has been shown.
    chiudi = true;
}
