#pragma once

// The workshop report as a PDF: one A4 page per window entry with the job and window data,
// the window's picture and its parts list, as the printed workshop page shows them.

#include "reports/IntestazioneStampa.h"

#include <wx/string.h>

#include <string>
#include <vector>

class CCommessa;
class CPdfCells;

// Where the window's picture goes on its page (mm): right of the texts, below the logo.
constexpr double kFiguraOfficinaX = 105;
constexpr double kFiguraOfficinaY = 37;
constexpr double kFiguraOfficinaW = 90;
constexpr double kFiguraOfficinaH = 85;

void DisegnaPdfOfficina(CPdfCells& pdf, const IntestazioneStampa& intestazione, const CCommessa& commessa,
                        const wxString& cartellaImmagini);

// The report's bytes; false when the PDF could not be made. The pictures that could not be
// read (the report is made without them) are listed in immaginiIlleggibili when given.
bool PdfOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa, const wxString& cartellaImmagini,
                 std::string& bytes, std::vector<wxString>* immaginiIlleggibili = nullptr);
