#pragma once

// A cairo picture as PNG bytes, written for speed: the workshop report makes one picture per
// window entry, and cairo's own writer compresses a page-sized picture several times slower.

#include <string>

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;

// The pixels of an image surface in CAIRO_FORMAT_RGB24 as an 8-bit RGB PNG. False, with
// nothing in png, for any other surface or when compression failed.
bool PngBytes(cairo_surface_t* surface, std::string& png);
