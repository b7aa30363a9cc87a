// Draws the pictures that are compiled into Kolmexa4 and writes them as source files:
// the window pictures and the program icon as XPM text, the toolbar images as PNG.
// With a second folder it also draws the report pictures installed beside the program:
// the large window pictures and the logo as PNG (generate.sh turns them into GIF for the
// HTML reports; the PDF export reads the logo's PNG).
// The output is committed; the program's build never runs this tool.
//
// Usage: GenerateGraphics <output folder> [<report pictures folder>]

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

struct Rgb
{
    double r, g, b;
};

constexpr Rgb Hex(std::uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

void SetColour(cairo_t* cr, Rgb c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Pixel rectangle: covers the pixels x..x+w-1, y..y+h-1.
struct Box
{
    int x, y, w, h;
    int Right() const { return x + w - 1; }
    int Bottom() const { return y + h - 1; }
    int MidX() const { return x + w / 2; }
    int MidY() const { return y + h / 2; }
    Box Inset(int d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

void ClearTransparent(cairo_t* cr)
{
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void FillBox(cairo_t* cr, const Box& b, Rgb c)
{
    SetColour(cr, c);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
}

// A one-pixel outline that stays on whole pixels, so it is drawn without blur.
void StrokeBox(cairo_t* cr, const Box& b, Rgb c)
{
    SetColour(cr, c);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width = 1.0)
{
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

struct Surface
{
    cairo_surface_t* surface;
    cairo_t* cr;

    Surface(int w, int h)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h))
        , cr(cairo_create(surface))
    {
    }
    ~Surface()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
};

// Letters are hinted to the pixel grid: at these sizes crisp stems matter more than
// faithful outlines.
void SetLetterFont(cairo_t* cr, double pixelSize)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, pixelSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Centres the letter's ink (not its advance box) on (cx, cy), snapped to whole pixels.
void Letter(cairo_t* cr, const char* text, double cx, double cy, double pixelSize, Rgb c)
{
    SetLetterFont(cr, pixelSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    const double x = std::round(cx - ext.width / 2 - ext.x_bearing);
    const double y = std::round(cy - ext.height / 2 - ext.y_bearing);
    SetColour(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

// ---------------------------------------------------------------------------------------
// Window pictures

enum class Side { Left, Right };

// Colours sit on the 4-bit grid that the XPM output rounds to, so they come out as chosen.
constexpr Rgb kWall = Hex(0xFFFFFF);
constexpr Rgb kFrameFill = Hex(0xCCCCCC);
constexpr Rgb kFrameInk = Hex(0x555555);
constexpr Rgb kInk = Hex(0x222222);
constexpr Rgb kSashFill = Hex(0xFFFFFF);
constexpr Rgb kGlass = Hex(0xDDEEFF);
constexpr Rgb kGlassShine = Hex(0xFFFFFF);
constexpr Rgb kBead = Hex(0xAABBCC);
constexpr Rgb kHardware = Hex(0x555555);
constexpr Rgb kRed = Hex(0xDD1111);
constexpr Rgb kRedFill = Hex(0xFFFFFF);
constexpr Rgb kRedGlass = Hex(0xFFEEEE);
constexpr Rgb kRedBead = Hex(0xEEAAAA);

struct SashStyle
{
    Rgb ink;
    Rgb fill;
    Rgb glass;
    Rgb bead;
    bool carriesHardware;
};

void DrawFrame(cairo_t* cr, const Box& outer)
{
    FillBox(cr, outer, kFrameFill);
    StrokeBox(cr, outer, kFrameInk);
    // The rebate line: where the sash overlaps the frame seen from inside.
    StrokeBox(cr, outer.Inset(5), kFrameInk);
}

void DrawGlassShine(cairo_t* cr, const Box& glass)
{
    const double x = glass.x + 6;
    const double y = glass.y + 6;
    Line(cr, x, y + 14, x + 14, y, kGlassShine, 2.0);
    Line(cr, x + 4, y + 20, x + 20, y + 4, kGlassShine, 1.0);
}

// Two leaves on the hinge edge of the sash, half on the frame, half on the sash.
void DrawHinges(cairo_t* cr, const Box& sash, Side hinge, Rgb ink)
{
    const int x = hinge == Side::Left ? sash.x - 3 : sash.Right() - 2;
    for (int y : {sash.y + 8, sash.Bottom() - 8 - 13})
    {
        const Box leaf{x, y, 6, 14};
        FillBox(cr, leaf, ink);
        FillBox(cr, Box{x + 1, y + 4, 4, 1}, kSashFill);
        FillBox(cr, Box{x + 1, y + 9, 4, 1}, kSashFill);
    }
}

// The handle sits on the sash profile at mid-height, its lever pointing down.
void DrawHandle(cairo_t* cr, const Box& sash, int band, Side handle)
{
    const int cx = handle == Side::Right ? sash.Right() - band / 2 : sash.x + band / 2;
    const int cy = sash.MidY();
    const Box rose{cx - 3, cy - 9, 7, 18};
    FillBox(cr, rose, kHardware);
    StrokeBox(cr, rose, kInk);
    const Box lever{cx - 1, cy - 4, 3, 26};
    FillBox(cr, lever, kInk);
    FillBox(cr, Box{cx - 1, cy - 4, 3, 3}, Hex(0xBBBBBB));
}

// Turn triangle: from the hinge corners to the middle of the handle edge. The tilt
// triangle (apex at the top, dashed) completes the tilt-and-turn sign.
void DrawOpeningSign(cairo_t* cr, const Box& glass, Side hinge, Rgb ink, bool tilt)
{
    const double left = glass.x + 0.5;
    const double right = glass.Right() + 0.5;
    const double top = glass.y + 0.5;
    const double bottom = glass.Bottom() + 0.5;
    const double hingeX = hinge == Side::Left ? left : right;
    const double apexX = hinge == Side::Left ? right : left;
    const double midY = glass.MidY() + 0.5;

    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, hingeX, top);
    cairo_line_to(cr, apexX, midY);
    cairo_line_to(cr, hingeX, bottom);
    cairo_stroke(cr);

    if (tilt)
    {
        const double dashes[] = {4.0, 3.0};
        cairo_set_dash(cr, dashes, 2, 0.0);
        cairo_move_to(cr, left, bottom);
        cairo_line_to(cr, glass.MidX() + 0.5, top);
        cairo_line_to(cr, right, bottom);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
}

// Name of the sash in a clear patch of glass, so the sign's lines do not cross it.
void DrawSashName(cairo_t* cr, const Box& glass, Side hinge, const char* name, Rgb ink,
                  Rgb glassColour, double size)
{
    // Between the hinge edge and the centre the turn triangle leaves the most room.
    const double cx = hinge == Side::Left ? glass.x + glass.w * 0.30 : glass.x + glass.w * 0.70;
    const double cy = glass.y + glass.h * 0.5;
    SetLetterFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, name, &ext);
    const Box patch{static_cast<int>(std::round(cx - ext.width / 2)) - 3,
                    static_cast<int>(std::round(cy - ext.height / 2)) - 3,
                    static_cast<int>(std::ceil(ext.width)) + 6,
                    static_cast<int>(std::ceil(ext.height)) + 6};
    FillBox(cr, patch, glassColour);
    Letter(cr, name, cx, cy, size, ink);
}

void DrawRodLetters(cairo_t* cr, const Box& sash, int band, Side hinge)
{
    const double size = band >= 14 ? 12.0 : 11.0;
    const double half = band / 2.0;
    const double handleEdge = hinge == Side::Left ? sash.Right() + 1 - half : sash.x + half;
    const double hingeEdge = hinge == Side::Left ? sash.x + half : sash.Right() + 1 - half;
    const double midX = sash.x + sash.w / 2.0;
    // "A" above the handle, which takes the middle of that edge.
    Letter(cr, "A", handleEdge, sash.y + sash.h * 0.27, size, kInk);
    Letter(cr, "B", midX, sash.y + half, size, kInk);
    Letter(cr, "C", hingeEdge, sash.y + sash.h / 2.0, size, kInk);
    Letter(cr, "D", midX, sash.Bottom() + 1 - half, size, kInk);
}

void DrawSash(cairo_t* cr, const Box& sash, int band, Side hinge, const char* name,
              const SashStyle& style)
{
    const Box glass = sash.Inset(band);
    FillBox(cr, sash, style.fill);
    FillBox(cr, glass, style.glass);
    DrawGlassShine(cr, glass);
    // Glazing bead: a thin second line inside the profile.
    StrokeBox(cr, glass.Inset(-2), style.bead);
    StrokeBox(cr, sash, style.ink);
    StrokeBox(cr, glass, style.ink);

    const Side handle = hinge == Side::Left ? Side::Right : Side::Left;
    DrawOpeningSign(cr, glass, hinge, style.ink, style.carriesHardware);
    DrawSashName(cr, glass, hinge, name, style.ink, style.glass, glass.w > 80 ? 20.0 : 17.0);
    DrawHinges(cr, sash, hinge, style.carriesHardware ? kHardware : style.ink);
    if (style.carriesHardware)
    {
        DrawHandle(cr, sash, band, handle);
        DrawRodLetters(cr, sash, band, hinge);
    }
}

constexpr int kPictureWidth = 166;
constexpr int kPictureHeight = 157;

const SashStyle kMainSash{kInk, kSashFill, kGlass, kBead, true};
const SashStyle kSideSash{kRed, kRedFill, kRedGlass, kRedBead, false};

void DrawSingle(Surface& s, Side hinge)
{
    cairo_t* cr = s.cr;
    FillBox(cr, Box{0, 0, s.Width(), s.Height()}, kWall);
    const Box frame{2, 2, kPictureWidth - 4, kPictureHeight - 4};
    DrawFrame(cr, frame);
    const Box sash = frame.Inset(9);
    DrawSash(cr, sash, 15, hinge, hinge == Side::Left ? "L" : "R", kMainSash);
}

// The main sash carries the hardware; the side sash beside it opens the other way.
void DrawDouble(Surface& s, Side mainHinge)
{
    cairo_t* cr = s.cr;
    FillBox(cr, Box{0, 0, s.Width(), s.Height()}, kWall);
    const Box frame{2, 2, kPictureWidth - 4, kPictureHeight - 4};
    DrawFrame(cr, frame);
    const Box inner = frame.Inset(9);
    const int leftWidth = inner.w / 2;
    const Box leftSash{inner.x, inner.y, leftWidth, inner.h};
    const Box rightSash{inner.x + leftWidth, inner.y, inner.w - leftWidth, inner.h};
    const int band = 13;
    if (mainHinge == Side::Left)
    {
        DrawSash(cr, rightSash, band, Side::Right, "R", kSideSash);
        DrawSash(cr, leftSash, band, Side::Left, "L", kMainSash);
    }
    else
    {
        DrawSash(cr, leftSash, band, Side::Left, "L", kSideSash);
        DrawSash(cr, rightSash, band, Side::Right, "R", kMainSash);
    }
}

// ---------------------------------------------------------------------------------------
// Program icon: a window with the tilt-and-turn sign, readable down to 16 pixels.

// `design` draws a large icon as the icon of that size scaled up, so its lines grow with it
// instead of staying one pixel wide.
void DrawIcon(Surface& s, int design = 0)
{
    cairo_t* cr = s.cr;
    ClearTransparent(cr);
    const int n = design > 0 ? design : s.Width();
    if (design > 0)
        cairo_scale(cr, s.Width() / static_cast<double>(design), s.Height() / static_cast<double>(design));
    const bool small = n < 32;

    const Rgb ink = Hex(0x223344);
    const int margin = n / 24;
    const Box frame{margin, margin, n - 2 * margin, n - 2 * margin};
    const int frameBand = small ? 2 : n / 10;
    const int sashBand = small ? 2 : n / 10 + 1;
    const Box sash = frame.Inset(frameBand);
    const Box glass = sash.Inset(sashBand);

    FillBox(cr, frame, Hex(0x4477AA));
    StrokeBox(cr, frame, ink);
    FillBox(cr, sash, Hex(0xFFFFFF));
    StrokeBox(cr, sash, ink);
    FillBox(cr, glass, Hex(0xBBDDFF));
    if (!small)
    {
        StrokeBox(cr, glass, ink);
    }
    const Box pane = small ? glass : glass.Inset(1);

    // Turn triangle from the hinge corners (left) to the handle side; the tilt triangle,
    // apex at the top and fainter, where there is room for it. The smallest size is
    // drawn without smoothing: a blurred line of eight pixels reads as a smudge.
    const double left = pane.x;
    const double right = pane.x + pane.w;
    const double top = pane.y;
    const double bottom = pane.y + pane.h;
    const double midY = pane.y + pane.h / 2.0;
    if (!small)
    {
        SetColour(cr, Hex(0x7799BB));
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, left, bottom);
        cairo_line_to(cr, pane.x + pane.w / 2.0, top);
        cairo_line_to(cr, right, bottom);
        cairo_stroke(cr);
    }
    SetColour(cr, ink);
    if (small)
    {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, left + 0.5, top + 0.5);
        cairo_line_to(cr, right - 0.5, midY);
        cairo_line_to(cr, left + 0.5, bottom - 0.5);
        cairo_stroke(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    else
    {
        cairo_set_line_width(cr, n >= 48 ? 2.0 : 1.5);
        cairo_move_to(cr, left, top);
        cairo_line_to(cr, right, midY);
        cairo_line_to(cr, left, bottom);
        cairo_stroke(cr);
    }

    // Handle on the right sash profile, between its two lines, lever down.
    const int inside = sashBand - 1;
    const int thick = small ? 1 : 2;
    const int hx = sash.Right() - inside + (inside - thick) / 2;
    const int hy = sash.MidY() - 1;
    if (!small)
    {
        FillBox(cr, Box{sash.Right() - inside, hy - 2, inside, 5}, Hex(0x888888));
    }
    FillBox(cr, Box{hx, hy, thick, std::max(3, n / 5)}, Hex(0x222222));
}

// ---------------------------------------------------------------------------------------
// Toolbar images, 16 by 16 with alpha.

void FillAndStroke(cairo_t* cr, Rgb fill, Rgb ink)
{
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb from, Rgb to, Rgb ink)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, to.r, to.g, to.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void DrawNewDocument(Surface& s)
{
    cairo_t* cr = s.cr;
    ClearTransparent(cr);
    // Sheet with a folded corner.
    cairo_move_to(cr, 3.5, 0.5);
    cairo_line_to(cr, 10.5, 0.5);
    cairo_line_to(cr, 14.5, 4.5);
    cairo_line_to(cr, 14.5, 15.5);
    cairo_line_to(cr, 3.5, 15.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, 16, Hex(0xFFFFFF), Hex(0xE4EAF0), Hex(0x6D7A88));
    cairo_move_to(cr, 10.5, 0.5);
    cairo_line_to(cr, 10.5, 4.5);
    cairo_line_to(cr, 14.5, 4.5);
    cairo_close_path(cr);
    FillAndStroke(cr, Hex(0xD5DCE4), Hex(0x6D7A88));
    // A sparkle on the corner: the sheet is new.
    const Rgb gold = Hex(0xFFC926);
    const Rgb goldInk = Hex(0xC08000);
    FillBox(cr, Box{3, 0, 1, 9}, goldInk);
    FillBox(cr, Box{0, 4, 7, 1}, goldInk);
    FillBox(cr, Box{1, 2, 5, 5}, goldInk);
    FillBox(cr, Box{2, 3, 3, 3}, gold);
    FillBox(cr, Box{3, 1, 1, 7}, gold);
    FillBox(cr, Box{1, 4, 5, 1}, gold);
    FillBox(cr, Box{3, 4, 1, 1}, Hex(0xFFF6C8));
    // Corners of the sparkle's square are cut so that it reads as a star.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Box& corner : {Box{1, 2, 1, 1}, Box{5, 2, 1, 1}, Box{1, 6, 1, 1}, Box{5, 6, 1, 1}})
    {
        cairo_rectangle(cr, corner.x, corner.y, corner.w, corner.h);
    }
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void DrawOpen(Surface& s)
{
    cairo_t* cr = s.cr;
    ClearTransparent(cr);
    const Rgb ink = Hex(0x9A6A12);
    // Back of the folder with its tab.
    cairo_move_to(cr, 0.5, 2.5);
    cairo_line_to(cr, 5.5, 2.5);
    cairo_line_to(cr, 6.5, 3.5);
    cairo_line_to(cr, 12.5, 3.5);
    cairo_line_to(cr, 12.5, 13.5);
    cairo_line_to(cr, 0.5, 13.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 2, 14, Hex(0xE9B949), Hex(0xD39A23), ink);
    // A sheet inside.
    cairo_rectangle(cr, 2.5, 5.5, 9, 6);
    FillAndStroke(cr, Hex(0xFFFFFF), Hex(0xA0A8B0));
    // The front flap, swung open.
    cairo_move_to(cr, 3.5, 7.5);
    cairo_line_to(cr, 15.5, 7.5);
    cairo_line_to(cr, 12.5, 13.5);
    cairo_line_to(cr, 0.5, 13.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 7, 14, Hex(0xFFE38A), Hex(0xF5C542), ink);
}

void DrawSave(Surface& s)
{
    cairo_t* cr = s.cr;
    ClearTransparent(cr);
    const Rgb ink = Hex(0x1E3F78);
    // Disk body with one cut corner.
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 13.5, 0.5);
    cairo_line_to(cr, 15.5, 2.5);
    cairo_line_to(cr, 15.5, 15.5);
    cairo_line_to(cr, 0.5, 15.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, 16, Hex(0x5C8FDB), Hex(0x2F62B5), ink);
    // Label.
    cairo_rectangle(cr, 3.5, 0.5, 9, 7);
    FillAndStroke(cr, Hex(0xFFFFFF), ink);
    FillBox(cr, Box{5, 3, 6, 1}, Hex(0xA9B8CC));
    FillBox(cr, Box{5, 5, 6, 1}, Hex(0xA9B8CC));
    // Metal shutter with its window.
    cairo_rectangle(cr, 3.5, 10.5, 9, 5);
    VerticalGradient(cr, 10, 16, Hex(0xE6E9ED), Hex(0xB4BAC2), Hex(0x4D5866));
    FillBox(cr, Box{9, 11, 2, 4}, Hex(0x3A4450));
}

void DrawPrint(Surface& s)
{
    cairo_t* cr = s.cr;
    ClearTransparent(cr);
    const Rgb ink = Hex(0x46505A);
    // Paper going in at the back.
    cairo_rectangle(cr, 3.5, 0.5, 9, 6);
    FillAndStroke(cr, Hex(0xFFFFFF), Hex(0x7A848E));
    // Body.
    cairo_move_to(cr, 1.5, 5.5);
    cairo_line_to(cr, 14.5, 5.5);
    cairo_line_to(cr, 15.5, 6.5);
    cairo_line_to(cr, 15.5, 12.5);
    cairo_line_to(cr, 0.5, 12.5);
    cairo_line_to(cr, 0.5, 6.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 5, 13, Hex(0xE3E6EA), Hex(0x9DA5AE), ink);
    FillBox(cr, Box{12, 7, 2, 1}, Hex(0x3BBF3B));
    // Paper coming out at the front, with printed lines.
    cairo_rectangle(cr, 3.5, 9.5, 9, 6);
    FillAndStroke(cr, Hex(0xFFFFFF), Hex(0x7A848E));
    FillBox(cr, Box{5, 11, 6, 1}, Hex(0x8E98A3));
    FillBox(cr, Box{5, 13, 4, 1}, Hex(0x8E98A3));
    // Slot.
    FillBox(cr, Box{3, 9, 10, 1}, Hex(0x2E343A));
}

// ---------------------------------------------------------------------------------------
// Output

struct Pixel
{
    std::uint8_t r, g, b, a;
    bool operator<(const Pixel& o) const
    {
        return std::tie(a, r, g, b) < std::tie(o.a, o.r, o.g, o.b);
    }
};

// Reads the surface as straight (not premultiplied) colours. XPM knows only opaque and
// transparent, so alpha is cut at one half; colours are rounded to 4 bits per channel to
// keep the palette short and the text readable.
std::vector<Pixel> ReadPixels(Surface& s)
{
    cairo_surface_flush(s.surface);
    const unsigned char* data = cairo_image_surface_get_data(s.surface);
    const int stride = cairo_image_surface_get_stride(s.surface);
    std::vector<Pixel> pixels;
    for (int y = 0; y < s.Height(); ++y)
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < s.Width(); ++x)
        {
            const std::uint32_t v = row[x];
            const int a = v >> 24;
            if (a < 128)
            {
                pixels.push_back({0, 0, 0, 0});
                continue;
            }
            auto straight = [a](int c) { return std::min(255, (c * 255 + a / 2) / a); };
            auto level = [](int c) { return ((c + 8) / 17) * 17; };
            pixels.push_back({static_cast<std::uint8_t>(level(straight((v >> 16) & 0xFF))),
                              static_cast<std::uint8_t>(level(straight((v >> 8) & 0xFF))),
                              static_cast<std::uint8_t>(level(straight(v & 0xFF))), 255});
        }
    }
    return pixels;
}

const std::string kXpmChars =
    " .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`";

std::string XpmCode(std::size_t index, int charsPerPixel)
{
    std::string code;
    for (int i = 0; i < charsPerPixel; ++i)
    {
        code += kXpmChars[index % kXpmChars.size()];
        index /= kXpmChars.size();
    }
    return code;
}

bool WriteXpm(Surface& s, const std::string& folder, const std::string& name)
{
    const std::vector<Pixel> pixels = ReadPixels(s);
    std::map<Pixel, std::size_t> palette;
    for (const Pixel& p : pixels)
    {
        palette.emplace(p, 0);
    }
    std::size_t next = 0;
    for (auto& [pixel, index] : palette)
    {
        index = next++;
    }
    // One character per pixel keeps each row of text as wide as the picture.
    const int charsPerPixel = palette.size() <= kXpmChars.size() ? 1 : 2;

    std::ofstream out(folder + "/" + name + ".xpm");
    out << "/* XPM */\n";
    out << "static const char* const " << name << "_xpm[] = {\n";
    out << "\"" << s.Width() << " " << s.Height() << " " << palette.size() << " " << charsPerPixel
        << "\",\n";
    for (const auto& [pixel, index] : palette)
    {
        char colour[16];
        if (pixel.a == 0)
        {
            std::snprintf(colour, sizeof colour, "None");
        }
        else
        {
            std::snprintf(colour, sizeof colour, "#%02X%02X%02X", pixel.r, pixel.g, pixel.b);
        }
        out << "\"" << XpmCode(index, charsPerPixel) << " c " << colour << "\",\n";
    }
    for (int y = 0; y < s.Height(); ++y)
    {
        out << "\"";
        for (int x = 0; x < s.Width(); ++x)
        {
            out << XpmCode(palette.at(pixels[y * s.Width() + x]), charsPerPixel);
        }
        out << "\"" << (y + 1 < s.Height() ? "," : "") << "\n";
    }
    out << "};\n";
    return static_cast<bool>(out);
}

bool WritePng(Surface& s, const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name + ".png";
    return cairo_surface_write_to_png(s.surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// ---------------------------------------------------------------------------------------
// Report pictures: the window pictures at the reports' display size (200 by 188), drawn
// from the same drawings, and the maker's logo (200 by 32 on screen, larger for the PDF).

constexpr int kReportPictureWidth = 200;
constexpr int kReportPictureHeight = 188;

void DrawReportPicture(Surface& s, void (*draw)(Surface&, Side), Side side, double scale)
{
    FillBox(s.cr, Box{0, 0, s.Width(), s.Height()}, kWall);
    cairo_scale(s.cr, scale * kReportPictureWidth / kPictureWidth, scale * kReportPictureHeight / kPictureHeight);
    draw(s, side);
}

// A small window sign and the name "TARVO", right-aligned as it sits on the report.
void DrawLogo(Surface& s, double scale)
{
    cairo_t* cr = s.cr;
    FillBox(cr, Box{0, 0, s.Width(), s.Height()}, kWall);
    cairo_scale(cr, scale, scale);
    const Rgb blue = Hex(0x1F4E8C);
    const Rgb light = Hex(0xBBD4EE);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "TARVO", &ext);
    const double textRight = 198;
    const double textX = textRight - ext.x_advance;
    SetColour(cr, blue);
    cairo_move_to(cr, textX, 25);
    cairo_show_text(cr, "TARVO");

    // The sign: a frame with the turn triangle, left of the name.
    const double signX = textX - 34;
    SetColour(cr, light);
    cairo_rectangle(cr, signX + 3, 4, 22, 24);
    cairo_fill(cr);
    SetColour(cr, blue);
    cairo_set_line_width(cr, 2.5);
    cairo_rectangle(cr, signX + 3, 4, 22, 24);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, signX + 6, 7);
    cairo_line_to(cr, signX + 22, 16);
    cairo_line_to(cr, signX + 6, 25);
    cairo_stroke(cr);
}

// The program's own logo for the About box, 322 by 65 on a transparent ground: the window
// sign of the icon and the name.
void DrawAboutLogo(Surface& s)
{
    cairo_t* cr = s.cr;
    const Rgb blue = Hex(0x1F4E8C);
    const Rgb light = Hex(0xBBD4EE);
    const Rgb grey = Hex(0x5A6470);

    // The sign: a sash with the tilt and the turn triangles.
    SetColour(cr, light);
    cairo_rectangle(cr, 10, 8, 40, 49);
    cairo_fill(cr);
    SetColour(cr, blue);
    cairo_set_line_width(cr, 4.0);
    cairo_rectangle(cr, 10, 8, 40, 49);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 15, 13);
    cairo_line_to(cr, 45, 32.5);
    cairo_line_to(cr, 15, 52);
    cairo_stroke(cr);
    const double dashes[] = {3.0, 2.5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 15, 52);
    cairo_line_to(cr, 30, 13);
    cairo_line_to(cr, 45, 52);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    SetColour(cr, blue);
    cairo_move_to(cr, 64, 45);
    cairo_show_text(cr, "Kolmexa4");
    // No words but the name: the logo is the same in every language.
    SetColour(cr, grey);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 66, 55);
    cairo_line_to(cr, 312, 55);
    cairo_stroke(cr);
}

bool WriteReportPictures(const std::string& folder)
{
    bool ok = true;
    struct Picture
    {
        const char* name;
        void (*draw)(Surface&, Side);
        Side side;
    };
    for (const Picture& p : {Picture{"SingolaLGrande", DrawSingle, Side::Left},
                             Picture{"SingolaRGrande", DrawSingle, Side::Right},
                             Picture{"DoppiaLGrande", DrawDouble, Side::Left},
                             Picture{"DoppiaRGrande", DrawDouble, Side::Right}})
    {
        Surface s(kReportPictureWidth, kReportPictureHeight);
        DrawReportPicture(s, p.draw, p.side, 1.0);
        ok &= WritePng(s, folder, p.name);
        // The workshop PDF prints them about 70 mm wide: four times the screen size.
        Surface large(4 * kReportPictureWidth, 4 * kReportPictureHeight);
        DrawReportPicture(large, p.draw, p.side, 4.0);
        ok &= WritePng(large, folder, std::string(p.name) + "_pdf");
    }
    {
        Surface s(200, 32);
        DrawLogo(s, 1.0);
        ok &= WritePng(s, folder, "LogoTarvoStampe");
    }
    {
        // Printed 49 mm wide: four times the screen size keeps the edges sharp on paper.
        Surface s(800, 128);
        DrawLogo(s, 4.0);
        ok &= WritePng(s, folder, "LogoTarvoStampe_pdf");
    }
    return ok;
}

// The program icon as the desktop shows it: PNG files at the sizes of the icon theme.
bool WriteDesktopIcons(const std::string& folder)
{
    bool ok = true;
    for (int size : {16, 32, 48, 256})
    {
        Surface s(size, size);
        DrawIcon(s, size > 64 ? 64 : 0);
        ok &= WritePng(s, folder, "kolmexa4-" + std::to_string(size));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4)
    {
        std::fprintf(stderr, "usage: %s <output folder> [<report pictures folder> [<desktop icons folder>]]\n",
                     argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    if (argc >= 3)
        ok &= WriteReportPictures(argv[2]);
    if (argc >= 4)
        ok &= WriteDesktopIcons(argv[3]);

    {
        Surface s(kPictureWidth, kPictureHeight);
        DrawSingle(s, Side::Left);
        ok &= WriteXpm(s, folder, "SingolaL");
    }
    {
        Surface s(kPictureWidth, kPictureHeight);
        DrawSingle(s, Side::Right);
        ok &= WriteXpm(s, folder, "SingolaR");
    }
    {
        Surface s(kPictureWidth, kPictureHeight);
        DrawDouble(s, Side::Left);
        ok &= WriteXpm(s, folder, "DoppiaL");
    }
    {
        Surface s(kPictureWidth, kPictureHeight);
        DrawDouble(s, Side::Right);
        ok &= WriteXpm(s, folder, "DoppiaR");
    }
    for (int size : {48, 32, 16})
    {
        Surface s(size, size);
        DrawIcon(s);
        ok &= WriteXpm(s, folder, "Kolmexa4_icon" + std::to_string(size));
    }
    struct Tool
    {
        const char* name;
        void (*draw)(Surface&);
    };
    for (const Tool& tool : {Tool{"tlb_NewDocumentHS", DrawNewDocument}, Tool{"tlb_openHS", DrawOpen},
                             Tool{"tlb_saveHS", DrawSave}, Tool{"tlb_PrintHS", DrawPrint}})
    {
        Surface s(16, 16);
        tool.draw(s);
        ok &= WritePng(s, folder, tool.name);
    }
    {
        Surface s(322, 65);
        DrawAboutLogo(s);
        ok &= WritePng(s, folder, "AboutLogo");
    }

    if (!ok)
    {
        std::fprintf(stderr, "could not write every file into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
