#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "app/NumberFormat.h"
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
    if (args.size() != 1)
        return UsageError("show");
    CStderrReporter reporter;
    CCommessa commessa;
    if (!commessa.Load(args[0], reporter))
        return 1;

    PrintLine(wxS("File: ") + args[0]);
    PrintLine(wxS("Cliente: ") + Plain(commessa.Cliente));
    PrintLine(wxS("Descrizione: ") + Plain(commessa.Descrizione));
    PrintLine(wxS("Estrusore: ") + IntToString(commessa.Estrusore));
    PrintLine(wxS("Profilo: ") + IntToString(commessa.Profilo));
    PrintLine(wxS("Serramenti: ") + IntToString(static_cast<int>(commessa.GetCount())));
    for (size_t i = 0; i < commessa.GetCount(); ++i)
        PrintSerramento(commessa.GetSerramento(i), i);
    return 0;
}
