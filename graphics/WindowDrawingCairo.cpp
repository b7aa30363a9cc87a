#include "graphics/WindowDrawingCairo.h"

#include "graphics/PngBytes.h"
#include "reports/Utf8Text.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The hinges never overlap: they are filled and outlined together, one operation each in the
// PDF instead of two per hinge (each operation is recorded and replayed on every page).
void DrawHinges(cairo_t* cr, const std::vector<DrawingRect>& rects)
{
    bool any = false;
    for (const DrawingRect& r : rects)
        if (r.part == DrawingPart::Hinge)
        {
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            any = true;
        }
    if (!any)
        return;
    SetColour(cr, kHardware);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, kThinPen);
    cairo_stroke(cr);
}

enum class Pen
{
    Mark,
    SideMark,
    Dimension
};

Pen PenOf(DrawingPart part)
{
    if (part == DrawingPart::SideTurnMark)
        return Pen::SideMark;
    if (part == DrawingPart::TurnMark || part == DrawingPart::TiltMark)
        return Pen::Mark;
    return Pen::Dimension;
}

// All the lines of one pen as one path: a dash pattern starts afresh on every subpath, in
// cairo as in PDF, so each line still begins with a dash.
void StrokeLines(cairo_t* cr, const std::vector<DrawingLine>& lines, Pen pen)
{
    bool any = false;
    for (const DrawingLine& l : lines)
        if (PenOf(l.part) == pen)
        {
            cairo_move_to(cr, l.x1, l.y1);
            cairo_line_to(cr, l.x2, l.y2);
            any = true;
        }
    if (!any)
        return;
    const bool mark = pen != Pen::Dimension;
    SetColour(cr, pen == Pen::SideMark ? kSideInk : mark ? kInk : kDimension);
    cairo_set_line_width(cr, mark ? kMarkPen : kThinPen);
    cairo_set_dash(cr, kMarkDash, mark ? 2 : 0, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A text of the drawing turned into glyphs, placed in the space it is shown in: the page's
// for a level text, the page's turned a quarter left for a vertical one.
struct PlacedText
{
    double size;
    bool vertical;
    std::vector<cairo_glyph_t> glyphs;
};

// The texts are shown a run per size and direction rather than one by one, and their white
// grounds filled together before them: the layout keeps the texts apart, so no ground covers
// another text either way.
void DrawTexts(cairo_t* cr, const std::vector<DrawingText>& texts)
{
    std::vector<PlacedText> runs;
    bool grounds = false;
    for (const DrawingText& t : texts)
    {
        const std::string utf8 = Utf8Text(t.text);
        cairo_set_font_size(cr, t.size);
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(font, &extents);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            continue;
        cairo_text_extents_t text;
        cairo_scaled_font_glyph_extents(font, glyphs, count, &text);
        const double w = text.x_advance;
        const double height = extents.ascent + extents.descent;
        // The text's own frame: u along it, v across it, centred on t.x, t.y; a vertical text
        // reads from the bottom up, so u runs up the page and v to the right.
        auto toPage = [&](double u, double v, double& px, double& py)
        {
            px = t.vertical ? t.x + v : t.x + u;
            py = t.vertical ? t.y - u : t.y + v;
        };
        if (t.cleared)
        {
            const double pad = 0.15 * t.size;
            double ax, ay, bx, by;
            toPage(-w / 2 - pad, -height / 2 - pad, ax, ay);
            toPage(w / 2 + pad, height / 2 + pad, bx, by);
            cairo_rectangle(cr, std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay));
            grounds = true;
        }
        // The baseline puts the middle of the font's height on y. A vertical run is shown in
        // the page's frame turned a quarter left, where the page's x, y is at -y, x.
        const double originU = -w / 2, originV = (extents.ascent - extents.descent) / 2;
        const double x0 = t.vertical ? -t.y + originU : t.x + originU;
        const double y0 = t.vertical ? t.x + originV : t.y + originV;
        auto run = std::find_if(runs.begin(), runs.end(),
                                [&](const PlacedText& r) { return r.size == t.size && r.vertical == t.vertical; });
        if (run == runs.end())
            run = runs.insert(runs.end(), PlacedText{t.size, t.vertical, {}});
        for (int i = 0; i < count; ++i)
            run->glyphs.push_back({glyphs[i].index, glyphs[i].x + x0, glyphs[i].y + y0});
        cairo_glyph_free(glyphs);
    }
    if (grounds)
    {
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
    SetColour(cr, kInk);
    for (const PlacedText& run : runs)
    {
        cairo_set_font_size(cr, run.size);
        if (run.vertical)
        {
            cairo_save(cr);
            cairo_rotate(cr, -M_PI / 2);
        }
        cairo_show_glyphs(cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
        if (run.vertical)
            cairo_restore(cr);
    }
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
    for (const Pen pen : {Pen::Mark, Pen::SideMark, Pen::Dimension})
        StrokeLines(cr, d.lines, pen);
    DrawHinges(cr, d.rects);
    // The lever lies over the handle's body, covering its outline: drawn one after the other.
    for (const DrawingRect& r : d.rects)
        if (r.part == DrawingPart::Handle)
            DrawRect(cr, r);
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    DrawTexts(cr, d.texts);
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
