#pragma once

#include "base/ui/WindowLayoutUi.h"

#include <wx/dialog.h>

class wxTextCtrl;

// The program's options: the company name that heads the order reports, the update server's
// address, and the change of the interface language. The main window fills and reads the
// company name and the address.
class COpzioniDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(COpzioniDialog);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr long DefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    COpzioniDialog() = default;
    COpzioniDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxSize(400, 300), long style = DefaultStyle);
    ~COpzioniDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = DefaultStyle);

    // The address in use; the field stays empty while it is the built-in one.
    void SetUrlAggiornamenti(const wxString& url);
    // The address OK accepted (the built-in one for an empty field).
    const wxString& GetUrlAggiornamenti() const { return m_url; }

    // OK keeps the dialog open, after saying why, while the address is not one it accepts.
    bool TransferDataFromWindow() override;

    wxTextCtrl* m_ragioneSociale = nullptr;
    wxTextCtrl* m_urlAggiornamenti = nullptr;
    CWindowLayout m_layout;

private:
    void CreateControls();

    wxString m_url;
    void OnCambiaLingua(wxCommandEvent& event);
};
