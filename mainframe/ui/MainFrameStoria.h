#pragma once

#include <wx/string.h>

// The Edit menu's labels with their shortcuts: "Annulla Elimina serramento\tCtrl-Z", or plain
// "Annulla" when there is no action to name.
wxString EtichettaAnnulla(const wxString& azione);
wxString EtichettaRipeti(const wxString& azione);
