#pragma once

// The picture of a window entry on its workshop PDF page.

#include <wx/string.h>

struct _cairo;
class CImmaginiPdf;
class CSerramento;

// Draws the entry in the box x, y, w, h (mm): its drawing to its sizes, or, when its sizes
// cannot be drawn, the fixed picture of its type from the images folder, read once per
// document through `immagini`. Nothing is drawn when that picture cannot be read; `immagini`
// then lists it.
void DisegnaFiguraOfficina(_cairo* cr, const CSerramento& serramento, double x, double y, double w, double h,
                           CImmaginiPdf& immagini, const wxString& cartellaImmagini);
