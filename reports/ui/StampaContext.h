#pragma once

#include "reports/IntestazioneStampa.h"

#include <wx/string.h>

class CCommessa;
class CKVHtmlEasyPrinting;
class IReporter;

// What the print dialog works with, handed in by whoever opens it rather than read from the
// application: the order and the heading its reports print, the program's printing helper
// (which keeps the printer and paper chosen for the rest of the run), the folder of the
// report pictures, the catalogue in use (an export must not take its place, nor the order's
// file), the folder where the job file dialogs start (the export dialogs start there for an
// order never saved), and who shows the messages.
struct StampaContext
{
    const CCommessa& commessa;
    IntestazioneStampa intestazione;
    CKVHtmlEasyPrinting& printing;
    wxString cartellaImmagini;
    wxString catalogo;
    IReporter& reporter;
    wxString cartellaCommesse;
};
