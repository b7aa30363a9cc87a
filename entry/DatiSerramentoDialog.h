#pragma once

#include "app/WindowLayoutUi.h"
#include "job/Commessa.h"

#include <wx/dialog.h>

class wxTextCtrl;

// The window entry dialog. For now it edits the name and the quantity only; the main
// window assigns m_serramento before ShowModal and reads it back after OK.
class CDatiSerramentoDialog : public wxDialog
{
public:
    static constexpr long DefaultStyle =
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 400),
                          long style = DefaultStyle);
    ~CDatiSerramentoDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CSerramento m_serramento;

private:
    void CreateControls();

    wxTextCtrl* m_nomeText = nullptr;
    wxTextCtrl* m_quantitaText = nullptr;
    CWindowLayout m_layout;
};
