#pragma once

#include "base/ui/WindowLayoutUi.h"
#include "base/WindowIds.h"
#include "reports/ReportHtml.h"
#include "reports/StampaModel.h"

#include <wx/dialog.h>

class CCommessa;
class CKVHtmlEasyPrinting;
class IReporter;
class wxCheckBox;
class wxRadioBox;

// The print dialog: the workshop or the order report, on screen, on a printer, or the order
// report as a CSV or PDF file.
class CStampaDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CStampaDialog);
    wxDECLARE_EVENT_TABLE();

public:
    CStampaDialog() = default;
    CStampaDialog(wxWindow* parent, wxWindowID id = ID_STAMPA_DIALOG, const wxString& caption = _("Stampa"),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CStampaDialog() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_STAMPA_DIALOG, const wxString& caption = _("Stampa"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // The header texts as they stand in the main window, and the company name.
    void SetIntestazione(const IntestazioneStampa& intestazione) { m_intestazione = intestazione; }
    const IntestazioneStampa& GetIntestazione() const { return m_intestazione; }
    // Where the report pictures are; the program's images folder unless a test says otherwise.
    void SetCartellaImmagini(const wxString& folder) { m_cartellaImmagini = folder; }

    void StampaOfficina();
    void StampaOrdine();
    void EsportaTxt();
    void EsportaPdf();

    wxRadioBox* m_tipoStampa = nullptr;
    wxRadioBox* m_destinazione = nullptr;
    wxCheckBox* m_stampantePredefinita = nullptr;

private:
    void CreateControls();
    CStampaModel Model() const;
    void ImpostaPagina();
    void AnteprimaOStampa(const wxString& documento);
    // The path chosen in a save dialog, or empty when the user cancelled.
    wxString ChiediFile(const wxString& message, const wxString& wildcard);

    void OnTipoStampa(wxCommandEvent& event);
    void OnStampantePredefinitaUpdate(wxUpdateUIEvent& event);
    void OnStampa(wxCommandEvent& event);

    CWindowLayout m_layout;
    IntestazioneStampa m_intestazione;
    wxString m_cartellaImmagini;
};
