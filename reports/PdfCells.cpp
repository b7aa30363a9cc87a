#include "reports/PdfCells.h"

#include "reports/Utf8Text.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Text starts this far inside its cell: one tenth of the page margin.
constexpr double kCellMargin = CPdfCells::kMargin / 10.0;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

CPdfCells::CPdfCells()
{
    m_surface = cairo_pdf_surface_create_for_stream(AppendBytes, &m_bytes, kPageWidth * kPointsPerMm,
                                                    kPageHeight * kPointsPerMm);
    m_cr = cairo_create(m_surface);
    cairo_scale(m_cr, kPointsPerMm, kPointsPerMm);
}

CPdfCells::~CPdfCells()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void CPdfCells::AddPage()
{
    // cairo opens the first page by itself; every further one follows the end of the last.
    if (m_pageOpen)
        cairo_show_page(m_cr);
    m_pageOpen = true;
    m_x = kMargin;
    m_y = kMargin;
}

void CPdfCells::SetFont(const wxString& family, const wxString& style, double sizePt)
{
    const cairo_font_weight_t weight = style.Upper().Contains(wxS("B")) ? CAIRO_FONT_WEIGHT_BOLD
                                                                        : CAIRO_FONT_WEIGHT_NORMAL;
    const cairo_font_slant_t slant = style.Upper().Contains(wxS("I")) ? CAIRO_FONT_SLANT_ITALIC
                                                                      : CAIRO_FONT_SLANT_NORMAL;
    cairo_select_font_face(m_cr, Utf8Text(family).c_str(), slant, weight);
    m_fontSizeMm = sizePt / kPointsPerMm;
    cairo_set_font_size(m_cr, m_fontSizeMm);
}

bool CPdfCells::Image(const wxString& pngPath, double x, double y, double w, double h)
{
    if (!m_pageOpen)
        AddPage();
    cairo_surface_t* picture = cairo_image_surface_create_from_png(pngPath.fn_str());
    // A missing or broken file still gives a surface, in an error state.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(picture);
        return false;
    }
    const int pw = cairo_image_surface_get_width(picture);
    const int ph = cairo_image_surface_get_height(picture);
    if (pw <= 0 || ph <= 0)
    {
        cairo_surface_destroy(picture);
        return false;
    }
    if (w <= 0)
        w = pw / kPointsPerMm;
    if (h <= 0)
        h = w * ph / pw;
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, w / pw, h / ph);
    cairo_set_source_surface(m_cr, picture, 0, 0);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    cairo_surface_destroy(picture);
    return true;
}

void CPdfCells::SetY(double y)
{
    m_x = kMargin;
    m_y = y;
}

void CPdfCells::Cell(double w, double h, const wxString& text, PdfAlign align)
{
    if (!m_pageOpen)
        AddPage();
    if (m_y + h > kPageBreakY)
    {
        const double x = m_x;
        AddPage();
        m_x = x;
    }
    if (!text.empty())
    {
        const std::string utf8 = Utf8Text(text);
        double dx = kCellMargin;
        if (align == PdfAlign::Right)
        {
            cairo_text_extents_t extents;
            cairo_text_extents(m_cr, utf8.c_str(), &extents);
            dx = w - kCellMargin - extents.x_advance;
        }
        cairo_set_source_rgb(m_cr, 0, 0, 0);
        cairo_move_to(m_cr, m_x + dx, m_y + h / 2 + 0.3 * m_fontSizeMm);
        cairo_show_text(m_cr, utf8.c_str());
        cairo_new_path(m_cr);
    }
    m_lastH = h;
    m_x += w;
}

void CPdfCells::Ln()
{
    m_x = kMargin;
    m_y += m_lastH;
}

bool CPdfCells::Finish(std::string& bytes)
{
    if (!m_pageOpen)
        AddPage();
    const bool drawn = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_finish(m_surface);
    const bool written = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (!drawn || !written)
        return false;
    bytes.swap(m_bytes);
    return true;
}
