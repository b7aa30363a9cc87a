#pragma once

#include <wx/string.h>

// The one way core code tells the user something: message boxes in the GUI, stderr in the
// command-line tool, a recorder in tests. Texts arrive already translated.
class IReporter
{
public:
    virtual ~IReporter() = default;

    virtual void ShowInfo(const wxString& text) = 0;
    virtual void ShowError(const wxString& text) = 0;
    // True only when the user answers Yes; No is the default answer.
    virtual bool AskYesNo(const wxString& text) = 0;
};
