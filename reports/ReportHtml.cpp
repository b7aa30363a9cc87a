/*
 * Builds the HTML of the workshop and order reports as strings, with the workshop drawings
 * embedded as data URLs. For the workshop report, HtmlOfficina picks one resolution from the
 * number of drawable entries, then asks a CDisegniHtml for each entry's picture and passes it to
 * HtmlSerramentoConDisegno, which lays out the section. An empty picture string means "no drawing"
 * all along this path and selects the fixed GIF. HtmlOrdine and HtmlColonneOrdine share their
 * column definitions, so that the repeated heading matches the table. Job texts are cut with
 * TestoPagina first, then escaped, and only then get their line breaks.
 */
#include "reports/ReportHtml.h"

#include "base/NumberFormat.h"
#include "graphics/WindowDrawingCairo.h"
#include "job/Commessa.h"
#include "job/SerramentoFacts.h"
#include "reports/DataUrl.h"
#include "reports/KVReport.h"
#include "reports/TestoPagina.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

const wxChar kInizioDocumento[] = wxS("<html><head><title>Report</title></head>\n<body>\n");
const wxChar kFineDocumento[] = wxS("</body></html>\n");
const wxChar kLogo[] = wxS("<img border='0' src='LogoTarvoStampe.gif' width='200' height='32'>");

// The drawing's size on the printed page, and the resolution of its picture. The HTML engine
// prints a pixel as 1/96 inch whatever the printer, and scales the picture to that size.
constexpr double kDisegnoLarghezzaMm = 80;
constexpr double kDisegnoAltezzaMm = 70;
// The printing engine holds every picture of the document at once, 4 bytes a pixel: past
// this many pixels in all, a large order's drawings get a lower resolution, down to one
// picture pixel per page pixel.
constexpr double kDisegniPixelMassimi = 64e6;
constexpr double kDisegnoDpiMinimo = 96;
// Converts millimetres to page pixels: 80 by 70 mm is 302.4 by 264.6, written as 302 by 265 after
// rounding. The size in the tag stays the same whatever the dpi of the picture.
constexpr double kPixelHtmlPerMm = 96 / 25.4;

// The drawing of the entry as a picture inside the document, or empty when the entry cannot
// be drawn (the fixed picture then stands in).
wxString ImmagineDisegno(const CSerramento& e, double dpi)
{
    std::string png;
    if (!WindowDrawingPng(e, kDisegnoLarghezzaMm, kDisegnoAltezzaMm, dpi, png))
        return wxString();
    wxString img = wxS("<img border='0' src='");
    img += PngDataUrl(png);
    img += wxS("' width='") + IntToString(static_cast<int>(kDisegnoLarghezzaMm * kPixelHtmlPerMm + 0.5)) +
           wxS("' height='") + IntToString(static_cast<int>(kDisegnoAltezzaMm * kPixelHtmlPerMm + 0.5)) + wxS("'>");
    return img;
}

// Appends the value's bytes as they lie in memory, with no rounding or formatting, so two doubles
// match only when they are bit for bit equal. Use it for plain values without padding or pointers;
// the key is good for comparing within one run, not for storing.
template <typename T> void AppendBytes(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What the drawing of the entry shows, exactly: entries that give the same key look the same.
std::string ChiaveDisegno(const CSerramento& e)
{
    // Described at the same size in millimetres that ImmagineDisegno draws at; the two must stay
    // equal for the key to stand for the picture. The resolution is left out because a
    // CDisegniHtml has a single one.
    const WindowDrawing d = DescribeWindow(e, kDisegnoLarghezzaMm, kDisegnoAltezzaMm);
    std::string key;
    for (const DrawingRect& r : d.rects)
    {
        AppendBytes(key, r.part);
        for (const double v : {r.x, r.y, r.w, r.h})
            AppendBytes(key, v);
    }
    // A rectangle and a line both write a part and four doubles. Without the bar, one rectangle
    // more and one line fewer could give the same bytes.
    key += '|';
    for (const DrawingLine& l : d.lines)
    {
        AppendBytes(key, l.part);
        for (const double v : {l.x1, l.y1, l.x2, l.y2})
            AppendBytes(key, v);
    }
    for (const DrawingText& t : d.texts)
    {
        key += '|';
        AppendBytes(key, t.part);
        for (const double v : {t.x, t.y, t.size})
            AppendBytes(key, v);
        key += t.vertical ? 'v' : 'h';
        key += t.cleared ? 'c' : 'n';
        key += t.text.utf8_string();
    }
    return key;
}

// The pictures of one document: an order repeats the same window many times, and each
// drawing is made and encoded once, its data written again wherever it recurs. An order of
// many different windows would keep every picture: past this many characters of them the
// ones kept so far are let go.
constexpr size_t kCaratteriDisegni = 1 << 20;

// Keeps finished image tags by ChiaveDisegno, for one document at one resolution. Letting pictures
// go costs only time: a window that recurs later is drawn again.
class CDisegniHtml
{
public:
    explicit CDisegniHtml(double dpi) : m_dpi(dpi) {}
    wxString Immagine(const CSerramento& e)
    {
        // Entries that cannot be drawn are answered before a key is made, and the empty result
        // makes the section use the fixed picture.
        if (!CanDrawWindow(e))
            return wxString();
        std::string chiave = ChiaveDisegno(e);
        if (const auto it = m_immagini.find(chiave); it != m_immagini.end())
            return it->second;
        const wxString immagine = ImmagineDisegno(e, m_dpi);
        m_caratteri += immagine.length();
        // The new picture is counted before the check, and the map is emptied before it goes in,
        // so the count always matches what is kept. With pictures of 400,000 characters the third
        // brings the count to 1,200,000, over the limit of 1,048,576: the first two go and the
        // count restarts at 400,000. A single picture over the limit is still kept, until the next
        // new one.
        if (m_caratteri > kCaratteriDisegni)
        {
            m_immagini.clear();
            m_caratteri = immagine.length();
        }
        m_immagini.emplace(std::move(chiave), immagine);
        return immagine;
    }

private:
    double m_dpi;
    std::unordered_map<std::string, wxString> m_immagini;
    size_t m_caratteri = 0;
};

// Declared ahead because HtmlSerramento calls it before its definition.
wxString HtmlSerramentoConDisegno(const IntestazioneStampa& intestazione, const CSerramento& e,
                                  const wxString& disegno);

wxString TabellaArticoli(const CSerramento& e)
{
    CKVReport report;
    report.AddColumn(ReportColumn(_("Codice"), 0, 10));
    report.AddColumn(ReportColumn(_("Finitura"), 0, 8));
    report.AddColumn(ReportColumn(_("Nr"), 2, 5));
    report.AddColumn(ReportColumn(_("Descrizione"), 0, 72));
    report.AddColumn(ReportColumn(_("Tot"), 2, 5));
    for (const CArticolo& l : e.Articoli)
    {
        report.RowBegin();
        // Cut before escaping, so that the limit counts characters of the text and the cut cannot
        // fall inside an entity.
        report.RowAddColumn(EscapeHtml(TestoPagina(l.Codice)));
        report.RowAddColumn(EscapeHtml(TestoPagina(l.Finitura)));
        report.RowAddColumnOrEmpty(l.Quantita);
        report.RowAddColumn(EscapeHtml(TestoPagina(l.DescrCorta)));
        report.RowAddColumnOrEmpty(TotaleRiga(l, e));
        report.RowEnd();
    }
    return report.GetTableHtmlCode();
}

// The one definition of the order columns, used for the report and for the heading repeated on
// later pages; a change here keeps the two aligned. The widths add up to 100.
void ColonneOrdine(CKVReport& report)
{
    report.AddColumn(ReportColumn(_("Codice"), 0, 10));
    report.AddColumn(ReportColumn(_("Finitura"), 0, 8));
    report.AddColumn(ReportColumn(_("Pz"), 2, 5));
    report.AddColumn(ReportColumn(_("Descrizione"), 0, 72));
    report.AddColumn(ReportColumn(_("Conf"), 2, 5));
}

} // namespace

wxString FiguraSerramento(const CSerramento& e)
{
    switch (WindowPictureFor(e))
    {
    case WindowPicture::SingolaR:
        return wxS("SingolaRGrande");
    case WindowPicture::SingolaL:
        return wxS("SingolaLGrande");
    case WindowPicture::DoppiaR:
        return wxS("DoppiaRGrande");
    case WindowPicture::DoppiaL:
        return wxS("DoppiaLGrande");
    }
    // Reached only by a value outside the four cases; it keeps the image name from being empty.
    return wxS("SingolaLGrande");
}

wxString EscapeHtml(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    // A single pass over the source: the ampersand of an entity just written is never escaped
    // again, as could happen with one replacement after another.
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == '&')
            out += wxS("&amp;");
        else if (c == '<')
            out += wxS("&lt;");
        else if (c == '>')
            out += wxS("&gt;");
        else if (c == '"')
            out += wxS("&quot;");
        else if (c == '\'')
            out += wxS("&#39;");
        else
            out += c;
    }
    return out;
}

// Goes after EscapeHtml, never before it, or the break tags would be escaped and printed as text.
wxString AcapoHtml(const wxString& text)
{
    wxString out(text);
    if (!out.empty())
        out.Replace(wxS("\n"), wxS("<br>"));
    return out;
}

double RisoluzioneDisegni(size_t disegni)
{
    const double pollici2 = kDisegnoLarghezzaMm * kDisegnoAltezzaMm / (25.4 * 25.4);
    // Shares the pixel budget among the drawings, each 8.68 square inches, and takes the root to
    // get dots per inch. Up to 81 drawings the result is above 300 and is held there; 200 drawings
    // get 192; beyond 800 the floor of 96 holds and the total goes over the budget. A count of
    // zero is taken as one to avoid dividing by zero.
    const double dpi = std::sqrt(kDisegniPixelMassimi / std::max<size_t>(disegni, 1) / pollici2);
    return std::clamp(dpi, kDisegnoDpiMinimo, kDisegnoDpiStampa);
}

wxString HtmlSerramento(const IntestazioneStampa& intestazione, const CSerramento& e, double dpiDisegno)
{
    return HtmlSerramentoConDisegno(intestazione, e, ImmagineDisegno(e, dpiDisegno));
}

namespace
{

wxString HtmlSerramentoConDisegno(const IntestazioneStampa& intestazione, const CSerramento& e,
                                  const wxString& disegno)
{
    wxString html;
    html += wxS("<table border='0' width='100%'><tr>\n");
    html += wxS("<td width='100%' colspan='2' align='right' valign='top'>");
    html += kLogo;
    html += wxS("</td></tr><tr>");
    html += wxS("<td width='100%' colspan='2'></td></tr><tr>");
    // The drawing is wider than the fixed picture: the texts give it room.
    html += disegno.empty() ? wxS("<td width='70%' valign='top'>") : wxS("<td width='55%' valign='top'>");
    html += EscapeHtml(TestoPagina(intestazione.cliente)) + wxS("<br><br>");
    if (!intestazione.descrizione.empty())
        html += AcapoHtml(EscapeHtml(TestoPagina(intestazione.descrizione))) + wxS("<br><br>");
    html += EscapeHtml(TestoPagina(e.Nome)) + wxS(" - ") + _("Quantita':") + wxS(" ") + IntToString(e.Quantita) +
            wxS("<br><br>");
    html += EscapeHtml(intestazione.estrusore) + wxS(" - ") + EscapeHtml(intestazione.profilo) + wxS("<br><br>");
    html += _("Larghezza:") + wxS(" ") + IntToString(e.LarghezzaAnta) + wxS(" - ") + _("Altezza:") + wxS(" ") +
            IntToString(e.AltezzaAnta) + wxS(" - ") + _("Sp. vetro:") + wxS(" ") + IntToString(e.SpessoreVetro);
    if (IsDoppia(e))
        html += wxS("<br>") + _("Larghezza anta affiancata:") + IntToString(e.LarghezzaAntaAffiancata);
    html += wxS("</td>");
    // Empty both when the entry cannot be drawn and when making its PNG failed, so either way the
    // section has a picture.
    if (disegno.empty())
        html += wxS("<td valign='top'><img border='0' src='") + FiguraSerramento(e) + wxS(".gif' width='200' height='188'></td>");
    else
    {
        html += wxS("<td valign='top'>");
        html += disegno;
        html += wxS("</td>");
    }
    html += wxS("</tr></table><br><br><font size=-2>\n");
    html += TabellaArticoli(e);
    html += wxS("</font>\n");
    return html;
}

} // namespace

void HtmlOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa,
                  const std::function<void(const wxString& parte)>& parte)
{
    // Repeated windows count each time, although they are drawn once, because their data is
    // written into the document at every occurrence.
    CDisegniHtml disegni(RisoluzioneDisegni(
        static_cast<size_t>(std::count_if(commessa.Serramenti.begin(), commessa.Serramenti.end(), CanDrawWindow))));
    parte(kInizioDocumento);
    bool primo = true;
    for (const CSerramento& e : commessa.Serramenti)
    {
        wxString html;
        // The break opens every section but the first, which leaves no blank page at either end of
        // the document.
        if (!primo)
            html += wxS("<div style='page-break-before:always'></div>");
        primo = false;
        html += HtmlSerramentoConDisegno(intestazione, e, disegni.Immagine(e));
        parte(html);
    }
    parte(kFineDocumento);
}

wxString HtmlOfficina(const IntestazioneStampa& intestazione, const CCommessa& commessa)
{
    wxString html;
    HtmlOfficina(intestazione, commessa, [&html](const wxString& parte) { html += parte; });
    return html;
}

wxString HtmlOrdine(const IntestazioneStampa& intestazione, const TotaliArticoli& totali)
{
    CKVReport report;
    ColonneOrdine(report);
    for (const auto& [key, t] : totali)
    {
        report.RowBegin();
        report.RowAddColumn(EscapeHtml(TestoPagina(t.Codice)));
        report.RowAddColumn(EscapeHtml(TestoPagina(t.Finitura)));
        report.RowAddColumn(t.Totale);
        report.RowAddColumn(EscapeHtml(TestoPagina(t.DescrCorta)));
        report.RowAddColumn(t.NPezzi);
        report.RowEnd();
    }

    wxString html = kInizioDocumento;
    html += wxS("<table border='0' width='100%'><tr><td width='100%' align='right' valign='top'>");
    html += kLogo;
    html += wxS("</td></tr></table>");
    html += AcapoHtml(EscapeHtml(TestoPagina(intestazione.ragioneSociale))) + wxS("<br><br>");
    html += _("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)") + wxS("<br><br>");
    // Customer and description form one block: the line break between them is added only when both
    // are there, and with neither the block and its spacing are left out.
    wxString cliente = EscapeHtml(TestoPagina(intestazione.cliente));
    if (!intestazione.descrizione.empty())
    {
        if (!cliente.empty())
            cliente += wxS("<br>");
        cliente += AcapoHtml(EscapeHtml(TestoPagina(intestazione.descrizione)));
    }
    if (!cliente.empty())
        html += cliente + wxS("<br><br>");
    html += wxS("<font size=-2>\n") + report.GetTableHtmlCode() + wxS("</font>\n");
    html += kFineDocumento;
    return html;
}

wxString HtmlColonneOrdine()
{
    CKVReport report;
    ColonneOrdine(report);
    // With no rows added, the table carries the headings alone, in the same font size as in
    // HtmlOrdine.
    return wxS("<font size=-2>\n") + report.GetTableHtmlCode() + wxS("</font>\n");
}

wxString HtmlPiedePagina(const IntestazioneStampa& intestazione, int pagina, int pagine)
{
    // The texts come from the function that the PDF footer uses too, so both outputs word the line
    // alike; they are plain text and are escaped here.
    const PiedePagina piede = TestiPiedePagina(intestazione, pagina, pagine);
    return wxS("<font size=-2><table border='0' width='100%'><tr><td align='left'>") + EscapeHtml(piede.sinistra) +
           wxS("</td><td align='right'>") + EscapeHtml(piede.destra) + wxS("</td></tr></table></font>");
}
