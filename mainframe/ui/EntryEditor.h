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
    // Called while the program waits for the user, before the first Edit under `parent`: what
    // can be made ready then costs the user no wait later. Nothing changes in what Edit does.
    virtual void Prepara(wxWindow* /*parent*/) {}
};

// The window entry dialog, shown modally.
std::unique_ptr<IEntryEditor> CreateDialogEntryEditor();
