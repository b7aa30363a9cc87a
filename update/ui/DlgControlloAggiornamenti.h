#pragma once

#include "base/WindowIds.h"
#include "update/AggiornamentiModel.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class wxButton;
class wxGauge;
class wxStaticText;

// The update check: the installed and available versions, the newer catalogue or program the
// server offers, the catalogue download with its progress and cancel, and the program download
// in the browser. "Chiudi" and Escape close it at any moment; during a download they cancel
// it first. The work is the model's; this window shows it.
class CDlgControlloAggiornamenti : public wxDialog, private IProgressoScaricamento
{
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr long DefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CDlgControlloAggiornamenti(wxWindow* parent, const AggiornamentiContext& context,
                               wxWindowID id = ID_AGGIORNAMENTI_DIALOG,
                               const wxString& caption = _("Ricerca aggiornamenti"),
                               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                               long style = DefaultStyle);

    // Starts reading the version files on a thread of their own; the dialog stays responsive,
    // its gauge pulsing, and shows what is newer when the answer comes back. Closing the
    // dialog ends the check.
    void ControllaVersioni();
    bool ControlloInCorso() const { return m_controllo != nullptr; }
    // The system's browser unless a test puts another starter here.
    void SetAvviaBrowser(std::function<bool(const wxString&)> avvia) { m_avviaBrowser = std::move(avvia); }
    bool BrowserAvviato() const { return m_model.m_browserAvviato; }
    bool CatalogoAggiornato() const { return m_model.CatalogoAggiornato(); }
    const CAggiornamentiModel& Model() const { return m_model; }

    wxStaticText* m_lblRicerca = nullptr;
    wxGauge* m_gaugeRicerca = nullptr;
    wxStaticText* m_lblVersioneArchivi = nullptr;
    wxStaticText* m_lblVersioneProgramma = nullptr;
    wxStaticText* m_lblNessunAggiornamento = nullptr;
    wxStaticText* m_lblArchivi = nullptr;
    wxButton* m_btnArchivi = nullptr;
    wxStaticText* m_lblProgramma = nullptr;
    wxButton* m_btnProgramma = nullptr;
    wxStaticText* m_lblScaricamento = nullptr;
    wxGauge* m_gauge = nullptr;
    wxButton* m_btnAnnulla = nullptr;
    wxButton* m_btnChiudi = nullptr;

private:
    void CreateControls();
    // Shows and enables the controls as the model says; closes the dialog when it says so.
    void Mostra();
    // After every block: the gauge moves and pending events run, so the cancel button works.
    bool Avanza(std::uint64_t scaricati, std::uint64_t totale) override;
    // The answer of the check, back on the GUI thread.
    void Risposta(const RispostaVersioni& risposta);
    void FermaControllo();

    void OnIdle(wxIdleEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnScaricaArchivi(wxCommandEvent& event);
    void OnScaricaProgramma(wxCommandEvent& event);
    void OnAnnulla(wxCommandEvent& event);
    void OnChiudi(wxCommandEvent& event);

    CAggiornamentiModel m_model;
    std::function<bool(const wxString&)> m_avviaBrowser;
    // The check under way, and the token its answer needs to be heard.
    std::unique_ptr<CControlloVersioni> m_controllo;
    std::shared_ptr<char> m_attesa;
    wxTimer m_pulsazione;
};
