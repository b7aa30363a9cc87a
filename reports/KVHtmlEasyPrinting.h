#pragma once

#include <wx/html/htmprint.h>

// The program's HTML printing and preview helper.
class CKVHtmlEasyPrinting : public wxHtmlEasyPrinting
{
public:
    explicit CKVHtmlEasyPrinting(const wxString& name, wxWindow* parent = nullptr)
        : wxHtmlEasyPrinting(name, parent)
    {
    }
};
