#pragma once

#include <wx/string.h>

// The program's own message texts that several tests expect, written out once here as the
// user reads them, not taken from the product: a changed text must fail a test.
inline const wxString kDataAccessPrefix = wxS("Si e' verificato un errore di accesso ai dati: ");
inline const wxString kSostituire = wxS("Il file da creare esiste gia': sei sicuro di volerlo sostituire?");
inline const wxString kImpossibile = wxS("Impossibile creare il file");
