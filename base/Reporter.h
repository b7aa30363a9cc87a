#pragma once

#include <wx/string.h>

#include <vector>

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
    // One answer among two or three `buttons`, in the order shown; `preferred` is the one
    // Enter gives. Returns the index chosen, or -1 when nobody answers (the box closed without
    // a choice, or no user to ask): the caller then does what changes nothing. With three
    // buttons, Escape chooses the third.
    virtual int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred)
    {
        return -1;
    }
};
