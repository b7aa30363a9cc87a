#pragma once

// The order report as a PDF page layout of its own (it does not go through the HTML).

#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"

#include <wx/string.h>

#include <string>
#include <vector>

class CPdfCells;

// Draws the whole report into a fresh document. The logo is "LogoTarvoStampe.png" in the
// images folder; without it the report is drawn all the same.
void DisegnaPdfOrdine(CPdfCells& pdf, const IntestazioneStampa& intestazione, const TotaliArticoli& totali,
                      const wxString& cartellaImmagini);

// The report's bytes; false when the PDF could not be made. The pictures that could not be
// read (the report is made without them) are listed in immaginiIlleggibili when given.
bool PdfOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali, const wxString& cartellaImmagini,
               std::string& bytes, std::vector<wxString>* immaginiIlleggibili = nullptr);
