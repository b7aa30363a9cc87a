#include "reports/FiguraOfficina.h"

#include "graphics/WindowDrawingCairo.h"
#include "reports/ImmaginiPdf.h"
#include "reports/ReportHtml.h"

#include <wx/filename.h>

void DisegnaFiguraOfficina(_cairo* cr, const CSerramento& serramento, double x, double y, double w, double h,
                           CImmaginiPdf& immagini, const wxString& cartellaImmagini)
{
    // Drawn to the entry's own sizes, as vectors; the fixed picture of its type only stands in
    // for an entry whose sizes cannot be drawn.
    if (CanDrawWindow(serramento))
    {
        DrawWindow(cr, serramento, x, y, w, h);
        return;
    }
    _cairo_surface* picture =
        immagini.Get(cartellaImmagini + wxFILE_SEP_PATH + FiguraSerramento(serramento) + wxS(".png"));
    if (picture)
        DisegnaImmagineNelRiquadro(cr, picture, x, y, w, h);
}
