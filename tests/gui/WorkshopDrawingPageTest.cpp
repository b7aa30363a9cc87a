// The workshop report's page as the HTML printing engine lays it out: the drawing that the
// document carries inside itself is found and printed at its size.

#include "support/GuiTest.h"

#include "job/Commessa.h"
#include "reports/ReportBytes.h"
#include "reports/ui/KVHtmlEasyPrinting.h"

#include <wx/dcmemory.h>
#include <wx/html/htmprint.h>
#include <wx/image.h>

namespace
{

constexpr int kPpi = 100;

CSerramento Entry(int larghezza, int altezza)
{
    CSerramento s;
    s.Nome = wxS("Cucina");
    s.Quantita = 1;
    s.Tipologia = 1;
    s.LarghezzaAnta = larghezza;
    s.AltezzaAnta = altezza;
    s.LarghezzaAntaAffiancata = 600;
    s.Articoli = {CArticolo(wxS("4740.1050"), wxString(), wxS("ASTA A: Asta 1050"), 1, wxString(), 1)};
    return s;
}

// Page 1 of the workshop report of one entry, on A4 at kPpi, with the print dialog's margins.
wxImage FirstPage(const CSerramento& s)
{
    CKVHtmlEasyPrinting printing(wxS("test"));
    CCommessa commessa;
    commessa.Append(s);
    wxHtmlPrintout printout;
    printout.SetMargins(25, 25, 15, 15, 0);
    printout.SetHtmlText(DocumentoHtml(TipoOfficina, commessa, IntestazioneStampa()), wxS(KM4_PROGRAM_DIR "/images"),
                         true);
    const wxSize page(210 * kPpi * 10 / 254, 297 * kPpi * 10 / 254);
    wxBitmap bitmap(page);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizePixels(page.x, page.y);
    printout.SetPageSizeMM(210, 297);
    printout.SetPPIPrinter(kPpi, kPpi);
    printout.SetPPIScreen(96, 96);
    printout.SetPaperRectPixels(wxRect(page));
    printout.OnPreparePrinting();
    printout.OnBeginDocument(1, 1);
    printout.OnPrintPage(1);
    printout.OnEndDocument();
    dc.SelectObject(wxNullBitmap);
    wxString folder;
    if (wxGetEnv(wxS("KM4_SCREENSHOT_DIR"), &folder) && !folder.empty())
        bitmap.SaveFile(folder + wxString::Format(wxS("/workshop-%dx%d.png"), s.LarghezzaAnta, s.AltezzaAnta),
                        wxBITMAP_TYPE_PNG);
    return bitmap.ConvertToImage();
}

// How wide, in mm, the marks right of the job's texts reach between the logo and the
// parts list: the picture beside the job's texts.
double PictureWidthMm(const wxImage& page)
{
    int left = page.GetWidth(), right = -1;
    for (int y = page.GetHeight() / 8; y < page.GetHeight() / 3; ++y)
        for (int x = page.GetWidth() * 53 / 100; x < page.GetWidth(); ++x)
            if (page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y) < 3 * 200)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : (right - left + 1) * 25.4 / kPpi;
}

} // namespace

TEST(WorkshopDrawingPage, TheDrawingPrintsAtItsSizeAndTheFixedPictureStaysForTheRest)
{
    // 80 mm wide; a wide window's drawing reaches nearly to its edges.
    const double drawn = PictureWidthMm(FirstPage(Entry(1200, 1000)));
    EXPECT_GT(drawn, 65);
    EXPECT_LT(drawn, 82);
    // The fixed picture: 200 pixels of the page, about 53 mm.
    const double fixed = PictureWidthMm(FirstPage(Entry(1200, 3000)));
    EXPECT_GT(fixed, 45);
    EXPECT_LT(fixed, 56);
}
