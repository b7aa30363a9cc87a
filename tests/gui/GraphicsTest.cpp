/*
 * Fetches window pictures, toolbar images and the program icon, by enum value or by resource name,
 * and checks their size, colours and transparency pixel by pixel. Bitmaps are turned into wxImage
 * first, since only there can the pixels be read. Two file-level lists feed the loops, and the
 * last test draws both lists and the icons onto one sheet. Names that match no image must yield an
 * invalid bitmap or an empty icon bundle. The tests need no fixture, but one of them changes
 * wxImage's handler list, which the whole process shares.
 */
#include "support/GuiTest.h"

#include "graphics/ui/PicturesUi.h"

#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <cstdlib>
#include <cstring>

namespace {

// The contact sheet is sized for exactly four pictures, so a fifth entry needs a wider sheet.
const WindowPicture kAllPictures[] = {WindowPicture::SingolaR, WindowPicture::SingolaL, WindowPicture::DoppiaR,
                                      WindowPicture::DoppiaL};

// Order and count matter: neighbours are compared with each other, and the contact sheet probes
// the fourth image at a computed position.
const char* const kToolbarNames[] = {"graphics/tlb_NewDocumentHS.png", "graphics/tlb_openHS.png",
                                     "graphics/tlb_saveHS.png", "graphics/tlb_PrintHS.png"};

// Compares the RGB bytes, three per pixel; alpha is held apart in wxImage and plays no part. The
// sizes are compared first, so memcmp runs only on buffers of equal length.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    return ia.GetSize() == ib.GetSize() &&
           std::memcmp(ia.GetData(), ib.GetData(), static_cast<size_t>(ia.GetWidth()) * ia.GetHeight() * 3) == 0;
}

struct SRedCount
{
    int left = 0;
    int right = 0;
};

// The side sash is the only red drawing; counting its pixels per half tells on which side
// of the picture it stands.
SRedCount CountRed(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    SRedCount count;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // The limits are strict: (200, 60, 60) counts as red, (180, 60, 60) does not. In a
            // picture 166 wide, columns 0 to 82 are the left half and 83 to 165 the right.
            if (image.GetRed(x, y) > 180 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80)
                ++(x < image.GetWidth() / 2 ? count.left : count.right);
        }
    }
    return count;
}

} // namespace

TEST(GraphicsTest, WindowPicturesAre166By157AndAllDifferent)
{
    for (WindowPicture which : kAllPictures)
    {
        const wxBitmap bitmap = GetWindowPicture(which);
        ASSERT_TRUE(bitmap.IsOk()) << static_cast<int>(which);
        EXPECT_EQ(wxSize(166, 157), bitmap.GetSize()) << static_cast<int>(which);
    }
    for (WindowPicture a : kAllPictures)
    {
        for (WindowPicture b : kAllPictures)
        {
            if (a != b)
            {
                EXPECT_FALSE(SamePixels(GetWindowPicture(a), GetWindowPicture(b)))
                    << static_cast<int>(a) << " vs " << static_cast<int>(b);
            }
        }
    }
}

TEST(GraphicsTest, SideSashIsRedAndOppositeTheMainSash)
{
    const SRedCount singleL = CountRed(GetWindowPicture(WindowPicture::SingolaL));
    const SRedCount singleR = CountRed(GetWindowPicture(WindowPicture::SingolaR));
    EXPECT_EQ(0, singleL.left + singleL.right);
    EXPECT_EQ(0, singleR.left + singleR.right);

    // Main sash "L" on the left, so the side sash stands on the right; and the reverse.
    const SRedCount doubleL = CountRed(GetWindowPicture(WindowPicture::DoppiaL));
    // The red area needs only a minimum size, so small changes to the drawing pass, but a single
    // red pixel in the other half fails the test.
    EXPECT_GT(doubleL.right, 200);
    EXPECT_EQ(0, doubleL.left);
    const SRedCount doubleR = CountRed(GetWindowPicture(WindowPicture::DoppiaR));
    EXPECT_GT(doubleR.left, 200);
    EXPECT_EQ(0, doubleR.right);
}

// The table pins down a fallback: Tipologia 0 gives a single window and the other values tried a
// double one; Apertura 1 gives R and the other values tried L. So {2, 1} expects DoppiaR.
TEST(GraphicsTest, PictureForTipologiaAndApertura)
{
    struct SCase
    {
        int tipologia;
        int apertura;
        WindowPicture expected;
    };
    const SCase cases[] = {
        {0, 0, WindowPicture::SingolaL},
        {0, 1, WindowPicture::SingolaR},
        {1, 0, WindowPicture::DoppiaL},
        {1, 1, WindowPicture::DoppiaR},
        // Values a damaged job file may carry still pick a picture.
        {0, -1, WindowPicture::SingolaL},
        {0, 2, WindowPicture::SingolaL},
        {2, 1, WindowPicture::DoppiaR},
        {-1, 0, WindowPicture::DoppiaL},
    };
    for (const SCase& c : cases)
    {
        CSerramento e;
        e.Tipologia = c.tipologia;
        e.Apertura = c.apertura;
        EXPECT_EQ(c.expected, WindowPictureFor(e)) << c.tipologia << "," << c.apertura;
    }
}

TEST(GraphicsTest, DialogPictureResourceIsTheSingleLeftPicture)
{
    const wxBitmap bitmap = GetDialogPictureResource(wxS("graphics/SingolaL.xpm"));
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_TRUE(SamePixels(GetWindowPicture(WindowPicture::SingolaL), bitmap));

    // The name must match in full: another picture, a missing folder, different case and an empty
    // name are all refused.
    for (const char* name : {"graphics/SingolaR.xpm", "SingolaL.xpm", "graphics/singolal.xpm", ""})
        EXPECT_FALSE(GetDialogPictureResource(wxString::FromUTF8(name)).IsOk()) << name;
}

TEST(GraphicsTest, ToolbarImagesAre16By16WithTransparentBackground)
{
    wxBitmap previous;
    for (const char* name : kToolbarNames)
    {
        const wxBitmap bitmap = GetToolbarBitmap(wxString::FromUTF8(name));
        ASSERT_TRUE(bitmap.IsOk()) << name;
        EXPECT_EQ(wxSize(16, 16), bitmap.GetSize()) << name;

        const wxImage image = bitmap.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha()) << name;
        int transparent = 0;
        int opaque = 0;
        // Only alpha 0 counts as transparent, so half-transparent edge pixels go to opaque. Of the
        // 256 pixels, more than a quarter must be opaque.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ++(image.GetAlpha(x, y) == 0 ? transparent : opaque);
        EXPECT_GT(transparent, 0) << name;
        EXPECT_GT(opaque, 64) << name;

        if (previous.IsOk())
        {
            EXPECT_FALSE(SamePixels(previous, bitmap)) << name;
        }
        previous = bitmap;
    }
}

TEST(GraphicsTest, ToolbarImagesDecodeBeforeTheApplicationRegistersHandlers)
{
    wxImage::RemoveHandler(wxS("PNG file"));
    // Proves that the handler is really gone; with it still registered, the decoding below would
    // show nothing.
    ASSERT_EQ(nullptr, wxImage::FindHandler(wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(GetToolbarBitmap(wxS("graphics/tlb_saveHS.png")).IsOk());
}

TEST(GraphicsTest, UnknownImageNamesGiveNothing)
{
    for (const char* name : {"graphics/tlb_openHS.xpm", "tlb_openHS.png", "graphics/TLB_OPENHS.PNG",
                             "graphics/Kolmexa4_icon.xpm", ""})
        EXPECT_FALSE(GetToolbarBitmap(wxString::FromUTF8(name)).IsOk()) << name;

    // A toolbar image's name is refused here just as the icon's name is refused above: the two
    // lookups do not share names.
    for (const char* name : {"graphics/Kolmexa4_icon48.xpm", "Kolmexa4_icon.xpm", "graphics/tlb_openHS.png", ""})
        EXPECT_TRUE(GetProgramIcon(wxString::FromUTF8(name)).IsEmpty()) << name;
}

TEST(GraphicsTest, ProgramIconComesIn48And32And16)
{
    const wxIconBundle bundle = GetProgramIcon(wxS("graphics/Kolmexa4_icon.xpm"));
    ASSERT_EQ(3u, bundle.GetIconCount());
    for (int size : {48, 32, 16})
    {
        // The exact-size lookup returns an invalid icon when the size is missing, where GetIcon
        // could fall back to another size.
        const wxIcon icon = bundle.GetIconOfExactSize(wxSize(size, size));
        ASSERT_TRUE(icon.IsOk()) << size;
        EXPECT_EQ(wxSize(size, size), icon.GetSize());
    }
}

// Draws everything onto one sheet, as a toolbar or a dialog would draw it. Set
// KM4_GRAPHICS_SHEET to a file name to keep the sheet (enlarged three times) for a look.
TEST(GraphicsTest, ContactSheetDrawsEveryImage)
{
    const int gap = 8;
    // With a gap of 8 the sheet is 704 by 229: four pictures across, and below them a row as high
    // as the largest icon.
    wxBitmap sheet(4 * (166 + gap) + gap, 157 + 48 + 3 * gap);
    {
        // The block ends the DC's life, which releases the sheet before its pixels are read.
        wxMemoryDC dc(sheet);
        dc.SetBackground(wxBrush(wxColour(0xD0, 0xD0, 0xD0)));
        dc.Clear();
        int x = gap;
        for (WindowPicture which : kAllPictures)
        {
            dc.DrawBitmap(GetWindowPicture(which), x, gap, true);
            x += 166 + gap;
        }
        x = gap;
        const int row = 157 + 2 * gap;
        const wxIconBundle icons = GetProgramIcon(wxS("graphics/Kolmexa4_icon.xpm"));
        for (int size : {48, 32, 16})
        {
            dc.DrawIcon(icons.GetIconOfExactSize(wxSize(size, size)), x, row);
            x += size + gap;
        }
        for (const char* name : kToolbarNames)
        {
            dc.DrawBitmap(GetToolbarBitmap(wxString::FromUTF8(name)), x, row, true);
            x += 16 + gap;
        }
    }
    wxImage image = sheet.ConvertToImage();
    // Corner of the first picture's frame, and the middle of the last toolbar image: both
    // must differ from the background.
    EXPECT_NE(0xD0, image.GetRed(gap + 2, gap + 2));
    // Follows the x steps of the drawing loops: 8 + 96 for the icons + 24 for their gaps + 72 for
    // three toolbar images + 8 to the middle = 208.
    const int lastToolX = gap + 48 + 32 + 16 + 3 * gap + 3 * (16 + gap) + 8;
    EXPECT_FALSE(image.GetRed(lastToolX, 157 + 2 * gap + 8) == 0xD0 &&
                 image.GetGreen(lastToolX, 157 + 2 * gap + 8) == 0xD0);

    if (const char* path = std::getenv("KM4_GRAPHICS_SHEET"))
    {
        // Enlarged only after the checks, whose coordinates hold for the original size.
        image.Rescale(image.GetWidth() * 3, image.GetHeight() * 3, wxIMAGE_QUALITY_NEAREST);
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    }
}
