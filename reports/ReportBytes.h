#pragma once

// Every report in every format the program makes, from one place: the print dialog previews,
// prints and exports through here, and so does `km4 export`.

#include "job/SafeFile.h"
#include "reports/IntestazioneStampa.h"

#include <wx/string.h>

#include <string>
#include <vector>

class CCommessa;
class IReporter;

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

// The order report comes as CSV, HTML or PDF, the workshop report as HTML or PDF, the window
// list as CSV only.
bool FormatoOfferto(TipoStampa tipo, FormatoReport formato);

// Whether the report names the order's extruder and profile; only then are the names worth
// a trip to the catalogue.
bool RiportaProfilo(TipoStampa tipo);

// The report as one HTML document, for preview and printing. Its pictures are named relative
// to the images folder, which the printing engine gets as the base path.
wxString DocumentoHtml(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione);

// A report as it is printed: the HTML document, what opens every page after the first (the
// order report's column heading; empty: nothing), and the heading whose customer, job file
// and date end every page.
struct StampaHtml
{
    wxString documento;
    wxString ripetiInCima;
    IntestazioneStampa intestazione;
};
StampaHtml DocumentoStampa(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione);

// The pictures the HTML document shows, as paths in the images folder, each once.
std::vector<wxString> FigureHtml(TipoStampa tipo, const CCommessa& commessa, const wxString& cartellaImmagini);

// Tells the user, in one message, which pictures could not be read; the report is made
// without them. Nothing when the list is empty.
void SegnalaImmaginiIlleggibili(const std::vector<wxString>& immagini, IReporter& reporter);

// The report's file contents. The texts come in the language of the active translations (the
// program's, or the one km4 started for --language); the PDF takes its pictures from the
// images folder and is drawn without the ones that cannot be read, which the reporter names.
// False, with nothing in bytes, when the format is not offered for the report or the PDF
// could not be made.
bool ReportBytes(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                 const IntestazioneStampa& intestazione, const wxString& cartellaImmagini, std::string& bytes,
                 IReporter& reporter);

// The same bytes handed to `aggiungi` as they are made (the HTML and CSV a piece at a time,
// the PDF whole): an export larger than its order is never held whole. False as above, or
// once `aggiungi` has failed.
bool ScriviReport(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                  const IntestazioneStampa& intestazione, const wxString& cartellaImmagini,
                  const AggiungiBytes& aggiungi, IReporter& reporter);
