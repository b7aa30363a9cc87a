#pragma once

// A printed HTML report whose every page can be read alone: the pages after the first start
// with the report's column heading (when it has one), and every page ends with the line of
// customer, job file, date of printing and "Pagina N di M".

#include "reports/ReportBytes.h"

#include <wx/html/htmprint.h>
#include <wx/print.h>

#include <vector>

class wxPageSetupDialogData;

class CKVHtmlPrintout : public wxPrintout
{
public:
    CKVHtmlPrintout(const wxString& title, const StampaHtml& stampa, const wxString& basePath,
                    const wxPageSetupDialogData& pageSetup);

    void OnPreparePrinting() override;
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

private:
    // Scales, sizes and places in pixels of the device the printout is drawn on now.
    struct Pagina
    {
        double ppmmH = 1, ppmmV = 1;
        int left = 0, top = 0, width = 0, height = 0, pageHeight = 0;
    };
    Pagina Misura();
    // Gives the renderer the device and its scale.
    void Prepara(wxHtmlDCRenderer& renderer);
    wxString Piede(int page) const;

    StampaHtml m_stampa;
    wxString m_basePath;
    double m_marginLeft, m_marginTop, m_marginRight, m_marginBottom;
    wxHtmlDCRenderer m_body;
    wxHtmlDCRenderer m_heading;
    wxHtmlDCRenderer m_footer;
    int m_headingHeight = 0;
    int m_footerHeight = 0;
    // Where each page starts in the body, and where the last one ends.
    std::vector<int> m_breaks;
};
