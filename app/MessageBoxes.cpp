/*
 * Shows modal message boxes titled with the program's name; the question preselects No, so a
 * reflexive Enter declines.
 */
#include "app/MessageBoxes.h"

#include "app/AppInfo.h"

#include <wx/msgdlg.h>

void ShowInfo(const wxString& text)
{
    wxMessageBox(text, GetAppTitle(), wxOK | wxICON_INFORMATION);
}

bool AskYesNo(const wxString& text)
{
    return wxMessageBox(text, GetAppTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) == wxYES;
}

void ShowError(const wxString& text)
{
    wxMessageBox(text, GetAppTitle(), wxOK | wxICON_ERROR);
}
