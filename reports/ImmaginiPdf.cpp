/*
 * Loads PNG files into cairo surfaces, keeps them by path and paints them scaled into a box.
 * CImmaginiPdf owns the surfaces until it is destroyed, so callers of Get must not destroy them.
 * The drawing functions need a picture that is not null, and they divide by its size, which Get
 * has checked to be above zero.
 */
#include "reports/ImmaginiPdf.h"

#include <cairo.h>

#include <algorithm>

CImmaginiPdf::~CImmaginiPdf()
{
    for (auto& [path, picture] : m_immagini)
        if (picture)
            cairo_surface_destroy(picture);
}

cairo_surface_t* CImmaginiPdf::Get(const wxString& pngPath)
{
    const auto found = m_immagini.find(pngPath);
    if (found != m_immagini.end())
        return found->second;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(pngPath.fn_str());
    // A missing or broken file still gives a surface, in an error state.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(picture) <= 0 ||
        cairo_image_surface_get_height(picture) <= 0)
    {
        cairo_surface_destroy(picture);
        picture = nullptr;
        m_illeggibili.push_back(pngPath);
    }
    // A null is stored too, so a bad path is neither read nor listed a second time.
    m_immagini.emplace(pngPath, picture);
    return picture;
}

void DisegnaImmagine(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h)
{
    const int pw = cairo_image_surface_get_width(picture);
    const int ph = cairo_image_surface_get_height(picture);
    // A 400 by 200 picture with w 50 gets h 25.
    if (h <= 0)
        h = w * ph / pw;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / pw, h / ph);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DisegnaImmagineNelRiquadro(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h)
{
    const double pw = cairo_image_surface_get_width(picture);
    const double ph = cairo_image_surface_get_height(picture);
    // The smaller ratio fits both sides: 400 by 200 in a box of 100 by 100 gives 0.25, so 100 by
    // 50 with 25 left free above and below.
    const double scale = std::min(w / pw, h / ph);
    DisegnaImmagine(cr, picture, x + (w - pw * scale) / 2, y + (h - ph * scale) / 2, pw * scale, ph * scale);
}
