#pragma once

// What the reports print besides the order's entries, and where it comes from.

#include <wx/string.h>

// The header texts as the user last saw them, and the company name of the settings.
struct IntestazioneStampa
{
    wxString cliente;
    wxString descrizione;
    wxString estrusore; // the extruder choice's text, empty without a selection
    wxString profilo;   // the profile choice's text, empty without a selection
    wxString ragioneSociale;
};

// The names the job header's choices give the order's extruder and profile: the main window
// reads them off its choices, km4 looks them up in the catalogue the same way.
struct NomiProfilo
{
    wxString estrusore;
    wxString profilo;
};

// The heading of every report. Customer and description are the header's texts as they stand
// (on screen in the program, saved or not; from the job file in km4).
IntestazioneStampa IntestazioneReport(const wxString& cliente, const wxString& descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale);
