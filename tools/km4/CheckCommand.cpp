/*
 * Recalculates an order against the catalogue and prints one tab-separated line per entry: number,
 * name, verdict. EntryCommandJob opens the order and the database, RicalcolaCommessa does the
 * comparison, and nothing here writes the result back to the order.
 */
#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

int RunCheck(const std::vector<wxString>& args)
{
    CStderrReporter reporter;
    EntryCommandJob job;
    if (const int status = job.Open(args, false, "check", reporter))
        return status;
    const CCommessa& commessa = job.commessa;

    // The same work as the order's check in the program: the confirmation's verdict, and the
    // stored parts list beside the one the catalogue gives today.
    const RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, job.Context(reporter));
    for (const wxString& errore : ricalcolo.errori)
        reporter.ShowError(errore);
    bool anyFailed = false;
    for (const SerramentoRicalcolato& entry : ricalcolo.serramenti)
    {
        // A refusal hides any count of differing lines: with rifiuto set and righeDiverse at 3,
        // only the refusal is printed.
        wxString verdict = wxS("OK");
        if (!entry.rifiuto.empty())
            verdict = entry.rifiuto;
        else if (entry.righeDiverse > 0)
            verdict = wxS("stored list differs: ") + IntToString(static_cast<int>(entry.righeDiverse)) + wxS(" lines");
        anyFailed |= verdict != wxS("OK");
        // indice counts from 0, so entry 0 prints as 1.
        PrintLine(IntToString(static_cast<int>(entry.indice + 1)) + wxS("\t") +
                  commessa.GetSerramento(entry.indice).Nome + wxS("\t") + verdict);
    }
    CloseCatalogue(job.db);
    // Errors counted by the reporter give status 1 even when every entry printed OK.
    return anyFailed || reporter.ErrorCount() > 0 ? 1 : 0;
}
