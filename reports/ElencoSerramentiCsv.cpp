#include "reports/ElencoSerramentiCsv.h"

#include "base/NumberFormat.h"
#include "job/ElencoSerramenti.h"
#include "job/JobFileFields.h"
#include "reports/CsvExport.h"
#include "reports/Utf8Text.h"

namespace
{

wxString Cella(const SerramentoField& campo, const CSerramento& s)
{
    if (campo.integer)
        return IntToString(s.*campo.integer);
    if (campo.flag)
        return s.*campo.flag ? wxS("1") : wxS("0");
    const wxString testo = ProteggiFormula(s.*campo.text);
    // A text with blanks at its ends is quoted too, so that no reader trims them away.
    if (testo.find_first_of(wxS(",\"\r\n")) != wxString::npos || testo.StartsWith(wxS(" ")) || testo.EndsWith(wxS(" ")))
        return QuotaCsv(testo);
    return testo;
}

} // namespace

std::string CsvElencoSerramenti(const std::vector<CSerramento>& serramenti)
{
    wxString testo;
    for (const SerramentoField& campo : kSerramentoFields)
        testo += (&campo == &kSerramentoFields.front() ? wxString() : wxString(wxS(","))) + campo.name;
    testo += wxS("\n");
    std::string bytes = Utf8Text(testo);
    for (const CSerramento& s : serramenti)
    {
        testo.clear();
        for (const SerramentoField& campo : kSerramentoFields)
            testo += (&campo == &kSerramentoFields.front() ? wxString() : wxString(wxS(","))) + Cella(campo, s);
        testo += wxS("\n");
        bytes += Utf8Text(testo);
    }
    return bytes;
}
