#pragma once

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

// The update-check dialog without its window: which controls show, what each button does,
// when the dialog closes.
class CAggiornamentiModel
{
public:
    explicit CAggiornamentiModel(const AggiornamentiContext& context) : m_context(context) {}

    // Reads both version files and decides what is offered.
    void ControllaVersioni();
    // The progress controls show, the download buttons go off.
    void IniziaScaricamento();
    // Downloads, checks and installs the newer catalogue; the progress is told after every block.
    void ScaricaArchivi(IProgressoScaricamento& progresso);
    // Opens the program download in the browser that avvia starts (true when it started).
    void ScaricaProgramma(const std::function<bool(const wxString&)>& avvia);

    // The address of the program download, empty when it is not an http or https address.
    wxString UrlProgramma() const;

    bool m_controllato = false;
    wxString m_fileArchivi;
    wxString m_fileProgramma;
    bool m_browserAvviato = false;

    bool mostraNessunAggiornamento = false;
    bool mostraArchivi = false;
    bool mostraProgramma = false;
    bool mostraScaricamento = false;
    bool pulsantiAbilitati = true;
    bool scaricamentoInCorso = false;
    // The dialog ends (not forced) once the handler that set it returns.
    bool chiudi = false;

private:
    AggiornamentiContext m_context;
};
