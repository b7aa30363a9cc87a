#include "graphics/WindowDrawingCairo.h"

#include "graphics/PngBytes.h"
#include "reports/Utf8Text.h"

#include <cairo.h>

#include <cmath>

namespace
{

struct Colour
{
    double r, g, b;
};
constexpr Colour kInk{0.1, 0.1, 0.1};
constexpr Colour kSideInk{0.78, 0.05, 0.05};
constexpr Colour kGlass{0.88, 0.93, 0.98};
constexpr Colour kSideGlass{0.99, 0.91, 0.91};
constexpr Colour kHardware{0.35, 0.35, 0.35};
constexpr Colour kDimension{0.3, 0.3, 0.3};
constexpr Colour kWhite{1, 1, 1};

// Pens in mm, whatever the size of the box: a print must show the thin lines.
constexpr double kOutlinePen = 0.35;
constexpr double kThinPen = 0.18;
constexpr double kMarkPen = 0.25;
constexpr double kMarkDash[] = {1.5, 1.0};

void SetColour(cairo_t* cr, const Colour& c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void FillAndStroke(cairo_t* cr, const DrawingRect& r, const Colour* fill, const Colour& pen, double penWidth)
{
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    if (fill)
    {
        SetColour(cr, *fill);
        cairo_fill_preserve(cr);
    }
    SetColour(cr, pen);
    cairo_set_line_width(cr, penWidth);
    cairo_stroke(cr);
}

bool IsHardware(DrawingPart part)
{
    return part == DrawingPart::Hinge || part == DrawingPart::Handle;
}

void DrawRect(cairo_t* cr, const DrawingRect& r)
{
    switch (r.part)
    {
    case DrawingPart::Sash:
        FillAndStroke(cr, r, &kWhite, kInk, kOutlinePen);
        break;
    case DrawingPart::Glass:
        FillAndStroke(cr, r, &kGlass, kInk, kThinPen);
        break;
    case DrawingPart::SideSash:
        FillAndStroke(cr, r, &kWhite, kSideInk, kOutlinePen);
        break;
    case DrawingPart::SideGlass:
        FillAndStroke(cr, r, &kSideGlass, kSideInk, kThinPen);
        break;
    default:
        FillAndStroke(cr, r, &kHardware, kInk, kThinPen);
        break;
    }
}

void DrawLine(cairo_t* cr, const DrawingLine& l)
{
    const bool mark =
        l.part == DrawingPart::TurnMark || l.part == DrawingPart::TiltMark || l.part == DrawingPart::SideTurnMark;
    SetColour(cr, l.part == DrawingPart::SideTurnMark ? kSideInk : mark ? kInk : kDimension);
    cairo_set_line_width(cr, mark ? kMarkPen : kThinPen);
    cairo_set_dash(cr, kMarkDash, mark ? 2 : 0, 0);
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawText(cairo_t* cr, const DrawingText& t)
{
    const std::string utf8 = Utf8Text(t.text);
    cairo_set_font_size(cr, t.size);
    cairo_text_extents_t text;
    cairo_text_extents(cr, utf8.c_str(), &text);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);

    cairo_save(cr);
    cairo_translate(cr, t.x, t.y);
    if (t.vertical)
        cairo_rotate(cr, -M_PI / 2);
    const double w = text.x_advance;
    if (t.cleared)
    {
        const double pad = 0.15 * t.size;
        cairo_rectangle(cr, -w / 2 - pad, -(font.ascent + font.descent) / 2 - pad, w + 2 * pad,
                        font.ascent + font.descent + 2 * pad);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
    // The baseline puts the middle of the font's height on y.
    cairo_move_to(cr, -w / 2, (font.ascent - font.descent) / 2);
    SetColour(cr, kInk);
    cairo_show_text(cr, utf8.c_str());
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace

void DrawWindow(cairo_t* cr, const CSerramento& s, double x, double y, double w, double h)
{
    const WindowDrawing d = DescribeWindow(s, w, h);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The sashes first, the marks over their glass, the hardware over both, the texts last.
    for (const DrawingRect& r : d.rects)
        if (!IsHardware(r.part))
            DrawRect(cr, r);
    for (const DrawingLine& l : d.lines)
        DrawLine(cr, l);
    for (const DrawingRect& r : d.rects)
        if (IsHardware(r.part))
            DrawRect(cr, r);
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const DrawingText& t : d.texts)
        DrawText(cr, t);
    cairo_restore(cr);
}

bool WindowDrawingPng(const CSerramento& s, double w, double h, double dotsPerInch, std::string& png)
{
    png.clear();
    if (!CanDrawWindow(s) || w <= 0 || h <= 0)
        return false;
    const double pixelsPerMm = dotsPerInch / 25.4;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(w * pixelsPerMm)),
                                   static_cast<int>(std::lround(h * pixelsPerMm)));
    cairo_t* cr = cairo_create(surface);
    SetColour(cr, kWhite);
    cairo_paint(cr);
    cairo_scale(cr, pixelsPerMm, pixelsPerMm);
    DrawWindow(cr, s, 0, 0, w, h);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    const bool written = drawn && PngBytes(surface, png);
    cairo_surface_destroy(surface);
    if (!written)
        png.clear();
    return written;
}
