#pragma once

#include "reports/DataUrl.h"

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

    // Prints the HTML, whose relative references start from basePath; without prompt, every
    // page goes to the current printer. False when printing failed or was cancelled.
    bool PrintTextPrompt(const wxString& htmlText, const wxString& basePath, bool prompt);

protected:
    virtual bool DoPrintPrompt(wxPrintout* printout, bool prompt);
};
