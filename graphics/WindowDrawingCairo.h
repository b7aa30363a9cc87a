#pragma once

// The workshop's drawing of a window entry (WindowDrawing.h) drawn with cairo: as vector
// shapes and text on a PDF surface, or as a picture for the HTML print. Whether an entry can
// be drawn at all is CanDrawWindow's to say.

#include "graphics/WindowDrawing.h"

#include <string>

struct _cairo;
typedef struct _cairo cairo_t;

// Draws the entry into the box x, y, w, h of cr, whose user unit must be the millimetre (the
// PDF pages are set up so). An entry that CanDrawWindow refuses draws nothing; cr's state is
// left as it was found.
void DrawWindow(cairo_t* cr, const CSerramento& s, double x, double y, double w, double h);

// The drawing as a PNG picture of w by h mm at dotsPerInch, on white. False, with nothing in
// png, when the entry cannot be drawn or cairo failed.
bool WindowDrawingPng(const CSerramento& s, double w, double h, double dotsPerInch, std::string& png);
