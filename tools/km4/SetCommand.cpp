/*
 * Gives the same field values to many entries of an order and writes the result to a separate
 * output file. Arguments are read first, with each value tried on a spare CSerramento, then the
 * entry numbers are turned into positions, and ModificaSerramenti changes the order in memory. The
 * file is written only when no entry was refused or --skip-refused was given. Usage errors, bad
 * entry numbers and an unusable output path return 2.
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

#include <wx/tokenzr.h>
#include <wx/wxsqlite3.h>

#include <cstdio>

namespace
{

// "1,3,5-9": entry numbers from 1, as the list shows them, into positions from 0. False on
// anything else, a number past the order's end included.
bool ParseEntries(const wxString& text, size_t count, std::vector<size_t>& positions)
{
    // Empty pieces are kept as tokens so that "1,,3" fails the test below instead of passing as
    // "1,3".
    wxStringTokenizer parts(text, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        // A single number is a range of one: "3" has no dash, so first and last are both 3 and
        // position 2 is added.
        const wxString firstText = part.BeforeFirst('-');
        const wxString lastText = part.Find('-') == wxNOT_FOUND ? firstText : part.AfterFirst('-');
        unsigned long first = 0, last = 0;
        if (firstText.empty() || lastText.empty() || !firstText.IsNumber() || !lastText.IsNumber() ||
            !firstText.ToULong(&first) || !lastText.ToULong(&last) || first < 1 || last < first || last > count)
            return false;
        // For "5-9" this adds positions 4 to 8. The loop ends because last is at most count, and
        // positions keep the order in which they were typed.
        for (unsigned long n = first; n <= last; ++n)
            positions.push_back(n - 1);
    }
    return true;
}

} // namespace

int RunSet(const std::vector<wxString>& args)
{
    std::vector<CampoImpostato> campi;
    wxString entries;
    bool skipRefused = false;
    bool badField = false;
    // Called for arguments that Open leaves to this command: true means the argument was taken,
    // false that it is unknown. Whoever takes a value as well must move i onto it.
    const ExtraOptions extra = [&](const std::vector<wxString>& a, size_t& i)
    {
        // The assignment is also the return value, so the flag is set and the argument reported as
        // taken.
        if (a[i] == wxS("--skip-refused"))
            return skipRefused = true;
        if (a[i] == wxS("--entries"))
        {
            if (i + 1 >= a.size() || a[i + 1].empty())
                return false;
            entries = a[++i];
            return true;
        }
        if (a[i].StartsWith(wxS("-")) || a[i].Find('=') == wxNOT_FOUND)
            return false;
        // FIELD=VALUE, the field named as the window list's column, the value read as its cell.
        const SerramentoField* campo = CampoElenco(a[i].BeforeFirst('='));
        // The value is read into a throwaway entry, so a bad one is found before any entry of the
        // order is changed.
        CSerramento prova;
        wxString errore;
        if (!campo || !LeggiCampo(*campo, a[i].AfterFirst('='), prova, errore))
        {
            std::fprintf(stderr, "km4: %s: %s\n", a[i].utf8_str().data(),
                         campo ? errore.utf8_str().data() : "no such field");
            // The failure is only noted and the argument still counts as taken, so later bad
            // fields can be reported too. The null campo this may add to campi is never used,
            // because badField stops the command after Open.
            badField = true;
        }
        campi.push_back({campo, a[i].AfterFirst('=')});
        return true;
    };
    CStderrReporter reporter;
    EntryCommandJob job;
    // The job's path comes first, so that a field is never taken for it.
    if (!args.empty() && args[0].Find('=') == wxNOT_FOUND)
    {
        if (const int status = job.Open(args, true, "set", reporter, extra))
            return status;
    }
    else
        return UsageError("set");
    // The output path is required, with no falling back on the job's own file as in recompute. The
    // shared option --allow-empty has no meaning here and is turned down.
    if (badField || campi.empty() || job.options.outPath.empty() || job.options.allowEmpty)
        return UsageError("set");
    CCommessa& commessa = job.commessa;
    std::vector<size_t> positions;
    // Without --entries the change goes to every entry.
    if (entries.empty())
        for (size_t i = 0; i < commessa.GetCount(); ++i)
            positions.push_back(i);
    else if (!ParseEntries(entries, commessa.GetCount(), positions))
    {
        std::fprintf(stderr, "km4: --entries %s: not entries of this order (1 to %d)\n", entries.utf8_str().data(),
                     static_cast<int>(commessa.GetCount()));
        return 2;
    }
    if (!ControllaFileInUso(job.options.outPath, wxString(), job.options.cataloguePath, reporter))
        return 2;

    // The callback stands in for a question to the user: whatever the refusals are, the answer is
    // the --skip-refused flag.
    const EsitoModifica esito =
        ModificaSerramenti(commessa, positions, campi, job.Context(reporter),
                           [&](size_t, const std::vector<SerramentoRifiutato>&) { return skipRefused; });
    CloseCatalogue(job.db);
    PrintRifiutati("entry", esito.rifiutati);
    // Refusals are listed in both cases, but without the flag the command ends here, before
    // anything is saved.
    if (!esito.rifiutati.empty() && !skipRefused)
    {
        std::fputs("km4: nothing was written (--skip-refused changes the other entries)\n", stderr);
        return 1;
    }
    const int status = SaveChangedJob(commessa, job.options.outPath, job.options.force, reporter);
    if (status == 0)
        PrintLine(IntToString(static_cast<int>(esito.modificati.size())) + wxS(" entries changed, ") +
                  IntToString(static_cast<int>(esito.rifiutati.size())) + wxS(" refused"));
    return status;
}
