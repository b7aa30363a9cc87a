#include "core/ReportFixture.h"

#include "reports/CsvExport.h"
#include "reports/ReportBytes.h"
#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "reports/Utf8Text.h"

#include "support/FileBytes.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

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
        {TipoOfficina, FormatoReport::Pdf, true, std::string()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << static_cast<int>(c.formato));
        EXPECT_EQ(c.offerto, FormatoOfferto(c.tipo, c.formato));
        std::string bytes = "old";
        CRecordingReporter reporter;
        EXPECT_EQ(c.offerto, ReportBytes(c.tipo, c.formato, ordine, intestazione, wxS(KM4_SOURCE_DIR "/install/images"),
                                         bytes, reporter));
        EXPECT_TRUE(reporter.messages.empty());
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

// A picture that cannot be read leaves the PDF without it, and the user is told once which,
// however many pages would have shown it; the HTML names its pictures without reading them.
TEST(ReportBytes, PicturesThatCannotBeReadAreNamedOnce)
{
    CTempDir dir;
    WriteFileBytes(dir.File(wxS("LogoTarvoStampe.png")).utf8_string(), "not a picture");
    const CCommessa ordine = Ordine(); // two single left-hand windows: one picture, twice
    const wxString logo = dir.File(wxS("LogoTarvoStampe.png"));
    const wxString figura = dir.File(wxS("SingolaLGrande.png"));
    struct Case
    {
        TipoStampa tipo;
        FormatoReport formato;
        std::vector<wxString> illeggibili;
    };
    for (const Case& c :
         {Case{TipoOrdine, FormatoReport::Pdf, {logo}}, Case{TipoOfficina, FormatoReport::Pdf, {logo, figura}},
          Case{TipoOfficina, FormatoReport::Html, {}}, Case{TipoOrdine, FormatoReport::Csv, {}}})
    {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << static_cast<int>(c.formato));
        CRecordingReporter reporter;
        std::string bytes;
        EXPECT_TRUE(ReportBytes(c.tipo, c.formato, ordine, Intestazione(), dir.Path(), bytes, reporter));
        EXPECT_FALSE(bytes.empty());
        if (c.illeggibili.empty())
        {
            EXPECT_TRUE(reporter.messages.empty());
            continue;
        }
        ASSERT_EQ(1u, reporter.Infos().size());
        wxString expected = wxS("Queste immagini non si possono leggere: il report viene creato senza di esse.");
        for (const wxString& path : c.illeggibili)
            expected += wxS("\n") + path;
        EXPECT_EQ(expected, reporter.Infos()[0]);
    }
    // The print path names the GIFs the document shows, the logo first, each once.
    EXPECT_EQ((std::vector<wxString>{dir.File(wxS("LogoTarvoStampe.gif")), dir.File(wxS("SingolaLGrande.gif"))}),
              FigureHtml(TipoOfficina, ordine, dir.Path()));
    EXPECT_EQ(std::vector<wxString>{dir.File(wxS("LogoTarvoStampe.gif"))}, FigureHtml(TipoOrdine, ordine, dir.Path()));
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
