/*
 * Carries an entry command from its arguments to its exit status. Open parses the options, starts
 * the language, loads the job and then opens the catalogue; Context draws on all of these, so it
 * is of use only after Open has returned 0. SaveChangedJob comes last and refuses to write if the
 * reporter has counted an error.
 */
#include "tools/km4/EntryCommandSupport.h"

#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "app/Language.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <cstdio>

bool ParseEntryCommandArgs(const std::vector<wxString>& args, bool allowOutput, EntryCommandOptions& options,
                           const ExtraOptions& extra)
{
    int language = wxLANGUAGE_ITALIAN;
    options.cataloguePath = DefaultCataloguePath();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        // An empty value is a slip (an unset shell variable), never a choice: taken as no
        // option, it would send the output back into the job itself.
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty();
        if (arg.empty())
            return false;
        // For "a.job -o b.job" the first argument becomes jobPath, then -o takes b.job and moves i
        // past it. An option that is not allowed, or lacks its value, falls through to extra and,
        // if not taken there, is refused for its leading dash. A second plain argument is refused
        // because jobPath is already filled.
        if (arg == wxS("--allow-empty") && allowOutput)
            options.allowEmpty = true;
        else if (arg == wxS("--force") && allowOutput)
            options.force = true;
        else if (arg == wxS("-o") && allowOutput && hasValue)
            options.outPath = args[++i];
        else if (arg == wxS("--catalogue") && hasValue)
            options.cataloguePath = args[++i];
        else if (arg == wxS("--language") && hasValue)
        {
            language = LanguageFromCode(args[++i]);
            if (language < 0)
                return false;
        }
        else if (extra && extra(args, i))
            continue;
        else if (!arg.StartsWith(wxS("-")) && options.jobPath.empty())
            options.jobPath = arg;
        else
            return false;
    }
    if (options.jobPath.empty())
        return false;
    // The same derivation as at start-up, with this language chosen in the settings.
    const LanguageChoice choice = DeriveLanguage(language, language);
    options.language = language;
    options.languageId = choice.languageId;
    options.isFrench = choice.isFrench;
    return true;
}

int EntryCommandJob::Open(const std::vector<wxString>& args, bool allowOutput, const char* command, IReporter& reporter,
                          const ExtraOptions& extra)
{
    if (!ParseEntryCommandArgs(args, allowOutput, options, extra))
        return UsageError(command);
    UseLanguage(locale, options.language);
    wxString serviceText;
    // The job comes first: if it fails to load, the catalogue is not opened at all.
    if (!commessa.Load(options.jobPath, reporter) ||
        !OpenExistingCatalogue(db, options.cataloguePath, serviceText, reporter))
        return 1;
    return 0;
}

EntryContext EntryCommandJob::Context(IReporter& reporter)
{
    return EntryContext{db, reporter, options.languageId, options.isFrench, commessa.Estrusore, commessa.Profilo};
}

void PrintRifiutati(const char* what, const std::vector<SerramentoRifiutato>& rifiutati)
{
    for (const SerramentoRifiutato& r : rifiutati)
    {
        // A name of a whole page would hide the message behind it.
        const wxString nome = r.nome.length() > 60 ? r.nome.Left(60) + wxS("...") : r.nome;
        // %d needs an int, hence the cast. The utf8_str() buffers are temporaries that last until
        // the call ends, so their data() may be used only inside it.
        std::fprintf(stderr, "%s %d (%s): %s\n", what, static_cast<int>(r.numero), nome.utf8_str().data(),
                     r.motivo.utf8_str().data());
    }
}

int SaveChangedJob(CCommessa& commessa, const wxString& out, bool force, CStderrReporter& reporter)
{
    // The count covers everything reported through this reporter, so an error from an earlier step
    // blocks the write too.
    if (reporter.ErrorCount() > 0)
    {
        std::fputs("km4: the catalogue could not be read completely; nothing was written\n", stderr);
        return 1;
    }
    // out must already be the final path: an empty one is not replaced by the job's path here.
    if (!MayWriteJobFile(out, force))
        return 1;
    return commessa.Save(out, reporter) ? 0 : 1;
}
