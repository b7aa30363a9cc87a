#include "reports/CsvExport.h"

#include "base/NumberFormat.h"
#include "reports/Utf8Text.h"

#include <wx/intl.h>

namespace {

#ifdef __WINDOWS__
const wxChar kFineRiga[] = wxS("\r\n");
#else
const wxChar kFineRiga[] = wxS("\n");
#endif

} // namespace

wxString QuotaCsv(const wxString& text)
{
    wxString out(text);
    out.Replace(wxS("\""), wxS("\"\""));
    return wxS("\"") + out + wxS("\"");
}

std::string CsvOrdine(const TotaliArticoli& totali)
{
    wxString text = _("Codice") + wxS(",") + _("Pz") + wxS(",") + _("Descrizione") + wxS(",") + _("Conf") + kFineRiga;
    for (const auto& [key, t] : totali)
    {
        wxString codice = t.Codice;
        if (!t.Finitura.empty())
            codice += wxS(" ") + t.Finitura;
        text += QuotaCsv(codice) + wxS(",") + IntToString(t.Totale) + wxS(",") + QuotaCsv(t.DescrCorta) + wxS(",") +
                IntToString(t.NPezzi) + kFineRiga;
    }
    return Utf8Text(text);
}
