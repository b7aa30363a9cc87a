#pragma once

#include <wx/string.h>

class IReporter;

// What a maker puts on the update server for a catalogue: the zip archive whose member
// "Kolmexa4.km4data" is the catalogue, and the version file that names it.
struct CatalogoPubblicato
{
    wxString versione; // the catalogue's structure version, the first word of the version file
    wxString zip;      // the archive's file name in the folder
};

// The archive's name for a catalogue of that version: a plain name the update accepts.
wxString NomeZipCatalogo(const wxString& versione);

// Checks the catalogue at `catalogue` as an update checks a downloaded one, and writes into
// `folder` the archive and "km4_versione_archivi.txt" ("VERSION NAME"), each replaced safely.
// A catalogue an update would refuse is refused here with the same reason, in one error box,
// and nothing is written.
bool PubblicaCatalogo(const wxString& catalogue, const wxString& folder, CatalogoPubblicato& pubblicato,
                      IReporter& reporter);
