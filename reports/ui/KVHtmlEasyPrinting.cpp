/*
 * Puts an HTML report on screen or on a printer, building a fresh printout for each use from the
 * stored page setup. The preview works on a copy of the stored print data, while a successful
 * print writes its settings back for the next one.
 */
#include "reports/ui/KVHtmlEasyPrinting.h"

#include "reports/ui/KVHtmlPrintout.h"

#include <wx/intl.h>
#include <wx/print.h>

#include <memory>

wxPrintout* CKVHtmlEasyPrinting::CreaPrintout(const StampaHtml& stampa, const wxString& basePath)
{
    return new CKVHtmlPrintout(GetName(), stampa, basePath, *GetPageSetupData());
}

bool CKVHtmlEasyPrinting::PreviewReport(const StampaHtml& stampa, const wxString& basePath)
{
    wxPrintDialogData printDialogData(*GetPrintData());
    // The preview takes ownership of both printouts, one to draw on screen and one to print from
    // the frame, so deleting it frees them too.
    auto* preview =
        new wxPrintPreview(CreaPrintout(stampa, basePath), CreaPrintout(stampa, basePath), &printDialogData);
    if (!preview->IsOk())
    {
        delete preview;
        return false;
    }
    // The toolkit's own word, from its own catalogue.
    const wxString preview_suffix = wxS(" Preview");
    auto* frame =
        new wxPreviewFrame(preview, GetParentWindow(), GetName() + wxGetTranslation(preview_suffix, wxS("wxstd")),
                           wxPoint(100, 100), wxSize(650, 500));
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Show(true);
    return true;
}

bool CKVHtmlEasyPrinting::PrintReport(const StampaHtml& stampa, const wxString& basePath, bool prompt)
{
    // The printer does not take ownership of the printout, so it is freed here.
    std::unique_ptr<wxPrintout> printout(CreaPrintout(stampa, basePath));
    return DoPrintPrompt(printout.get(), prompt);
}

bool CKVHtmlEasyPrinting::DoPrintPrompt(wxPrintout* printout, bool prompt)
{
    wxPrintDialogData printDialogData(*GetPrintData());
    if (!prompt)
        printDialogData.SetToPage(9999);
    wxPrinter printer(&printDialogData);
    // A failed or cancelled print returns before the copy below, leaving the stored printer and
    // paper as they were.
    if (!printer.Print(GetParentWindow(), printout, prompt))
        return false;
    *GetPrintData() = printer.GetPrintDialogData().GetPrintData();
    return true;
}
