#include "reports/ReportBytes.h"

#include "job/Commessa.h"
#include "reports/CsvExport.h"
#include "reports/ElencoSerramentiCsv.h"
#include "reports/PdfOrdine.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"

bool FormatoOfferto(TipoStampa tipo, FormatoReport formato)
{
    if (tipo == TipoElencoSerramenti)
        return formato == FormatoReport::Csv;
    return tipo == TipoOrdine || formato == FormatoReport::Html;
}

bool RiportaProfilo(TipoStampa tipo)
{
    return tipo == TipoOfficina;
}

wxString DocumentoHtml(TipoStampa tipo, const CCommessa& commessa, const IntestazioneStampa& intestazione)
{
    if (tipo == TipoOfficina)
        return HtmlOfficina(intestazione, commessa);
    TotaliArticoli totali;
    RaggruppaArticoli(commessa, totali);
    return HtmlOrdine(intestazione, totali);
}

bool ReportBytes(TipoStampa tipo, FormatoReport formato, const CCommessa& commessa,
                 const IntestazioneStampa& intestazione, const wxString& cartellaImmagini, std::string& bytes)
{
    bytes.clear();
    if (!FormatoOfferto(tipo, formato))
        return false;
    if (tipo == TipoElencoSerramenti)
    {
        bytes = CsvElencoSerramenti(commessa.Serramenti);
        return true;
    }
    if (formato == FormatoReport::Html)
    {
        bytes = Utf8Text(DocumentoHtml(tipo, commessa, intestazione));
        return true;
    }
    TotaliArticoli totali;
    RaggruppaArticoli(commessa, totali);
    if (formato == FormatoReport::Csv)
    {
        bytes = CsvOrdine(totali);
        return true;
    }
    return PdfOrdine(intestazione, totali, cartellaImmagini, bytes);
}
