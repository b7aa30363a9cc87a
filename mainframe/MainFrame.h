#pragma once

#include <wx/frame.h>

// The program's only top-level window: the job order being edited.
class CMainFrame : public wxFrame
{
public:
    CMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(500, 400), long style = wxDEFAULT_FRAME_STYLE);

    static wxIconBundle GetIconResource(const wxString& name);

private:
    void CreateControls();
};
