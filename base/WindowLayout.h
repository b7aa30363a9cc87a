#pragma once

class wxConfigBase;

// A stored position (x, y) and client size (w, h) is used only when it lands well inside
// the primary display of size displayW by displayH.
bool LayoutPlausibile(int x, int y, int w, int h, int displayW, int displayH);

struct StoredLayout
{
    int x = -1;
    int y = -1;
    int w = -1;
    int h = -1;

    bool IsComplete() const { return x != -1 && y != -1 && w != -1 && h != -1; }
};

// A dialog's layout lives under "/WindowsLayout/<window id>".
StoredLayout ReadStoredLayout(wxConfigBase& config, int windowId);
void WriteStoredLayout(wxConfigBase& config, int windowId, const StoredLayout& layout);
