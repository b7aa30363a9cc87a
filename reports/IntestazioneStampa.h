#pragma once

// What the reports print besides the order's entries, and where it comes from.

#include "job/Testo.h"

#include <wx/datetime.h>
#include <wx/string.h>

// The header texts as the user last saw them, and the company name of the settings.
struct IntestazioneStampa
{
    // As the order keeps them: a long text costs no more here than in the order.
    CTesto cliente;
    CTesto descrizione;
    wxString estrusore; // the extruder choice's text, empty without a selection
    wxString profilo;   // the profile choice's text, empty without a selection
    wxString ragioneSociale;
    // For the line at the foot of every printed page: the job file's name without its folder
    // (empty for an order never saved) and the date of printing as the reports write it.
    wxString nomeFile;
    wxString dataStampa;
};

// The names the job header's choices give the order's extruder and profile: the main window
// reads them off its choices, km4 looks them up in the catalogue the same way.
struct NomiProfilo
{
    wxString estrusore;
    wxString profilo;
};

// The heading of every report. Customer and description are the header's texts as they stand
// (on screen in the program, saved or not; from the job file in km4); a caller done with its
// own moves them in, so that a long one is held once.
IntestazioneStampa IntestazioneReport(CTesto cliente, CTesto descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale);

// The same for the order saved at `nomeFile` (empty: never saved), printed on `data`.
IntestazioneStampa IntestazioneReport(CTesto cliente, CTesto descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale, const wxString& nomeFile, const wxDateTime& data);

// Now, or the moment SOURCE_DATE_EPOCH names when it is set, so that a report made twice
// from the same order can be the same file.
wxDateTime MomentoStampa();

// A date as the reports print it, in the order of the interface language ("16/12/2026").
wxString DataStampa(const wxDateTime& data);

// The line that ends every printed page, so that a sheet dropped from the pile finds its
// place again: customer and job file on the left, date of printing and "Pagina N di M" on the
// right.
struct PiedePagina
{
    wxString sinistra;
    wxString destra;
};
PiedePagina TestiPiedePagina(const IntestazioneStampa& intestazione, int pagina, int pagine);
