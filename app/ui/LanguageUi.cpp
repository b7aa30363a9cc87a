/*
 * Offers the interface languages in a modal list and writes the pick to the configuration, if
 * there is one; cancelling changes nothing.
 */
#include "app/ui/LanguageUi.h"

#include "app/Language.h"
#include "base/ui/MessageBoxes.h"

#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/intl.h>

int ScegliLingua()
{
    wxArrayString names;
    for (const OfferedLanguage& l : kOfferedLanguages)
        names.Add(NomeLinguaInElenco(l));

    wxSingleChoiceDialog dialog(nullptr, _("Select your prefered language"), _("Language selection"), names);
    dialog.SetSize(200, 150);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return wxLANGUAGE_UNKNOWN;
    // The names were added in table order, so the selected row doubles as the index into
    // kOfferedLanguages; sorting the list would break this.
    return kOfferedLanguages[dialog.GetSelection()].language;
}

void CambiaLingua()
{
    const int language = ScegliLingua();
    if (language == wxLANGUAGE_UNKNOWN)
        return;
    if (wxConfigBase* config = wxConfigBase::Get())
        SalvaLingua(*config, language);
    ShowInfo(_("You must restart the program for this change to take effect."));
}
