#include "core/ReportFixture.h"

#include "reports/CsvExport.h"
#include "reports/ReportBytes.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"

#include <gtest/gtest.h>

using namespace report_test;

namespace {

CCommessa Ordine()
{
    CCommessa c = Commessa({Serramento(wxS("Cucina"), 2, {Riga(wxS("4700.L"), wxS("Cerniera"), 5, wxS("ARG"), 3)}),
                            Serramento(wxS("Sala"), 1, {Riga(wxS("1768"), wxS("Maniglia"), 1, wxString(), 1)})});
    c.Cliente = wxS("Rossi");
    return c;
}

IntestazioneStampa Intestazione()
{
    return IntestazioneReport(wxS("Rossi"), wxS("Due righe\ndi testo"), NomiProfilo{wxS("Ardeca"), wxS("AR 70")},
                              wxS("Ditta"));
}

} // namespace

// Each report in each format is the document its builder makes, and a format a report does
// not come in gives nothing, so that neither caller can write one report under another's name.
TEST(ReportBytes, EachReportInEachFormatComesFromItsBuilder)
{
    const CCommessa ordine = Ordine();
    const IntestazioneStampa intestazione = Intestazione();
    TotaliArticoli totali;
    RaggruppaArticoli(ordine, totali);
    const std::string officinaHtml = Utf8Text(HtmlOfficina(intestazione, ordine));
    const std::string ordineHtml = Utf8Text(HtmlOrdine(intestazione, totali));

    struct Case
    {
        TipoStampa tipo;
        FormatoReport formato;
        bool offerto;
        std::string bytes; // empty: the PDF, checked by its signature
    };
    const Case cases[] = {
        {TipoOrdine, FormatoReport::Csv, true, CsvOrdine(totali)},
        {TipoOrdine, FormatoReport::Html, true, ordineHtml},
        {TipoOrdine, FormatoReport::Pdf, true, std::string()},
        {TipoOfficina, FormatoReport::Html, true, officinaHtml},
        {TipoOfficina, FormatoReport::Csv, false, std::string()},
        {TipoOfficina, FormatoReport::Pdf, false, std::string()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << static_cast<int>(c.formato));
        EXPECT_EQ(c.offerto, FormatoOfferto(c.tipo, c.formato));
        std::string bytes = "old";
        EXPECT_EQ(c.offerto, ReportBytes(c.tipo, c.formato, ordine, intestazione, wxS("/nonexistent"), bytes));
        if (!c.offerto)
            EXPECT_EQ("", bytes);
        else if (c.bytes.empty())
            EXPECT_EQ(0u, bytes.find("%PDF-"));
        else
            EXPECT_EQ(c.bytes, bytes);
    }
    // What is previewed and printed is what the HTML export writes.
    EXPECT_EQ(officinaHtml, Utf8Text(DocumentoHtml(TipoOfficina, ordine, intestazione)));
    EXPECT_EQ(ordineHtml, Utf8Text(DocumentoHtml(TipoOrdine, ordine, intestazione)));
}

// Only the workshop report names extruder and profile, so only it needs the catalogue.
TEST(ReportBytes, OnlyTheWorkshopReportNamesTheProfile)
{
    EXPECT_TRUE(RiportaProfilo(TipoOfficina));
    EXPECT_FALSE(RiportaProfilo(TipoOrdine));
    const CCommessa ordine = Ordine();
    IntestazioneStampa senzaNomi = Intestazione();
    senzaNomi.estrusore.clear();
    senzaNomi.profilo.clear();
    EXPECT_EQ(DocumentoHtml(TipoOrdine, ordine, Intestazione()), DocumentoHtml(TipoOrdine, ordine, senzaNomi));
    EXPECT_NE(DocumentoHtml(TipoOfficina, ordine, Intestazione()), DocumentoHtml(TipoOfficina, ordine, senzaNomi));
}
