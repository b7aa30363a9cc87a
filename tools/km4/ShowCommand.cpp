#include "tools/km4/Command.h"
#include "tools/km4/StderrReporter.h"

#include "job/Commessa.h"
#include "job/JobFileFields.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The listing goes out as UTF-8 in large pieces: an order of 100,000 entries is millions of
// lines, and a text may be as long as the file, so nothing is built whole before it is written.
// The pieces are gathered in a buffer of fixed size and written with one call each.
class CListing
{
public:
    CListing() : m_buffer(new char[kSize]) {}
    ~CListing() { Flush(); }
    CListing(const CListing&) = delete;
    CListing& operator=(const CListing&) = delete;

    CListing& operator<<(std::string_view text)
    {
        if (m_used + text.size() > kSize)
            Flush();
        if (text.size() > kSize)
            WriteAll(text.data(), text.size());
        else
        {
            std::memcpy(m_buffer.get() + m_used, text.data(), text.size());
            m_used += text.size();
        }
        return *this;
    }
    CListing& operator<<(const char* ascii) { return *this << std::string_view(ascii); }
    CListing& operator<<(const wxString& text) { return *this << std::string_view(text.utf8_string()); }
    CListing& operator<<(int value)
    {
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        return *this << std::string_view(digits, static_cast<size_t>(end - digits));
    }
    // One value per line: line breaks, tabs and backslashes inside a text are shown as
    // escapes, so that each line of the output stays one field and a script can split it.
    CListing& operator<<(const CTesto& text)
    {
        const std::string& bytes = text.Utf8();
        for (size_t at = 0; at < bytes.size();)
        {
            // Room for a piece with every byte escaped.
            if (kSize - m_used < 2 * kPiece)
                Flush();
            const size_t piece = std::min(bytes.size() - at, kPiece);
            char* out = m_buffer.get() + m_used;
            for (const char c : std::string_view(bytes.data() + at, piece))
            {
                switch (c)
                {
                case '\\':
                    *out++ = '\\';
                    *out++ = '\\';
                    break;
                case '\n':
                    *out++ = '\\';
                    *out++ = 'n';
                    break;
                case '\r':
                    *out++ = '\\';
                    *out++ = 'r';
                    break;
                case '\t':
                    *out++ = '\\';
                    *out++ = 't';
                    break;
                default:
                    *out++ = c;
                }
            }
            m_used = static_cast<size_t>(out - m_buffer.get());
            at += piece;
        }
        return *this;
    }
    void EndLine() { *this << std::string_view("\n"); }

private:
    static constexpr size_t kSize = 256 * 1024;
    static constexpr size_t kPiece = 64 * 1024;

    void Flush()
    {
        WriteAll(m_buffer.get(), m_used);
        m_used = 0;
    }

    // Straight to the descriptor, after whatever stdio holds.
    static void WriteAll(const char* data, size_t size)
    {
        std::fflush(stdout);
        while (size > 0)
        {
            const ssize_t written = write(STDOUT_FILENO, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            // A closed pipe or a full disk: the rest of the listing has nowhere to go.
            if (written <= 0)
                return;
            data += written;
            size -= static_cast<size_t>(written);
        }
    }

    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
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
    // "  Nome: ", and so on, made once.
    static const auto labels = []
    {
        std::array<std::string, kSerramentoFields.size()> made;
        for (size_t k = 0; k < made.size(); ++k)
            made[k] = "  " + wxString(kSerramentoFields[k].name).utf8_string() + ": ";
        return made;
    }();
    for (size_t k = 0; k < kSerramentoFields.size(); ++k)
    {
        const SerramentoField& f = kSerramentoFields[k];
        out << std::string_view(labels[k]);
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
