#pragma once

#include "reports/DataUrl.h"
#include "reports/ReportBytes.h"

#include <wx/html/htmprint.h>

// The program's HTML printing and preview helper. It lives for the whole run, so a printer
// or paper chosen in the system print dialog stays chosen for later prints.
class CKVHtmlEasyPrinting : public wxHtmlEasyPrinting
{
public:
    explicit CKVHtmlEasyPrinting(const wxString& name, wxWindow* parent = nullptr)
        : wxHtmlEasyPrinting(name, parent)
    {
        // The workshop report carries its drawings inside the document.
        RegisterDataUrlHandler();
    }

    // Shows the report in the preview frame, its pages labelled (CKVHtmlPrintout); its
    // relative references start from basePath. False when the preview cannot be made.
    bool PreviewReport(const StampaHtml& stampa, const wxString& basePath);
    // Prints the report; without prompt, every page goes to the current printer. False when
    // printing failed or was cancelled.
    bool PrintReport(const StampaHtml& stampa, const wxString& basePath, bool prompt);

protected:
    virtual bool DoPrintPrompt(wxPrintout* printout, bool prompt);

private:
    wxPrintout* CreaPrintout(const StampaHtml& stampa, const wxString& basePath);
};
