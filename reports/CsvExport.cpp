/*
 * Writes article totals as comma-separated text through a sink that takes one piece of bytes at a
 * time and answers false when it fails. The streaming forms do the work; the forms returning a
 * string run them over a sink made on a local string. Failure travels back through the && chains,
 * so the first refused piece ends the output.
 */
#include "reports/CsvExport.h"

#include "base/NumberFormat.h"
#include "reports/Utf8Text.h"

#include <wx/intl.h>

namespace {

#ifdef __WINDOWS__
const char kFineRiga[] = "\r\n";
#else
const char kFineRiga[] = "\n";
#endif

} // namespace

bool ScriviQuotaCsv(const AggiungiBytes& aggiungi, std::string_view utf8, std::string_view prima)
{
    if (!aggiungi("\"") || !aggiungi(prima))
        return false;
    // The piece up to and including the quote goes out, then one more quote: a"b becomes "a""b".
    for (size_t virgolette = utf8.find('"'); virgolette != std::string_view::npos; virgolette = utf8.find('"'))
    {
        if (!aggiungi(utf8.substr(0, virgolette + 1)) || !aggiungi("\""))
            return false;
        utf8.remove_prefix(virgolette + 1);
    }
    return aggiungi(utf8) && aggiungi("\"");
}

bool CsvOrdine(const TotaliArticoli& totali, const AggiungiBytes& aggiungi)
{
    if (!aggiungi(Utf8Text(_("Codice") + wxS(",") + _("Pz") + wxS(",") + _("Descrizione") + wxS(",") + _("Conf"))) ||
        !aggiungi(kFineRiga))
        return false;
    for (const auto& [key, t] : totali)
    {
        // Codice and Finitura share one quoted field, so a row has the header's four fields
        // whether or not Finitura is empty.
        const bool scritto =
            (t.Finitura.empty() ? ScriviQuotaCsv(aggiungi, t.Codice.Utf8())
                                : ScriviQuotaCsv(aggiungi, t.Codice.Utf8() + " " + t.Finitura.Utf8())) &&
            aggiungi("," + IntToString(t.Totale).utf8_string() + ",") &&
            ScriviQuotaCsv(aggiungi, t.DescrCorta.Utf8()) &&
            aggiungi("," + IntToString(t.NPezzi).utf8_string() + kFineRiga);
        if (!scritto)
            return false;
    }
    return true;
}

wxString QuotaCsv(const wxString& text)
{
    std::string bytes;
    ScriviQuotaCsv(AccodaA(bytes), Utf8Text(text));
    return wxString::FromUTF8(bytes);
}

std::string CsvOrdine(const TotaliArticoli& totali)
{
    std::string bytes;
    CsvOrdine(totali, AccodaA(bytes));
    return bytes;
}
