/*
 * Sets up the main window in one pass: icon, centring on screen, then a new order requested from
 * the application object and the title that goes with a new order.
 */
#include "mainframe/MainFrame.h"

#include "app/AppInfo.h"
#include "app/Kolmexa4App.h"
#include "graphics/PicturesUi.h"

#include <wx/intl.h>

CMainFrame::CMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    CreateControls();
    SetIcons(GetIconResource(wxS("graphics/Kolmexa4_icon.xpm")));
    Centre(wxBOTH);
    GetApp().NewCommessa();
    SetTitle(_("Nuova commessa") + wxS(" - ") + GetAppTitle());
}

void CMainFrame::CreateControls()
{
}

wxIconBundle CMainFrame::GetIconResource(const wxString& name)
{
    return GetProgramIcon(name);
}
