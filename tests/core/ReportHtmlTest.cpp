/*
 * Checks the HTML of the workshop report and the order report, mostly against literal markup, so a
 * changed tag or break fails here. Ordine and Intestazione supply the shared order and heading;
 * HtmlSerramento turns one window into a page, and HtmlOfficina is expected to be those pages
 * joined inside one document. HtmlOrdine takes totals instead, which RaggruppaArticoli has to fill
 * from the order first. The drawing is a PNG embedded as base64, so the tests decode it and read
 * its size from the header rather than compare its bytes.
 */
#include "core/ReportFixture.h"

#include "reports/ReportHtml.h"
#include "reports/TotaliArticoli.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/base64.h>

#include <cstring>

using namespace report_test;

namespace {

CCommessa Ordine()
{
    CSerramento cucina = Serramento(wxS("Cucina <b>\"1\""), 2,
                                    {Riga(wxS("4700.L"), wxS("Cerniera & <co>"), 5, wxS("ARG"), 2),
                                     Riga(wxS("X9"), wxS("Nessuno"), 1, wxS(""), 0)});
    cucina.LarghezzaAnta = 750;
    cucina.AltezzaAnta = 1400;
    cucina.SpessoreVetro = 24;
    CSerramento sala = Serramento(wxS("Sala"), 0, {Riga(wxS("4700.L"), wxS("Altra"), 9, wxS("ARG"), 1)});
    sala.Tipologia = 1;
    sala.Apertura = 1;
    sala.LarghezzaAnta = 600;
    sala.AltezzaAnta = 1200;
    sala.SpessoreVetro = 20;
    sala.LarghezzaAntaAffiancata = 500;
    return Commessa({cucina, sala});
}

// Between them the fields carry all five characters that need escaping, plus line feeds in
// descrizione and ragioneSociale that must come out as break tags.
IntestazioneStampa Intestazione()
{
    IntestazioneStampa i;
    i.cliente = wxS("Rossi & <Figli>");
    i.descrizione = wxS("Piano \"1\"\nlato 'sud'");
    i.estrusore = wxS("Alfa & Co");
    i.profilo = wxS("P<70>");
    i.ragioneSociale = wxS("Serramenti \"Bianchi\"\nVia Po & C.");
    return i;
}

const wxString kLogoRow = wxS("<img border='0' src='LogoTarvoStampe.gif' width='200' height='32'>");

} // namespace

TEST(ReportHtml, WorkshopReportOfASmallOrderWithEscapedTexts)
{
    // The entry's sizes can be drawn: its drawing, at print resolution, stands where the fixed
    // picture stood, inside the document.
    const wxString cucinaHead = wxS("<table border='0' width='100%'><tr>\n"
                                    "<td width='100%' colspan='2' align='right' valign='top'>") +
                                kLogoRow +
                                wxS("</td></tr><tr>"
                                    "<td width='100%' colspan='2'></td></tr><tr>"
                                    "<td width='55%' valign='top'>Rossi &amp; &lt;Figli&gt;<br><br>"
                                    "Piano &quot;1&quot;<br>lato &#39;sud&#39;<br><br>"
                                    "Cucina &lt;b&gt;&quot;1&quot; - Quantita': 2<br><br>"
                                    "Alfa &amp; Co - P&lt;70&gt;<br><br>"
                                    "Larghezza: 750 - Altezza: 1400 - Sp. vetro: 24</td>"
                                    "<td valign='top'><img border='0' src='data:image/png;base64,");
    const wxString cucinaTail =
        wxS("' width='302' height='265'></td>"
            "</tr></table><br><br><font size=-2>\n"
            "<table border='0' width='100%'>\n"
            "<tr><td width='10%' align='left'>Codice</td><td width='8%' align='left'>Finitura</td>"
            "<td width='5%' align='right'>Nr</td><td width='72%' align='left'>Descrizione</td>"
            "<td width='5%' align='right'>Tot</td></tr>\n"
            "<tr><td align='left'>4700.L</td><td align='left'>ARG</td><td align='right'>2</td>"
            "<td align='left'>Cerniera &amp; &lt;co&gt;</td><td align='right'>4</td></tr>\n"
            "<tr><td align='left'>X9</td><td align='left'></td><td align='right'></td>"
            "<td align='left'>Nessuno</td><td align='right'></td></tr>\n"
            "</table>\n"
            "</font>\n");
    const CCommessa ordine = Ordine();
    const IntestazioneStampa intestazione = Intestazione();
    const wxString cucina = HtmlSerramento(intestazione, ordine.GetSerramento(0));
    // These two must stop the test on failure: the base64 text is cut out by the lengths of head
    // and tail, which means nothing unless both match.
    ASSERT_TRUE(cucina.StartsWith(cucinaHead));
    ASSERT_TRUE(cucina.EndsWith(cucinaTail));
    const wxString base64 =
        cucina.Mid(cucinaHead.length(), cucina.length() - cucinaHead.length() - cucinaTail.length());
    const wxMemoryBuffer png = wxBase64Decode(base64);
    ASSERT_GT(png.GetDataLen(), 24u);
    // A PNG header keeps the width in bytes 16 to 19 and the height in bytes 20 to 23, high byte
    // first. The low two bytes are enough for sizes below 65536. Here 80 / 25.4 * 300 = 944.9
    // rounds to 945, and 70 / 25.4 * 300 = 826.8 rounds to 827.
    const unsigned char* bytes = static_cast<const unsigned char*>(png.GetData());
    EXPECT_EQ(0, memcmp(bytes, "\x89PNG", 4));
    // 80 by 70 mm at 300 dpi.
    EXPECT_EQ(945, (bytes[18] << 8) | bytes[19]);
    EXPECT_EQ(827, (bytes[22] << 8) | bytes[23]);

    const wxString sala = HtmlSerramento(intestazione, ordine.GetSerramento(1));
    // Sala has Tipologia 1 and a side sash, whose width follows the glass thickness; for Cucina
    // the cell closes right after the thickness.
    EXPECT_NE(wxNOT_FOUND, sala.Find(wxS("Sp. vetro: 20<br>Larghezza anta affiancata:500</td>")));
    EXPECT_NE(wxNOT_FOUND, sala.Find(wxS("<td valign='top'><img border='0' src='data:image/png;base64,")));
    // A window quantity of 0 leaves every total empty.
    EXPECT_NE(wxNOT_FOUND, sala.Find(wxS("<td align='left'>Altra</td><td align='right'></td></tr>")));

    // The page break stands only between the two windows, and each page must equal what
    // HtmlSerramento gives alone. That needs the same drawing resolution in both calls, which
    // holds for an order this small.
    EXPECT_EQ(wxS("<html><head><title>Report</title></head>\n<body>\n") + cucina +
                  wxS("<div style='page-break-before:always'></div>") + sala + wxS("</body></html>\n"),
              HtmlOfficina(intestazione, ordine));
}

TEST(ReportHtml, DrawingsOfALargeOrderTrimTheirResolutionToAMemoryBudget)
{
    // 80 by 70 mm: the pixels of one drawing at a resolution.
    auto pixels = [](double dpi) { return (80 / 25.4 * dpi) * (70 / 25.4 * dpi); };
    // At 300 dpi a drawing takes about 781,000 pixels, so 81 drawings make 63.3 million and fit in
    // 64 million, while 82 make 64.06 million and do not. The counts below crowd around that step.
    double last = kDisegnoDpiStampa;
    // Keep the counts in rising order, because each result is compared with the one before it.
    // Zero is included so that an order without drawings also gets a resolution within the limits.
    for (const size_t n : {0, 1, 10, 80, 81, 82, 83, 200, 2000, 100000})
    {
        const double dpi = RisoluzioneDisegni(n);
        EXPECT_LE(dpi, last) << n;
        EXPECT_GE(dpi, 96) << n;
        // The floor of 96 dpi wins over the budget: at about 80,000 pixels each, 2000 drawings
        // take 160 million. The budget is therefore checked only above the floor, and the factor
        // 1.0001 leaves room for rounding.
        if (dpi > 96)
        {
            EXPECT_LE(static_cast<double>(n) * pixels(dpi), 64e6 * 1.0001) << n;
        }
        last = dpi;
    }
    EXPECT_EQ(kDisegnoDpiStampa, RisoluzioneDisegni(80));
    EXPECT_EQ(96, RisoluzioneDisegni(2000));

    CSerramento s = Serramento(wxS("F"), 1, {});
    s.LarghezzaAnta = 800;
    s.AltezzaAnta = 1400;
    const wxString html = HtmlSerramento(IntestazioneStampa(), s, 96);
    // 7 is the length of "base64,". The quote that closes the src attribute ends the data, since
    // base64 text cannot contain one.
    const int from = html.Find(wxS("base64,")) + 7;
    const wxMemoryBuffer png = wxBase64Decode(html.Mid(from, html.find('\'', from) - from));
    ASSERT_GT(png.GetDataLen(), 24u);
    const unsigned char* bytes = static_cast<const unsigned char*>(png.GetData());
    // 80 / 25.4 * 96 = 302.4, so at this resolution the PNG is as wide in pixels as the page's
    // width attribute.
    EXPECT_EQ(302, (bytes[18] << 8) | bytes[19]);
    // The page still gives it the same room.
    EXPECT_NE(wxNOT_FOUND, html.Find(wxS("' width='302' height='265'>")));
}

TEST(ReportHtml, WorkshopPageKeepsTheFixedPictureOfAnEntryThatCannotBeDrawn)
{
    struct Case
    {
        const char* name;
        int tipologia, apertura, larghezza, altezza, affiancata;
        const char* picture;
    };
    // Tipologia selects Singola (0) or Doppia (1) in the picture's name and Apertura selects L (0)
    // or R (1), so the four cases cover all four names. The sizes 2701 and 359 are the ones that
    // prevent drawing in their rows; the other sizes there are ordinary.
    const Case cases[] = {
        {"no sizes", 0, 0, 0, 0, 0, "SingolaLGrande.gif"},
        {"too high", 0, 1, 800, 2701, 0, "SingolaRGrande.gif"},
        {"too narrow", 1, 0, 359, 1400, 600, "DoppiaLGrande.gif"},
        {"no side sash", 1, 1, 800, 1400, 0, "DoppiaRGrande.gif"},
    };
    for (const Case& c : cases)
    {
        CSerramento s = Serramento(wxS("F"), 1, {});
        s.Tipologia = c.tipologia;
        s.Apertura = c.apertura;
        s.LarghezzaAnta = c.larghezza;
        s.AltezzaAnta = c.altezza;
        s.LarghezzaAntaAffiancata = c.affiancata;
        const wxString html = HtmlSerramento(IntestazioneStampa(), s);
        // Without a drawing the text column takes 70% of the width instead of 55%, and the picture
        // is shown at 200 x 188.
        EXPECT_NE(wxNOT_FOUND, html.Find(wxS("<td width='70%' valign='top'>"))) << c.name;
        EXPECT_NE(wxNOT_FOUND, html.Find(wxS("<td valign='top'><img border='0' src='") + wxString(c.picture) +
                                         wxS("' width='200' height='188'></td>")))
            << c.name;
        EXPECT_EQ(wxNOT_FOUND, html.Find(wxS("data:"))) << c.name;
    }
}

TEST(ReportHtml, WorkshopPageWithoutCustomerOrDescription)
{
    CSerramento s = Serramento(wxS("Bagno"), 1, {});
    s.Apertura = 1;
    const wxString html = HtmlSerramento(IntestazioneStampa(), s);
    // With both texts empty only one pair of breaks is left before the window's name, not two. The
    // dash between estrusore and profilo stays even when both are empty.
    EXPECT_NE(wxNOT_FOUND, html.Find(wxS("<td width='70%' valign='top'><br><br>Bagno - Quantita': 1<br><br> - <br><br>")));
    EXPECT_NE(wxNOT_FOUND, html.Find(wxS("src='SingolaRGrande.gif'")));
    // A window without articles still gets its table, with the heading row alone.
    EXPECT_NE(wxNOT_FOUND, html.Find(wxS("<td width='5%' align='right'>Tot</td></tr>\n</table>\n</font>\n")));
}

TEST(ReportHtml, OrderReportOfASmallOrderWithEscapedTexts)
{
    TotaliArticoli totali;
    RaggruppaArticoli(Ordine(), totali);
    // One article row is expected. 4700.L shows the 4 pieces of Cucina with that window's
    // description and its 5 under Conf, and nothing of Sala, whose quantity is 0. X9 totals 0 and
    // has no row.
    const wxString expected =
        wxS("<html><head><title>Report</title></head>\n<body>\n"
            "<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'>") + kLogoRow +
        wxS("</td></tr></table>"
            "Serramenti &quot;Bianchi&quot;<br>Via Po &amp; C.<br><br>"
            "STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br>"
            "Rossi &amp; &lt;Figli&gt;<br>Piano &quot;1&quot;<br>lato &#39;sud&#39;<br><br>"
            "<font size=-2>\n"
            "<table border='0' width='100%'>\n"
            "<tr><td width='10%' align='left'>Codice</td><td width='8%' align='left'>Finitura</td>"
            "<td width='5%' align='right'>Pz</td><td width='72%' align='left'>Descrizione</td>"
            "<td width='5%' align='right'>Conf</td></tr>\n"
            "<tr><td align='left'>4700.L</td><td align='left'>ARG</td><td align='right'>4</td>"
            "<td align='left'>Cerniera &amp; &lt;co&gt;</td><td align='right'>5</td></tr>\n"
            "</table>\n"
            "</font>\n"
            "</body></html>\n");
    EXPECT_EQ(expected, HtmlOrdine(Intestazione(), totali));
}

TEST(ReportHtml, OrderReportHeadingVariants)
{
    // Empty totals are enough here, because only the text above the article table is compared.
    const TotaliArticoli none;
    struct Case
    {
        wxString ragioneSociale, cliente, descrizione, heading;
    };
    // Each expected heading runs from the closing table tag to the opening font tag, so a stray
    // break anywhere between fails. An empty customer or description must not leave its own break
    // behind, while the two breaks before the fixed title stay even without a ragioneSociale.
    const Case cases[] = {
        {wxS(""), wxS(""), wxS(""), wxS("</table><br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br><font")},
        {wxS("A"), wxS(""), wxS("d1\nd2"), wxS("</table>A<br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br>d1<br>d2<br><br><font")},
        {wxS("A"), wxS("C"), wxS(""), wxS("</table>A<br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)<br><br>C<br><br><font")},
    };
    for (const Case& c : cases)
    {
        IntestazioneStampa i;
        i.ragioneSociale = c.ragioneSociale;
        i.cliente = c.cliente;
        i.descrizione = c.descrizione;
        EXPECT_NE(wxNOT_FOUND, HtmlOrdine(i, none).Find(c.heading)) << c.heading;
    }
}

TEST(ReportHtml, EscapesMarkupCharactersOnly)
{
    // EscapeHtml leaves the line feed alone; AcapoHtml is what turns each one into a break, so two
    // in a row give two breaks.
    EXPECT_EQ(wxS("a&amp;b&lt;c&gt;d&quot;e&#39;f\ng"), EscapeHtml(wxS("a&b<c>d\"e'f\ng")));
    EXPECT_EQ(wxS("a<br><br>b"), AcapoHtml(wxS("a\n\nb")));
    EXPECT_EQ(wxS(""), AcapoHtml(wxS("")));
}
