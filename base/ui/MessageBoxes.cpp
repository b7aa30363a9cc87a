#include "base/ui/MessageBoxes.h"

#include "base/AppInfo.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>

namespace {

// GTK labels its own buttons in the language of the system locale, so they follow the chosen
// language when the system has its locale. Where it lacks it, the toolkit's catalogue still
// gives that language's Yes, No and OK.
int ShowBox(const wxString& text, long style)
{
    wxMessageDialog box(nullptr, text, GetAppTitle(), style);
    const wxLocale* locale = wxGetLocale();
    if (!locale || !locale->IsOk())
    {
        if (style & wxYES_NO)
            box.SetYesNoLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO));
        else
            box.SetOKLabel(wxGetStockLabel(wxID_OK));
    }
    return box.ShowModal();
}

} // namespace

void ShowInfo(const wxString& text)
{
    ShowBox(text, wxOK | wxICON_INFORMATION);
}

bool AskYesNo(const wxString& text)
{
    return ShowBox(text, wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) == wxID_YES;
}

void ShowError(const wxString& text)
{
    ShowBox(text, wxOK | wxICON_ERROR);
}
