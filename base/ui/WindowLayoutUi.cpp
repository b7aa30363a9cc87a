/*
 * Carries a bound window's geometry between the screen and the global config. Bind must come
 * first: without a window or a config, Restore and Save do nothing.
 */
#include "base/ui/WindowLayoutUi.h"

#include "base/WindowLayout.h"

#include <wx/config.h>
#include <wx/display.h>
#include <wx/window.h>

bool LayoutPlausibileOnDisplay(int x, int y, int w, int h)
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    return LayoutPlausibile(x, y, w, h, screen.width, screen.height);
}

void CWindowLayout::Restore()
{
    wxConfigBase* config = wxConfigBase::Get();
    if (!config || !m_window)
        return;
    const StoredLayout layout = ReadStoredLayout(*config, m_window->GetId());
    if (layout.IsComplete() && LayoutPlausibileOnDisplay(layout.x, layout.y, layout.w, layout.h))
    {
        m_window->Move(layout.x, layout.y);
        // Save measures the client area too; applying these numbers as the outer size would shrink
        // a decorated window on each run.
        m_window->SetClientSize(layout.w, layout.h);
    }
}

void CWindowLayout::Save()
{
    wxConfigBase* config = wxConfigBase::Get();
    if (!config || !m_window)
        return;
    StoredLayout layout;
    m_window->GetPosition(&layout.x, &layout.y);
    m_window->GetClientSize(&layout.w, &layout.h);
    WriteStoredLayout(*config, m_window->GetId(), layout);
}
