#pragma once

#include "base/Reporter.h"

#include <wx/string.h>

// Modal message boxes without a parent, captioned with the application title.
void ShowInfo(const wxString& text);
// True only when the user answers Yes; No is the default button.
bool AskYesNo(const wxString& text);
void ShowError(const wxString& text);
// Two or three buttons with the given labels; see IReporter::Choose.
int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred);

// The GUI's way of reporting what the core finds.
class CMessageBoxReporter : public IReporter
{
public:
    void ShowInfo(const wxString& text) override { ::ShowInfo(text); }
    void ShowError(const wxString& text) override { ::ShowError(text); }
    bool AskYesNo(const wxString& text) override { return ::AskYesNo(text); }
    int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred) override
    {
        return ::Choose(text, buttons, preferred);
    }
};
