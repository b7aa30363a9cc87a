#pragma once

#include "update/ControlloVersioni.h"
#include "update/UpdateCore.h"

#include <wx/string.h>

#include <functional>

class IReporter;
class wxSQLite3Database;

// What the update-check dialog works with: the update server's address, the installed
// catalogue and the message boxes. Built in one place by the application.
struct AggiornamentiContext
{
    wxString urlAggiornamenti;
    wxSQLite3Database& db;
    wxString cataloguePath;
    wxString& serviceText;
    wxString programVersion;
    IReporter& reporter;
    // Where a catalogue update goes when the program folder's cannot be replaced.
    wxString copiaUtente = wxString();
};

// Where the update check stands; the dialog's labels say it.
enum class StatoAggiornamenti
{
    Ricerca,      // the version files are being read
    Risposta,     // the server answered: what is newer is offered
    Scaricamento, // the catalogue is downloading
    Annullato,    // the user cancelled the download
    Completato,   // the new catalogue is installed
    Errore,       // the check or the download failed; a box said why
};

// The update-check dialog without its window: which controls show, what each button does,
// when the dialog closes. The reading of the version files and the use of their answer are
// apart, so that the reading can run elsewhere and hand its answer back.
class CAggiornamentiModel
{
public:
    explicit CAggiornamentiModel(const AggiornamentiContext& context) : m_context(context) {}

    // Reads both version files and decides what is offered.
    void ControllaVersioni();
    // What the server's version files said; `lette` false when they could not be read (a box
    // has said so) and the dialog then closes.
    void Risposta(bool lette, const VersioniRemote& versioni);
    // The same for an answer read elsewhere: the boxes of the reading are shown first.
    void Risposta(const RispostaVersioni& risposta);
    // The progress controls show, the download buttons go off.
    void IniziaScaricamento();
    // Downloads, checks and installs the newer catalogue; the progress is told after every
    // block, and the download stops at the first block after `annulla` is set.
    void ScaricaArchivi(IProgressoScaricamento& progresso);
    // Opens the program download in the browser that avvia starts (true when it started).
    void ScaricaProgramma(const std::function<bool(const wxString&)>& avvia);
    // "Chiudi", Escape or the window's close box: true when the dialog may close now. During
    // a download it is the cancel instead, and the dialog closes once the download has
    // stopped and cleaned up. Before the check has run, the check never runs.
    bool ChiudiRichiesto();

    // The label at the top: searching, or searched.
    wxString EtichettaRicerca() const;
    // The label above the gauge: downloading, cancelled, installed or failed.
    wxString EtichettaScaricamento() const;
    // "Catalogo: versione installata 20101217, disponibile 20261201" (only the installed one
    // until the server has answered); the same for the program.
    wxString EtichettaVersioneArchivi() const;
    wxString EtichettaVersioneProgramma() const;

    const wxString& UrlAggiornamenti() const { return m_context.urlAggiornamenti; }
    // The address of the program download, empty when it is not an http or https address.
    wxString UrlProgramma() const;

    // Whether the installed catalogue was replaced during this dialog.
    bool CatalogoAggiornato() const { return stato == StatoAggiornamenti::Completato; }

    bool m_controllato = false;
    wxString m_fileArchivi;
    wxString m_fileProgramma;
    bool m_browserAvviato = false;

    StatoAggiornamenti stato = StatoAggiornamenti::Ricerca;
    bool versioniLette = false;
    VersioniRemote versioni;
    bool mostraNessunAggiornamento = false;
    bool mostraArchivi = false;
    bool mostraProgramma = false;
    bool mostraScaricamento = false;
    bool pulsantiAbilitati = true;
    bool scaricamentoInCorso = false;
    // Set by the cancel button (or a close during the download); read after every block.
    bool annulla = false;
    // The dialog ends (not forced) once the handler that set it returns.
    bool chiudi = false;

private:
    AggiornamentiContext m_context;
};
