#include "reports/FiguraOfficina.h"

#include "reports/ImmaginiPdf.h"
#include "reports/ReportHtml.h"

#include <wx/filename.h>

void DisegnaFiguraOfficina(_cairo* cr, const CSerramento& serramento, double x, double y, double w, double h,
                           CImmaginiPdf& immagini, const wxString& cartellaImmagini)
{
    _cairo_surface* picture =
        immagini.Get(cartellaImmagini + wxFILE_SEP_PATH + FiguraSerramento(serramento) + wxS(".png"));
    if (picture)
        DisegnaImmagineNelRiquadro(cr, picture, x, y, w, h);
}
