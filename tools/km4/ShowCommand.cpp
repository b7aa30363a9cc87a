#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "job/Commessa.h"
#include "job/JobFileFields.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The listing goes out as UTF-8 in large pieces: an order of 100,000 entries is millions of
// lines, and a text may be as long as the file, so nothing is built whole before it is written.
class CListing
{
public:
    CListing() { m_out.reserve(kFlushAt + 4096); }
    ~CListing() { Flush(); }
    CListing(const CListing&) = delete;
    CListing& operator=(const CListing&) = delete;

    CListing& operator<<(const char* ascii)
    {
        m_out.append(ascii);
        return *this;
    }
    CListing& operator<<(const wchar_t* ascii)
    {
        for (; *ascii; ++ascii)
            m_out += static_cast<char>(*ascii);
        return *this;
    }
    CListing& operator<<(const wxString& text)
    {
        m_out.append(text.utf8_string());
        return *this;
    }
    CListing& operator<<(int value)
    {
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        m_out.append(digits, end);
        return *this;
    }
    // One value per line: line breaks, tabs and backslashes inside a text are shown as
    // escapes, so that each line of the output stays one field and a script can split it.
    CListing& operator<<(const CTesto& text)
    {
        for (const char c : text.Utf8())
        {
            switch (c)
            {
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default: m_out += c;
            }
            if (m_out.size() >= kFlushAt)
                Flush();
        }
        return *this;
    }
    void EndLine()
    {
        m_out += '\n';
        if (m_out.size() >= kFlushAt)
            Flush();
    }

private:
    static constexpr size_t kFlushAt = 64 * 1024;

    void Flush()
    {
        std::fwrite(m_out.data(), 1, m_out.size(), stdout);
        m_out.clear();
    }

    std::string m_out;
};

// "203 (AR 70 Complanare)", or the id alone when the catalogue has no name for it.
void ConNome(CListing& out, int id, const wxString& nome)
{
    out << id;
    if (!nome.empty())
        out << " (" << CTesto(nome) << ")";
}

void PrintSerramento(CListing& out, const CSerramento& s, size_t index)
{
    out.EndLine();
    out << "Serramento " << static_cast<int>(index);
    out.EndLine();
    for (const SerramentoField& f : kSerramentoFields)
    {
        out << "  " << f.name << ": ";
        if (f.text)
            out << s.*f.text;
        else if (f.integer)
            out << s.*f.integer;
        else
            out << ((s.*f.flag) ? 1 : 0);
        out.EndLine();
    }
    out << "  Articoli: " << static_cast<int>(s.Articoli.size());
    out.EndLine();
    if (s.Articoli.empty())
        return;
    out << "    Codice\tFinitura\tNPezzi\tQuantita\tDescrCorta\tDescrLunga";
    out.EndLine();
    for (const CArticolo& a : s.Articoli)
    {
        out << "    " << a.Codice << "\t" << a.Finitura << "\t" << a.NPezzi << "\t" << a.Quantita << "\t" << a.DescrCorta
            << "\t" << a.DescrLunga;
        out.EndLine();
    }
}

} // namespace

int RunShow(const std::vector<wxString>& args)
{
    wxString jobPath;
    std::optional<wxString> cataloguePath;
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
    // same, with its ids alone (the reason is on stderr). An order without an extruder has
    // nothing to name, and is shown without opening the catalogue.
    wxString estrusore;
    wxString profilo;
    if (commessa.HasEstrusore())
        NomiEstrusoreProfilo(cataloguePath ? *cataloguePath : DefaultCataloguePath(), commessa, estrusore, profilo,
                             reporter);

    CListing out;
    out << "File: " << jobPath;
    out.EndLine();
    out << "Cliente: " << commessa.Cliente;
    out.EndLine();
    out << "Descrizione: " << commessa.Descrizione;
    out.EndLine();
    out << "Estrusore: ";
    ConNome(out, commessa.Estrusore, estrusore);
    out.EndLine();
    out << "Profilo: ";
    ConNome(out, commessa.Profilo, profilo);
    out.EndLine();
    out << "Serramenti: " << static_cast<int>(commessa.GetCount());
    out.EndLine();
    for (size_t i = 0; i < commessa.GetCount(); ++i)
        PrintSerramento(out, commessa.GetSerramento(i), i);
    return 0;
}
