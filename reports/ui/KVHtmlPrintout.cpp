/*
 * Lays an HTML report out into pages and draws each with its heading and footer. OnPreparePrinting
 * must run first: it measures the heading and footer, then fills the list of breaks that the page
 * count, the range check and the drawing all rely on. Three renderers hold body, heading and
 * footer, and each is given the current device again before it draws.
 */
#include "reports/ui/KVHtmlPrintout.h"

#include "reports/ReportHtml.h"

#include <wx/cmndata.h>
#include <wx/dc.h>

#include <climits>

namespace
{

// The HTML engine lays pages out for a screen of this resolution and scales to the device.
constexpr double kScreenDpi = 96.0;
// Between the body and the heading or footer, in millimetres.
constexpr double kSpazio = 5;

} // namespace

CKVHtmlPrintout::CKVHtmlPrintout(const wxString& title, const StampaHtml& stampa, const wxString& basePath,
                                 const wxPageSetupDialogData& pageSetup)
    : wxPrintout(title), m_stampa(stampa), m_basePath(basePath)
{
    // The margins are in millimetres and copied here, so a later change to the page setup does not
    // reach this printout.
    const wxPoint topLeft = pageSetup.GetMarginTopLeft();
    const wxPoint bottomRight = pageSetup.GetMarginBottomRight();
    m_marginLeft = topLeft.x;
    m_marginTop = topLeft.y;
    m_marginRight = bottomRight.x;
    m_marginBottom = bottomRight.y;
}

CKVHtmlPrintout::Pagina CKVHtmlPrintout::Misura()
{
    Pagina p;
    int pageWidth = 0, pageHeight = 0, mmWidth = 0, mmHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPageSizeMM(&mmWidth, &mmHeight);
    // Without a page size in millimetres the scales stay at 1 rather than dividing by zero.
    if (mmWidth > 0 && mmHeight > 0)
    {
        // A page 4200 pixels wide and 210 mm across gives 20 pixels per millimetre, so a 15 mm
        // margin starts the text at pixel 300.
        p.ppmmH = static_cast<double>(pageWidth) / mmWidth;
        p.ppmmV = static_cast<double>(pageHeight) / mmHeight;
    }
    p.left = static_cast<int>(p.ppmmH * m_marginLeft);
    p.top = static_cast<int>(p.ppmmV * m_marginTop);
    p.width = static_cast<int>(p.ppmmH * (mmWidth - m_marginLeft - m_marginRight));
    p.height = static_cast<int>(p.ppmmV * (mmHeight - m_marginTop - m_marginBottom));
    p.pageHeight = pageHeight;
    return p;
}

void CKVHtmlPrintout::Prepara(wxHtmlDCRenderer& renderer)
{
    int ppiPrinterX = 0, ppiPrinterY = 0, ppiScreenX = 0, ppiScreenY = 0;
    GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
    GetPPIScreen(&ppiScreenX, &ppiScreenY);
    if (ppiScreenY <= 0)
        ppiScreenY = static_cast<int>(kScreenDpi);
    // The first scale is for sizes in pixels, the second for fonts. A 600 dpi printer gives 6.25
    // for the first; with a 120 dpi screen the second is 5.
    renderer.SetDC(GetDC(), ppiPrinterY / kScreenDpi, static_cast<double>(ppiPrinterY) / ppiScreenY);
}

wxString CKVHtmlPrintout::Piede(int page) const
{
    // The breaks include the end of the last page, so they are one more than the pages.
    return HtmlPiedePagina(m_stampa.intestazione, page, static_cast<int>(m_breaks.size()) - 1);
}

void CKVHtmlPrintout::OnPreparePrinting()
{
    const Pagina p = Misura();
    // A renderer needs its device and size before its text can be laid out and measured.
    Prepara(m_footer);
    m_footer.SetSize(p.width, p.height);
    // The footer's height with the widest page numbers it will show.
    m_footer.SetHtmlText(HtmlPiedePagina(m_stampa.intestazione, 999, 999));
    m_footerHeight = m_footer.GetTotalHeight() + static_cast<int>(kSpazio * p.ppmmV);
    m_headingHeight = 0;
    Prepara(m_heading);
    m_heading.SetSize(p.width, p.height);
    if (!m_stampa.ripetiInCima.empty())
    {
        m_heading.SetHtmlText(m_stampa.ripetiInCima, m_basePath, true);
        m_headingHeight = m_heading.GetTotalHeight();
    }

    // The first page has the body's own heading; the others are shorter by the repeated one.
    Prepara(m_body);
    m_body.SetSize(p.width, p.height - m_footerHeight);
    m_body.SetHtmlText(m_stampa.documento, m_basePath, true);
    m_breaks.assign(1, 0);
    for (int pos = 0;;)
    {
        // Two breaks mean the first page is closed, so from here on each page gives up the
        // heading's height. The width stays the same, so the lines do not move.
        if (m_breaks.size() == 2)
            m_body.SetSize(p.width, p.height - m_footerHeight - m_headingHeight);
        pos = m_body.FindNextPageBreak(pos);
        if (pos == wxNOT_FOUND)
            break;
        m_breaks.push_back(pos);
    }
    // An empty body yields no break; the second zero makes one blank page, which still gets its
    // footer.
    if (m_breaks.size() < 2)
        m_breaks.push_back(0);
}

bool CKVHtmlPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk())
        return false;
    // Returning false would stop the whole job, so a page out of range is passed over as done.
    if (!HasPage(page))
        return true;
    const Pagina p = Misura();
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int y = p.top;
    if (page > 1 && m_headingHeight > 0)
    {
        Prepara(m_heading);
        m_heading.Render(p.left, y);
        y += m_headingHeight;
    }
    Prepara(m_body);
    // With breaks 0, 1000 and 1900, page 2 draws the body from 1000 to 1900.
    m_body.Render(p.left, y, m_breaks[page - 1], m_breaks[page]);
    Prepara(m_footer);
    m_footer.SetHtmlText(Piede(page));
    // Placed up from the bottom margin by its own height, which leaves the reserved gap above it.
    m_footer.Render(p.left, p.top + p.height - m_footer.GetTotalHeight());
    return true;
}

bool CKVHtmlPrintout::HasPage(int page)
{
    // Before the breaks are counted the list is empty and no page exists.
    return page >= 1 && page < static_cast<int>(m_breaks.size());
}

void CKVHtmlPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    // Asked before the pages are counted too: as many as there will be.
    *maxPage = m_breaks.empty() ? INT_MAX : static_cast<int>(m_breaks.size()) - 1;
    *selPageFrom = 1;
    *selPageTo = *maxPage;
}
