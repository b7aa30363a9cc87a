#pragma once

#include "base/ui/WindowLayoutUi.h"
#include "base/WindowIds.h"
#include "reports/StampaModel.h"
#include "reports/ui/StampaContext.h"

#include <wx/dialog.h>
#include <wx/intl.h>

class wxCheckBox;
class wxRadioBox;

// The print dialog: the workshop or the order report, on screen, on a printer or as a PDF
// file, or the order report as a CSV file.
class CStampaDialog : public wxDialog
{
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr long DefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    CStampaDialog(wxWindow* parent, const StampaContext& context, wxWindowID id = ID_STAMPA_DIALOG,
                  const wxString& caption = _("Stampa"), const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300), long style = DefaultStyle);
    ~CStampaDialog() override;

    // The header texts as they stood in the main window, and the company name.
    const IntestazioneStampa& GetIntestazione() const { return m_context.intestazione; }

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
    // Page setup, then the report on screen or on the printer, as the output says.
    void Stampa(TipoStampa tipo);
    void ImpostaPagina();
    // Asks for the file, then writes the chosen report in that format there.
    void Esporta(FormatoReport formato, const wxString& message, const wxString& wildcard);
    // The path chosen in a save dialog, with the format's extension when the user typed the
    // name without it; empty when the user cancelled.
    wxString ChiediFile(TipoStampa tipo, FormatoReport formato, const wxString& message, const wxString& wildcard);
    // The pictures of the HTML report that cannot be read, said once before it is shown.
    void ControllaFigure(TipoStampa tipo);

    void OnTipoStampa(wxCommandEvent& event);
    void OnStampantePredefinitaUpdate(wxUpdateUIEvent& event);
    void OnStampa(wxCommandEvent& event);

    StampaContext m_context;
    CWindowLayout m_layout;
};
