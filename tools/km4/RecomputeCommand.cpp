#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

#include <cstdio>
#include <vector>

namespace {

// How the recompute ended for the entry.
wxString Esito(const CDatiSerramentoModel& model, RecomputeResult result)
{
    switch (result)
    {
    case RecomputeResult::Computed:
        return IntToString(static_cast<int>(model.m_serramento.Articoli.size())) + wxS(" lines");
    case RecomputeResult::Refused:
        return model.Motivo();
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

    const EntryContext context = job.Context(reporter);
    // Entries that had a parts list and would be written without one.
    std::vector<wxString> emptied;
    for (size_t i = 0; i < commessa.GetCount(); ++i)
    {
        CSerramento& entry = commessa.GetSerramento(i);
        const bool hadList = !entry.Articoli.empty();
        CDatiSerramentoModel model(context);
        model.Apri(entry);
        const RecomputeResult result = model.Ricalcola();
        entry = model.m_serramento;
        const wxString number = IntToString(static_cast<int>(i + 1));
        PrintLine(number + wxS("\t") + entry.Nome + wxS("\t") + Esito(model, result));
        if (hadList && entry.Articoli.empty())
            emptied.push_back(number + wxS(" ") + entry.Nome);
    }
    CloseCatalogue(job.db);

    // A catalogue that yields nothing would empty every list in silence.
    if (reporter.ErrorCount() == 0 && !emptied.empty() && !job.options.allowEmpty)
    {
        for (const wxString& entry : emptied)
            std::fprintf(stderr, "km4: entry %s would lose its parts list\n", entry.utf8_str().data());
        std::fputs("km4: nothing was written (--allow-empty writes the entries without their lists)\n", stderr);
        return 1;
    }
    // A list cut short by a database error would replace a good one: the file stays as it was.
    const wxString target = job.options.outPath.empty() ? job.options.jobPath : job.options.outPath;
    return SaveChangedJob(commessa, target, job.options.force, reporter);
}
