/*
 * Stores window geometry under one config group per window id and judges whether it is fit to
 * reuse. Reading and writing both move the config's current path and leave it there, so later
 * relative keys resolve under that group.
 */
#include "base/WindowLayout.h"

#include "base/NumberFormat.h"
#include "base/SettingInt.h"

#include <wx/confbase.h>

bool LayoutPlausibile(int x, int y, int w, int h, int displayW, int displayH)
{
    // Widened so that extreme stored values cannot overflow the subtraction.
    const long long W = displayW;
    const long long H = displayH;
    // On a 1920 by 1080 display, x may be 0 to 1720 and y 50 to 880.
    return x <= W - 200 && y <= H - 200 && x >= 0 && y >= 50 && w >= 100 && h >= 100;
}

namespace {

wxString PathFor(int windowId)
{
    return wxS("/WindowsLayout/") + IntToString(windowId);
}

} // namespace

StoredLayout ReadStoredLayout(wxConfigBase& config, int windowId)
{
    config.SetPath(PathFor(windowId));
    StoredLayout layout;
    layout.x = ReadSettingInt(config, wxS("x"), -1);
    layout.y = ReadSettingInt(config, wxS("y"), -1);
    layout.w = ReadSettingInt(config, wxS("w"), -1);
    layout.h = ReadSettingInt(config, wxS("h"), -1);
    return layout;
}

void WriteStoredLayout(wxConfigBase& config, int windowId, const StoredLayout& layout)
{
    config.SetPath(PathFor(windowId));
    config.Write(wxS("x"), layout.x);
    config.Write(wxS("y"), layout.y);
    config.Write(wxS("w"), layout.w);
    config.Write(wxS("h"), layout.h);
}
