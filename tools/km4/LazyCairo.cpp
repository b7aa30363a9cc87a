// cairo's functions that the PDF exports and the drawings call, loaded with the library on first use.

#include "tools/km4/LazyLibrary.h"

#include <cairo-pdf.h>
#include <cairo.h>

// KM4_LAZY reads this name where it is used, so it must be defined before the first wrapper below.
// It is the library's runtime name, with its major version, because the plain libcairo.so normally
// comes only with the development package. Every wrapper here passes the same text to LazySymbol,
// which compares names by content, so cairo is opened once and its handle serves them all.
#define KM4_LAZY_LIBRARY "libcairo.so.2"

// Each line must repeat the declaration in cairo.h, included above so that the compiler rejects a
// mismatch. The last group holds the parameter names in the same order, since it becomes the call
// itself: cairo_create(target) looks up "cairo_create" on its first call and then runs
// real(target). The lookup sits in a function-local static, so it happens once per function, even
// with several threads. As km4 does not link cairo, calling a further cairo function needs a line
// here, or the link fails; a name the installed library lacks shows only when first called.
KM4_LAZY(cairo_t*, cairo_create, (cairo_surface_t * target), (target))
KM4_LAZY(void, cairo_destroy, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_fill, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_fill_preserve, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_font_extents, (cairo_t * cr, cairo_font_extents_t* extents), (cr, extents))
KM4_LAZY(cairo_scaled_font_t*, cairo_get_scaled_font, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_glyph_free, (cairo_glyph_t * glyphs), (glyphs))
KM4_LAZY(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height),
         (format, width, height))
KM4_LAZY(cairo_surface_t*, cairo_image_surface_create_from_png, (const char* filename), (filename))
KM4_LAZY(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface))
KM4_LAZY(cairo_format_t, cairo_image_surface_get_format, (cairo_surface_t * surface), (surface))
KM4_LAZY(int, cairo_image_surface_get_height, (cairo_surface_t * surface), (surface))
KM4_LAZY(int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface))
KM4_LAZY(int, cairo_image_surface_get_width, (cairo_surface_t * surface), (surface))
KM4_LAZY(void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
KM4_LAZY(void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
KM4_LAZY(void, cairo_new_path, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_paint, (cairo_t * cr), (cr))
KM4_LAZY(cairo_surface_t*, cairo_pdf_surface_create_for_stream,
         (cairo_write_func_t write_func, void* closure, double width_in_points, double height_in_points),
         (write_func, closure, width_in_points, height_in_points))
KM4_LAZY(void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height),
         (cr, x, y, width, height))
KM4_LAZY(void, cairo_restore, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_rotate, (cairo_t * cr, double angle), (cr, angle))
KM4_LAZY(void, cairo_save, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy))
KM4_LAZY(void, cairo_scaled_font_extents, (cairo_scaled_font_t * scaled_font, cairo_font_extents_t* extents),
         (scaled_font, extents))
KM4_LAZY(void, cairo_scaled_font_glyph_extents,
         (cairo_scaled_font_t * scaled_font, const cairo_glyph_t* glyphs, int num_glyphs,
          cairo_text_extents_t* extents),
         (scaled_font, glyphs, num_glyphs, extents))
KM4_LAZY(cairo_status_t, cairo_scaled_font_text_to_glyphs,
         (cairo_scaled_font_t * scaled_font, double x, double y, const char* utf8, int utf8_len, cairo_glyph_t** glyphs,
          int* num_glyphs, cairo_text_cluster_t** clusters, int* num_clusters,
          cairo_text_cluster_flags_t* cluster_flags),
         (scaled_font, x, y, utf8, utf8_len, glyphs, num_glyphs, clusters, num_clusters, cluster_flags))
KM4_LAZY(void, cairo_select_font_face,
         (cairo_t * cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight),
         (cr, family, slant, weight))
KM4_LAZY(void, cairo_set_dash, (cairo_t * cr, const double* dashes, int num_dashes, double offset),
         (cr, dashes, num_dashes, offset))
KM4_LAZY(void, cairo_set_font_size, (cairo_t * cr, double size), (cr, size))
KM4_LAZY(void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t line_cap), (cr, line_cap))
KM4_LAZY(void, cairo_set_line_join, (cairo_t * cr, cairo_line_join_t line_join), (cr, line_join))
KM4_LAZY(void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
KM4_LAZY(void, cairo_set_source_rgb, (cairo_t * cr, double red, double green, double blue), (cr, red, green, blue))
KM4_LAZY(void, cairo_set_source_surface, (cairo_t * cr, cairo_surface_t* surface, double x, double y),
         (cr, surface, x, y))
KM4_LAZY(void, cairo_show_glyphs, (cairo_t * cr, const cairo_glyph_t* glyphs, int num_glyphs), (cr, glyphs, num_glyphs))
KM4_LAZY(void, cairo_show_page, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_show_text, (cairo_t * cr, const char* utf8), (cr, utf8))
KM4_LAZY(cairo_status_t, cairo_status, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_stroke, (cairo_t * cr), (cr))
KM4_LAZY(void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
KM4_LAZY(void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
KM4_LAZY(void, cairo_surface_flush, (cairo_surface_t * surface), (surface))
KM4_LAZY(cairo_surface_type_t, cairo_surface_get_type, (cairo_surface_t * surface), (surface))
KM4_LAZY(cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))
KM4_LAZY(void, cairo_text_extents, (cairo_t * cr, const char* utf8, cairo_text_extents_t* extents), (cr, utf8, extents))
KM4_LAZY(void, cairo_translate, (cairo_t * cr, double tx, double ty), (cr, tx, ty))
