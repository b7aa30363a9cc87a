#pragma once

#include "base/WindowIds.h"
#include "update/AggiornamentiModel.h"

#include <wx/dialog.h>
#include <wx/intl.h>

#include <functional>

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

    // Reads the version files (under the busy cursor) and shows what is newer.
    void ControllaVersioni();
    // The system's browser unless a test puts another starter here.
    void SetAvviaBrowser(std::function<bool(const wxString&)> avvia) { m_avviaBrowser = std::move(avvia); }
    bool BrowserAvviato() const { return m_model.m_browserAvviato; }
    bool CatalogoAggiornato() const { return m_model.CatalogoAggiornato(); }
    const CAggiornamentiModel& Model() const { return m_model; }

    wxStaticText* m_lblRicerca = nullptr;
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

    void OnIdle(wxIdleEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnScaricaArchivi(wxCommandEvent& event);
    void OnScaricaProgramma(wxCommandEvent& event);
    void OnAnnulla(wxCommandEvent& event);
    void OnChiudi(wxCommandEvent& event);

    CAggiornamentiModel m_model;
    std::function<bool(const wxString&)> m_avviaBrowser;
};
