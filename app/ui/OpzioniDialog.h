#pragma once

#include "base/ui/WindowLayoutUi.h"

#include <wx/dialog.h>

class wxTextCtrl;

// The program's options: the company name that heads the order reports, and the change of
// the interface language. The main window fills and reads the company name.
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

    wxTextCtrl* m_ragioneSociale = nullptr;
    CWindowLayout m_layout;

private:
    void CreateControls();
    void OnCambiaLingua(wxCommandEvent& event);
};
