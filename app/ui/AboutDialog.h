#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxStaticText;

// The program's icon, name and version, a line on what it is, the maker's copyright line and
// logo.
class CAboutDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAboutDialog);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr long DefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CAboutDialog();
    CAboutDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(400, 300), long style = DefaultStyle);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = DefaultStyle);

    // Shows "Kolmexa4 versione" (translated), one blank and the version.
    void SetVersion(const wxString& version);

    // The 48 pixel program icon and the maker's logo, built into the program; any other name
    // gives the null bitmap.
    static wxBitmap GetBitmapResource(const wxString& name);

    wxStaticText* m_etichettaVersione = nullptr;
    wxString m_testoVersione;

private:
    void CreateControls();
};
