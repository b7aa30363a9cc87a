#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"
#include "job/JobFileFields.h"

namespace {

// One value per line: line breaks, tabs and backslashes inside a text are shown as escapes,
// so that each line of the output stays one field and a script can split it.
wxString Plain(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == '\\')
            out += wxS("\\\\");
        else if (c == '\n')
            out += wxS("\\n");
        else if (c == '\r')
            out += wxS("\\r");
        else if (c == '\t')
            out += wxS("\\t");
        else
            out += c;
    }
    return out;
}

// "203 (AR 70 Complanare)", or the id alone when the catalogue has no name for it.
wxString ConNome(int id, const wxString& nome)
{
    return nome.empty() ? IntToString(id) : IntToString(id) + wxS(" (") + Plain(nome) + wxS(")");
}

void PrintSerramento(const CSerramento& s, size_t index)
{
    PrintLine(wxString());
    PrintLine(wxS("Serramento ") + IntToString(static_cast<int>(index)));
    for (const SerramentoField& f : kSerramentoFields)
    {
        wxString value;
        if (f.text)
            value = Plain(s.*f.text);
        else if (f.integer)
            value = IntToString(s.*f.integer);
        else
            value = IntToString((s.*f.flag) ? 1 : 0);
        PrintLine(wxS("  ") + wxString(f.name) + wxS(": ") + value);
    }
    PrintLine(wxS("  Articoli: ") + IntToString(static_cast<int>(s.Articoli.size())));
    if (s.Articoli.empty())
        return;
    PrintLine(wxS("    Codice\tFinitura\tNPezzi\tQuantita\tDescrCorta\tDescrLunga"));
    for (const CArticolo& a : s.Articoli)
    {
        PrintLine(wxS("    ") + Plain(a.Codice) + wxS("\t") + Plain(a.Finitura) + wxS("\t") + IntToString(a.NPezzi) +
                  wxS("\t") + IntToString(a.Quantita) + wxS("\t") + Plain(a.DescrCorta) + wxS("\t") +
                  Plain(a.DescrLunga));
    }
}

} // namespace

int RunShow(const std::vector<wxString>& args)
{
    wxString jobPath;
    wxString cataloguePath = DefaultCataloguePath();
    for (size_t i = 0; i < args.size(); ++i)
    {
        if (args[i] == wxS("--catalogue") && i + 1 < args.size() && !args[i + 1].empty())
            cataloguePath = args[++i];
        else if (!args[i].empty() && !args[i].StartsWith(wxS("-")) && jobPath.empty())
            jobPath = args[i];
        else
            return UsageError("show");
    }
    if (jobPath.empty())
        return UsageError("show");
    CStderrReporter reporter;
    CCommessa commessa;
    if (!commessa.Load(jobPath, reporter))
        return 1;

    // The names are a help to the reader: without a catalogue the order is shown all the
    // same, with its ids alone (the reason is on stderr).
    wxString estrusore;
    wxString profilo;
    NomiEstrusoreProfilo(cataloguePath, commessa, estrusore, profilo, reporter);

    PrintLine(wxS("File: ") + jobPath);
    PrintLine(wxS("Cliente: ") + Plain(commessa.Cliente));
    PrintLine(wxS("Descrizione: ") + Plain(commessa.Descrizione));
    PrintLine(wxS("Estrusore: ") + ConNome(commessa.Estrusore, estrusore));
    PrintLine(wxS("Profilo: ") + ConNome(commessa.Profilo, profilo));
    PrintLine(wxS("Serramenti: ") + IntToString(static_cast<int>(commessa.GetCount())));
    for (size_t i = 0; i < commessa.GetCount(); ++i)
        PrintSerramento(commessa.GetSerramento(i), i);
    return 0;
}
