#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "app/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <cstdio>

namespace {

const char kUsage[] = "usage: km4 check JOB.km4 [--catalogue FILE] [--language it|fr|de|en|es|ru]\n";

} // namespace

int RunCheck(const std::vector<wxString>& args)
{
    EntryCommandOptions options;
    if (!ParseEntryCommandArgs(args, false, options))
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    wxLocale locale;
    UseLanguage(locale, options.language);

    CStderrReporter stderrReporter;
    CCommessa commessa;
    wxSQLite3Database db;
    wxString version;
    if (!commessa.Load(options.jobPath, stderrReporter) ||
        !OpenExistingCatalogue(db, options.cataloguePath, version, stderrReporter))
        return 1;

    CCapturingReporter reporter(stderrReporter);
    const EntryContext context{db, reporter, options.languageId, options.isFrench, commessa.Estrusore,
                               commessa.Profilo};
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
    CloseCatalogue(db);
    return anyFailed || stderrReporter.ErrorCount() > 0 ? 1 : 0;
}
