#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "app/Language.h"
#include "app/Settings.h"
#include "base/AppInfo.h"
#include "catalogue/CatalogueChoice.h"
#include "job/Commessa.h"
#include "job/SameFile.h"
#include "reports/FileDestination.h"
#include "reports/ImagesFolder.h"
#include "reports/ReportBytes.h"

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <optional>
#include <string_view>
#include <utility>

namespace {

struct ExportOptions
{
    wxString jobPath;
    std::optional<TipoStampa> report;
    std::optional<FormatoReport> format;
    wxString outPath;
    std::optional<wxString> company;
    std::optional<wxString> cataloguePath; // when given; otherwise chosen only when needed
    int language = wxLANGUAGE_ITALIAN;
};

// The words of the command line for the reports and formats.
std::optional<TipoStampa> ReportNamed(const wxString& name)
{
    if (name == wxS("order"))
        return TipoOrdine;
    if (name == wxS("workshop"))
        return TipoOfficina;
    if (name == wxS("entries"))
        return TipoElencoSerramenti;
    return std::nullopt;
}

std::optional<FormatoReport> FormatNamed(const wxString& name)
{
    if (name == wxS("csv"))
        return FormatoReport::Csv;
    if (name == wxS("html"))
        return FormatoReport::Html;
    if (name == wxS("pdf"))
        return FormatoReport::Pdf;
    return std::nullopt;
}

bool ParseExportArgs(const std::vector<wxString>& args, ExportOptions& options)
{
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
                options.report = ReportNamed(value);
            else if (arg == wxS("--format"))
                options.format = FormatNamed(value);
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
    return options.report && options.format && FormatoOfferto(*options.report, *options.format);
}

// The catalogue the report must not be written over. Which of the two catalogues is in use
// takes reading both to know, so it is asked only when the report would replace one of them.
wxString CatalogoDaProteggere(const ExportOptions& options)
{
    if (options.cataloguePath)
        return *options.cataloguePath;
    const wxString copiaProgramma = ProgramCataloguePath(ProgramFolder());
    if (SameFileAs(options.outPath, {copiaProgramma, UserCataloguePath()}) < 0)
        return copiaProgramma;
    return DefaultCataloguePath();
}

wxString RagioneSocialeSalvata()
{
    wxFileConfig config(GetAppTitle(), GetVendorName());
    CSettings settings;
    settings.Load(config);
    return settings.RagioneSociale;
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
    if (!ControllaFileInUso(options.outPath, options.jobPath, CatalogoDaProteggere(options), reporter))
        return 2;
    CCommessa commessa;
    if (!commessa.Load(options.jobPath, reporter))
        return 1;

    // The extruder and profile as the main window's choices name them, only for a report
    // that prints them and an order that has them: the others need no catalogue.
    NomiProfilo nomi;
    if (RiportaProfilo(*options.report) && commessa.HasEstrusore() &&
        !NomiEstrusoreProfilo(options.cataloguePath ? *options.cataloguePath : DefaultCataloguePath(), commessa,
                              nomi.estrusore, nomi.profilo, reporter))
        return 1;
    // The reports take customer and description from the heading alone.
    const IntestazioneStampa intestazione = IntestazioneReport(
        std::move(commessa.Cliente), std::move(commessa.Descrizione), nomi,
        options.company ? *options.company : RagioneSocialeSalvata(), options.jobPath, MomentoStampa());

    // Written as it is made: a report larger than the order is never held whole. A failed
    // write has been reported already; a report that could not be made is told here.
    bool reportFallito = false;
    const bool written = ScriviFileEsportazione(
        options.outPath,
        [&](const AggiungiBytes& aggiungi)
        {
            bool scrittura = true;
            const bool made = ScriviReport(
                *options.report, *options.format, commessa, intestazione, CartellaImmagini(),
                [&](std::string_view bytes) { return scrittura = aggiungi(bytes); }, reporter);
            reportFallito = !made && scrittura;
            return made;
        },
        reporter);
    if (reportFallito)
    {
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + options.outPath);
        return 1;
    }
    return written ? 0 : 1;
}
