#pragma once

#include "support/GuiTest.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>
#include <wx/window.h>

// With KM4_SCREENSHOT_DIR set, saves what `window` shows on screen there as name.png, for a
// look by eye; otherwise does nothing.
inline void SaveScreenshot(wxWindow* window, const wxString& name)
{
    wxString folder;
    if (!wxGetEnv(wxS("KM4_SCREENSHOT_DIR"), &folder) || folder.empty())
        return;
    window->Raise();
    // Without a window manager nothing repaints for us: let the windows draw themselves.
    for (int i = 0; i < 20; ++i)
    {
        window->Refresh();
        window->Update();
        PumpEvents();
        wxTheApp->Yield(true);
    }
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.GetSize());
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    EXPECT_TRUE(bitmap.SaveFile(folder + wxS("/") + name + wxS(".png"), wxBITMAP_TYPE_PNG));
}
