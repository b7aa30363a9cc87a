/*
 * Recomputes the parts list of every entry in a job order and saves the order, by default over the
 * file it came from. EntryCommandJob opens the job and the catalogue, RicalcolaCommessa collects
 * the results apart from the order, and ApplicaRicalcolo puts them in only after the check for
 * emptied lists. The reporter's error count decides whether that check is made.
 */
#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

#include <cstdio>
#include <vector>

namespace {

// How the recompute ended for the entry.
wxString Esito(const SerramentoRicalcolato& entry)
{
    // A computed entry may still have 0 lines; SenzaDistinta, not this text, is what the caller
    // asks about lost lists.
    switch (entry.esito)
    {
    case RecomputeResult::Computed:
        return IntToString(static_cast<int>(entry.serramento.Articoli.size())) + wxS(" lines");
    case RecomputeResult::Refused:
        return entry.motivo;
    case RecomputeResult::Incomplete:
        break;
    }
    return wxS("incomplete");
}

} // namespace

int RunRecompute(const std::vector<wxString>& args)
{
    CStderrReporter reporter;
    EntryCommandJob job;
    if (const int status = job.Open(args, true, "recompute", reporter))
        return status;
    CCommessa& commessa = job.commessa;

    const RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, job.Context(reporter));
    for (size_t i = 0; i < ricalcolo.serramenti.size(); ++i)
    {
        const SerramentoRicalcolato& entry = ricalcolo.serramenti[i];
        PrintLine(IntToString(static_cast<int>(i + 1)) + wxS("\t") + entry.serramento.Nome + wxS("\t") + Esito(entry));
    }
    // Passing the errors through the reporter raises its ErrorCount, which the check below reads.
    for (const wxString& error : ricalcolo.errori)
        reporter.ShowError(error);
    CloseCatalogue(job.db);

    // A catalogue that yields nothing would empty every list in silence.
    const std::vector<wxString> emptied = ricalcolo.SenzaDistinta();
    // After an error this refusal is skipped, and SaveChangedJob gets the same reporter instead.
    if (reporter.ErrorCount() == 0 && !emptied.empty() && !job.options.allowEmpty)
    {
        for (const wxString& entry : emptied)
            std::fprintf(stderr, "km4: entry %s would lose its parts list\n", entry.utf8_str().data());
        std::fputs("km4: nothing was written (--allow-empty writes the entries without their lists)\n", stderr);
        return 1;
    }
    ApplicaRicalcolo(commessa, ricalcolo, true);
    // A list cut short by a database error would replace a good one: the file stays as it was.
    const wxString target = job.options.outPath.empty() ? job.options.jobPath : job.options.outPath;
    return SaveChangedJob(commessa, target, job.options.force, reporter);
}
