/*
 * Writes a list of CSerramento entries as comma-separated text, driven by the table
 * kSerramentoFields. The same table in the same order gives the header names and then the cells of
 * every entry, which keeps the two aligned. A failed write ends the whole output with false.
 */
#include "reports/ElencoSerramentiCsv.h"

#include "base/NumberFormat.h"
#include "job/ElencoSerramenti.h"
#include "job/JobFileFields.h"
#include "reports/CsvExport.h"
#include "reports/Utf8Text.h"

namespace
{

// A field points at an integer, a flag or a text member, tested in that order; text is what
// remains, so campo.text must be set when the other two are null.
bool ScriviCella(const AggiungiBytes& aggiungi, const SerramentoField& campo, const CSerramento& s)
{
    if (campo.integer)
        return aggiungi(IntToString(s.*campo.integer).utf8_string());
    if (campo.flag)
        return aggiungi(s.*campo.flag ? "1" : "0");
    const std::string_view testo = (s.*campo.text).Utf8();
    // Behind an apostrophe a leading blank is no longer at the cell's edge, so it alone calls for
    // no quotes; when quotes are needed the apostrophe goes inside them.
    const std::string_view protezione = ProteggereFormula(testo) ? "'" : "";
    // A text with blanks at its ends is quoted too, so that no reader trims them away.
    if (testo.find_first_of(",\"\r\n") != std::string_view::npos || (protezione.empty() && testo.starts_with(' ')) ||
        testo.ends_with(' '))
        return ScriviQuotaCsv(aggiungi, testo, protezione);
    return aggiungi(protezione) && aggiungi(testo);
}

} // namespace

bool CsvElencoSerramenti(const std::vector<CSerramento>& serramenti, const AggiungiBytes& aggiungi)
{
    wxString intestazione;
    // The first column is told by its address, so the loop variable must stay a reference into the
    // table.
    for (const SerramentoField& campo : kSerramentoFields)
        intestazione += (&campo == &kSerramentoFields.front() ? wxString() : wxString(wxS(","))) + campo.name;
    if (!aggiungi(Utf8Text(intestazione)) || !aggiungi("\n"))
        return false;
    for (const CSerramento& s : serramenti)
    {
        for (const SerramentoField& campo : kSerramentoFields)
            if ((&campo != &kSerramentoFields.front() && !aggiungi(",")) || !ScriviCella(aggiungi, campo, s))
                return false;
        if (!aggiungi("\n"))
            return false;
    }
    return true;
}

std::string CsvElencoSerramenti(const std::vector<CSerramento>& serramenti)
{
    std::string bytes;
    CsvElencoSerramenti(serramenti, AccodaA(bytes));
    return bytes;
}
