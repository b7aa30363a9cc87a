#include "reports/ui/KVHtmlEasyPrinting.h"

#include <wx/print.h>

#include <memory>

bool CKVHtmlEasyPrinting::PrintTextPrompt(const wxString& htmlText, const wxString& basePath, bool prompt)
{
    std::unique_ptr<wxHtmlPrintout> printout(CreatePrintout());
    printout->SetHtmlText(htmlText, basePath, true);
    return DoPrintPrompt(printout.get(), prompt);
}

bool CKVHtmlEasyPrinting::DoPrintPrompt(wxPrintout* printout, bool prompt)
{
    wxPrintDialogData printDialogData(*GetPrintData());
    if (!prompt)
        printDialogData.SetToPage(9999);
    wxPrinter printer(&printDialogData);
    if (!printer.Print(GetParentWindow(), printout, prompt))
        return false;
    *GetPrintData() = printer.GetPrintDialogData().GetPrintData();
    return true;
}
