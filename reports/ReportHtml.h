#pragma once

// The HTML documents of the workshop and order reports, for preview and printing.

#include "reports/IntestazioneStampa.h"
#include "reports/TotaliArticoli.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>

class CCommessa;
class CSerramento;

// The text with & < > and both quotes written as entities, so that it prints as typed.
wxString EscapeHtml(const wxString& text);
// Every line feed of the text as "<br>".
wxString AcapoHtml(const wxString& text);

// The name, without extension, of the report's large copy of the picture the entry dialog
// shows: "SingolaRGrande" and so on, a GIF for the HTML, a PNG for the PDF.
wxString FiguraSerramento(const CSerramento& serramento);

// The drawings' print resolution, in dots per inch.
constexpr double kDisegnoDpiStampa = 300;
// The resolution of the drawings of a document that holds this many: print resolution unless
// their pictures together would overload the printing engine's memory.
double RisoluzioneDisegni(size_t disegni);

// The page section of one window entry: logo, job and window data, the entry's drawing (the
// fixed picture of its type when it cannot be drawn), parts list.
wxString HtmlSerramento(const IntestazioneStampa& intestazione, const CSerramento& serramento,
                        double dpiDisegno = kDisegnoDpiStampa);
// The workshop report: one section per entry, each on a new page.
wxString HtmlOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa);
// The same handed over a piece at a time, so that the document of a large order, which
// repeats its drawings' data page after page, need not be held whole.
void HtmlOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa,
                  const std::function<void(const wxString& parte)>& parte);
// The order report: company, title, customer and the article totals.
wxString HtmlOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali);
// The order report's column heading alone, laid out as in the report, to open a printed page.
wxString HtmlColonneOrdine();
// The line at the foot of a printed page.
wxString HtmlPiedePagina(const IntestazioneStampa& intestazione, int pagina, int pagine);
