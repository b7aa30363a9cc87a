/*
 * Adds the windows of a list file to an order, either loaded with --into or built from the
 * options, and writes the result to the -o path. RunImport checks the arguments and the output
 * path, prepares the order, reads the whole list, and then works its rows against the catalogue.
 * The save is the last step, so a failure before it leaves the output file unwritten.
 */
#include "tools/km4/Command.h"
#include "tools/km4/EntryCommandSupport.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "entry/SerramentiInBlocco.h"
#include "job/Commessa.h"
#include "job/ElencoSerramenti.h"
#include "reports/FileDestination.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <optional>

namespace
{

// The optionals keep an option that was not given apart from one that was, which the check against
// --into relies on.
struct ImportOptions
{
    wxString into;
    std::optional<wxString> cliente;
    std::optional<wxString> descrizione;
    std::optional<int> estrusore;
    std::optional<int> profilo;
    bool skipRefused = false;
};

} // namespace

int RunImport(const std::vector<wxString>& args)
{
    ImportOptions import;
    bool badValue = false;
    // ParseEntryCommandArgs calls this only for arguments that its shared options did not take. It
    // fills import and badValue by reference.
    const ExtraOptions extra = [&](const std::vector<wxString>& a, size_t& i)
    {
        if (a[i] == wxS("--skip-refused"))
            return import.skipRefused = true;
        const bool takesValue = a[i] == wxS("--into") || a[i] == wxS("--customer") || a[i] == wxS("--description") ||
                                a[i] == wxS("--extruder") || a[i] == wxS("--profile");
        // An empty value is a slip (an unset shell variable), never a choice.
        if (!takesValue || i + 1 >= a.size() || a[i + 1].empty())
            return false;
        // option is bound before i moves, so it still names the option afterwards. For "--extruder
        // 12" at i = 0, value is a[1] and i is left at 1; the parser's own ++i then goes on to 2.
        const wxString& option = a[i];
        const wxString& value = a[++i];
        int id = 0;
        // A number that does not parse is still consumed as a value; badValue turns it into a
        // usage error once parsing is over.
        if (option == wxS("--into"))
            import.into = value;
        else if (option == wxS("--customer"))
            import.cliente = value;
        else if (option == wxS("--description"))
            import.descrizione = value;
        else if (!ParseInt(value, id))
            badValue = true;
        else if (option == wxS("--extruder"))
            import.estrusore = id;
        else
            import.profilo = id;
        return true;
    };
    // Passing true lets the shared parser take -o, which is required here, but also --allow-empty
    // and --force, which import then refuses itself. In these options jobPath holds the list of
    // rows, not an order.
    EntryCommandOptions options;
    // The order's header comes from the order the rows join, or from the options: not both.
    if (!ParseEntryCommandArgs(args, true, options, extra) || badValue || options.outPath.empty() ||
        options.allowEmpty || options.force ||
        (!import.into.empty() && (import.cliente || import.descrizione || import.estrusore || import.profilo)))
        return UsageError("import");
    wxLocale locale;
    UseLanguage(locale, options.language);
    CStderrReporter reporter;
    // The list is options.jobPath: the output must take the place of neither it nor the catalogue.
    if (!ControllaFileInUso(options.outPath, options.jobPath, options.cataloguePath, reporter))
        return 2;

    CCommessa commessa;
    if (!import.into.empty())
    {
        if (!commessa.Load(import.into, reporter))
            return 1;
    }
    else
    {
        commessa.Cliente = import.cliente.value_or(wxString());
        commessa.Descrizione = import.descrizione.value_or(wxString());
        commessa.Estrusore = import.estrusore.value_or(NessunaScelta);
        commessa.Profilo = import.profilo.value_or(NessunaScelta);
    }
    // The main window asks for the same before a window is added.
    if (!commessa.HasEstrusore() || (commessa.NeedsProfilo() && !commessa.HasProfilo()))
    {
        std::fputs(import.into.empty()
                       ? "km4: the order needs an extruder and a profile: --extruder ID --profile ID (--extruder -1000 "
                         "for none in particular)\n"
                       : "km4: the order has no extruder and profile to add windows under\n",
                   stderr);
        // Without --into the options were incomplete, a usage error (2); with it the loaded order
        // is what falls short (1).
        return import.into.empty() ? 2 : 1;
    }

    ElencoSerramenti elenco;
    wxString errore;
    // The last argument is the room left in the order: an order that already holds 30 entries
    // passes kMaxSerramenti - 30.
    const LetturaElenco lettura = LeggiFileElenco(options.jobPath, CSerramento(), options.language, elenco, errore,
                                                  kMaxSerramenti - commessa.GetCount());
    if (lettura != LetturaElenco::Letto)
    {
        std::fprintf(stderr, "km4: %s: %s; nothing was written\n", options.jobPath.utf8_str().data(),
                     errore.utf8_str().data());
        return lettura == LetturaElenco::Malformato ? 2 : 1;
    }
    if (!elenco.codifica.empty())
        reporter.ShowInfo(
            wxString::Format(_("Il file non e' in UTF-8: e' stato letto nella codifica %s"), elenco.codifica));

    wxString serviceText;
    wxSQLite3Database db;
    if (!OpenExistingCatalogue(db, options.cataloguePath, serviceText, reporter))
        return 1;
    const EntryContext context{
        db, reporter, options.languageId, options.isFrench, commessa.Estrusore, commessa.Profilo};
    // The callback gives the same answer whatever row it is asked about: the --skip-refused
    // choice.
    const EsitoImportazione esito =
        ImportaSerramenti(commessa, elenco.righe, context, [&](size_t, const auto&) { return import.skipRefused; });
    CloseCatalogue(db);

    PrintRifiutati("row", esito.rifiutati);
    // Without --skip-refused a single refused row stops the whole import, even if the others were
    // accepted. The refused rows have been listed by then either way.
    if (!esito.rifiutati.empty() && !import.skipRefused)
    {
        std::fputs("km4: nothing was written (--skip-refused writes the other rows)\n", stderr);
        return 1;
    }
    // force is fixed to false, so an output file that another program has open is refused.
    const int status = SaveChangedJob(commessa, options.outPath, false, reporter);
    if (status == 0)
        PrintLine(IntToString(static_cast<int>(esito.aggiunti)) + wxS(" entries imported, ") +
                  IntToString(static_cast<int>(esito.rifiutati.size())) + wxS(" refused"));
    return status;
}
