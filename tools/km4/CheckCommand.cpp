#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"

#include <wx/wxsqlite3.h>

int RunCheck(const std::vector<wxString>& args)
{
    CStderrReporter stderrReporter;
    EntryCommandJob job;
    if (const int status = job.Open(args, false, "check", stderrReporter))
        return status;
    const CCommessa& commessa = job.commessa;

    CCapturingReporter reporter(stderrReporter);
    const EntryContext context = job.Context(reporter);
    bool anyFailed = false;
    for (size_t i = 0; i < commessa.GetCount(); ++i)
    {
        CDatiSerramentoModel model(context);
        model.Apri(commessa.GetSerramento(i));
        // Only the confirmation's own refusal is the entry's verdict; database errors met
        // while opening it went to stderr.
        reporter.StartCapture();
        const bool ok = model.Validate();
        const std::vector<wxString> refusals = reporter.StopCapture();
        anyFailed |= !ok;
        const wxString verdict = ok ? wxString(wxS("OK")) : refusals.empty() ? wxString(wxS("refused")) : refusals.front();
        PrintLine(IntToString(static_cast<int>(i + 1)) + wxS("\t") + commessa.GetSerramento(i).Nome + wxS("\t") +
                  verdict);
    }
    CloseCatalogue(job.db);
    return anyFailed || stderrReporter.ErrorCount() > 0 ? 1 : 0;
}
