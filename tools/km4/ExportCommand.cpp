#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "app/Language.h"
#include "app/Settings.h"
#include "base/AppInfo.h"
#include "job/Commessa.h"
#include "reports/CsvExport.h"
#include "reports/FileDestination.h"
#include "reports/ImagesFolder.h"
#include "reports/PdfOrdine.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/wxsqlite3.h>

#include <optional>

namespace {

struct ExportOptions
{
    wxString jobPath;
    wxString report;
    wxString format;
    wxString outPath;
    std::optional<wxString> company;
    wxString cataloguePath;
    int language = wxLANGUAGE_ITALIAN;
};

bool ParseExportArgs(const std::vector<wxString>& args, ExportOptions& options)
{
    options.cataloguePath = DefaultCataloguePath();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        const bool isOption = arg == wxS("--report") || arg == wxS("--format") || arg == wxS("-o") ||
                              arg == wxS("--company") || arg == wxS("--catalogue") || arg == wxS("--language");
        if (isOption)
        {
            // An empty value is a slip (an unset shell variable), never a choice.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return false;
            const wxString& value = args[++i];
            if (arg == wxS("--report"))
                options.report = value;
            else if (arg == wxS("--format"))
                options.format = value;
            else if (arg == wxS("-o"))
                options.outPath = value;
            else if (arg == wxS("--company"))
                options.company = value;
            else if (arg == wxS("--catalogue"))
                options.cataloguePath = value;
            else if ((options.language = LanguageFromCode(value)) < 0)
                return false;
        }
        else if (!arg.empty() && !arg.StartsWith(wxS("-")) && options.jobPath.empty())
            options.jobPath = arg;
        else
            return false;
    }
    if (options.jobPath.empty() || options.outPath.empty())
        return false;
    if (options.report == wxS("order"))
        return options.format == wxS("csv") || options.format == wxS("html") || options.format == wxS("pdf");
    return options.report == wxS("workshop") && options.format == wxS("html");
}

wxString RagioneSocialeSalvata()
{
    wxFileConfig config(GetAppTitle(), GetVendorName());
    CSettings settings;
    settings.Load(config);
    return settings.RagioneSociale;
}

// The extruder and profile as the main window's choices name them.
bool NomiProfilo(const ExportOptions& options, const CCommessa& commessa, IntestazioneStampa& intestazione,
                 CStderrReporter& reporter)
{
    return NomiEstrusoreProfilo(options.cataloguePath, commessa, intestazione.estrusore, intestazione.profilo,
                                reporter);
}

} // namespace

int RunExport(const std::vector<wxString>& args)
{
    ExportOptions options;
    if (!ParseExportArgs(args, options))
        return UsageError("export");
    wxLocale locale;
    UseLanguage(locale, options.language);

    CStderrReporter reporter;
    CCommessa commessa;
    if (!commessa.Load(options.jobPath, reporter))
        return 1;

    IntestazioneStampa intestazione;
    intestazione.cliente = commessa.Cliente;
    intestazione.descrizione = commessa.Descrizione;
    intestazione.ragioneSociale = options.company ? *options.company : RagioneSocialeSalvata();

    std::string bytes;
    if (options.report == wxS("workshop"))
    {
        if (!NomiProfilo(options, commessa, intestazione, reporter))
            return 1;
        bytes = Utf8Text(HtmlOfficina(intestazione, commessa));
    }
    else
    {
        TotaliArticoli totali;
        RaggruppaArticoli(commessa, totali);
        if (options.format == wxS("csv"))
            bytes = CsvOrdine(totali);
        else if (options.format == wxS("html"))
            bytes = Utf8Text(HtmlOrdine(intestazione, totali));
        else if (!PdfOrdine(intestazione, totali, CartellaImmagini(), bytes))
        {
            reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + options.outPath);
            return 1;
        }
    }
    return ScriviFileEsportazione(options.outPath, bytes, reporter) ? 0 : 1;
}
