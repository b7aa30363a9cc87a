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

int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred)
{
    // The toolkit's box has at most three buttons, which it knows as Yes, No and Cancel.
    const bool three = buttons.size() > 2;
    long style = wxYES_NO | wxICON_QUESTION | (three ? wxCANCEL : 0);
    if (preferred == 1)
        style |= wxNO_DEFAULT;
    else if (preferred == 2 && three)
        style |= wxCANCEL_DEFAULT;
    wxMessageDialog box(nullptr, text, GetAppTitle(), style);
    if (three)
        box.SetYesNoCancelLabels(buttons[0], buttons[1], buttons[2]);
    else if (buttons.size() == 2)
        box.SetYesNoLabels(buttons[0], buttons[1]);
    switch (box.ShowModal())
    {
    case wxID_YES:
        return 0;
    case wxID_NO:
        return 1;
    case wxID_CANCEL:
        return three ? 2 : -1;
    default:
        return -1;
    }
}
