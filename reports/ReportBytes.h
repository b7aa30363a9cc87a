#pragma once

// Every report in every format the program makes, from one place: the print dialog previews,
// prints and exports through here, and so does `km4 export`.

#include "reports/IntestazioneStampa.h"

#include <wx/string.h>

#include <string>

class CCommessa;

enum TipoStampa
{
    TipoOfficina = 0,
    TipoOrdine = 1,
    // The window list, for a spreadsheet; made by km4 and the main window, not the print dialog.
    TipoElencoSerramenti = 2,
};

enum class FormatoReport
{
    Csv,
    Html,
    Pdf,
};

// The order report comes as CSV, HTML or PDF, the workshop report as HTML only, the window
// list as CSV only.
bool FormatoOfferto(TipoStampa tipo, FormatoReport formato);

// Whether the report names the order's extruder and profile; only then are the names worth
// a trip to the catalogue.
bool RiportaProfilo(TipoStampa tipo);

// The report as one HTML document, for preview and printing. Its pictures are named relative
// to the images folder, which the printing engine gets as the base path.
wxString DocumentoHtml(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione);

// The report's file contents. The texts come in the language of the active translations (the
// program's, or the one km4 started for --language); the PDF takes its logo from the images
// folder and is drawn without it when it is missing. False, with nothing in bytes, when the
// format is not offered for the report or the PDF could not be made.
bool ReportBytes(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                 const IntestazioneStampa& intestazione, const wxString& cartellaImmagini, std::string& bytes);
