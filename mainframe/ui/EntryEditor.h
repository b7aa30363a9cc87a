#pragma once

#include <memory>

class CSerramento;
class wxString;
class wxWindow;

// Edits one window entry for the main window. The main window decides everything around
// it (checks, defaults, storing the result); this only shows the editor and says whether
// the user confirmed.
class IEntryEditor
{
public:
    virtual ~IEntryEditor() = default;

    // Edits `entry` in place; true when the user confirmed. On false `entry` is unchanged.
    virtual bool Edit(wxWindow* parent, const wxString& title, CSerramento& entry) = 0;
};

// The window entry dialog, shown modally.
std::unique_ptr<IEntryEditor> CreateDialogEntryEditor();
