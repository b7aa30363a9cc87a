#pragma once

class wxWindow;

// Keeps a dialog's position and client size between runs, under its window id.
class CWindowLayout
{
public:
    void Bind(wxWindow* window) { m_window = window; }
    // Applies the stored layout only when it is complete and lands on the display.
    void Restore();
    void Save();

private:
    wxWindow* m_window = nullptr;
};

// LayoutPlausibile against the primary display.
bool LayoutPlausibileOnDisplay(int x, int y, int w, int h);
