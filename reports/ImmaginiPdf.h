#pragma once

// The PNG pictures of one PDF document. Each file is read once and the same picture is placed
// on every page that shows it, so the document carries it once however many pages use it.

#include <wx/string.h>

#include <map>
#include <vector>

struct _cairo;
struct _cairo_surface;

class CImmaginiPdf
{
public:
    CImmaginiPdf() = default;
    ~CImmaginiPdf();
    CImmaginiPdf(const CImmaginiPdf&) = delete;
    CImmaginiPdf& operator=(const CImmaginiPdf&) = delete;

    // The picture, or null when the file is missing or is no readable PNG; such a file is
    // listed once in Illeggibili, however often it is asked for.
    _cairo_surface* Get(const wxString& pngPath);
    const std::vector<wxString>& Illeggibili() const { return m_illeggibili; }

private:
    std::map<wxString, _cairo_surface*> m_immagini;
    std::vector<wxString> m_illeggibili;
};

// Paints the picture with its top left corner at x, y, w by h (h 0: from its proportions).
void DisegnaImmagine(_cairo* cr, _cairo_surface* picture, double x, double y, double w, double h = 0);
// Paints the picture as large as it fits in the box, keeping its proportions, centred.
void DisegnaImmagineNelRiquadro(_cairo* cr, _cairo_surface* picture, double x, double y, double w, double h);
