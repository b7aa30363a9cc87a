#include "reports/PdfCells.h"

#include "reports/TestoPagina.h"
#include "reports/Utf8Text.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <map>
#include <unordered_map>

// One character in one font: its glyph and how far it moves the pen.
struct GlifoPdf
{
    unsigned long index = 0;
    double advance = 0;
    bool known = false;
};

// The glyphs of one font, found once per character. The font interface in use maps every
// character to one glyph and places each glyph at the pen, which moves by its advance (no
// kerning, no ligatures): a text's glyphs and width follow from its characters alone, with no
// lookup by the whole text.
struct TestiFont
{
    // By code point; the rare ones beyond the table in `altri`.
    std::vector<GlifoPdf> glifi;
    std::unordered_map<uint32_t, GlifoPdf> altri;
};

struct TestiPdf
{
    std::map<std::string, TestiFont> fonts;
};

struct CPdfCells::Pendenti
{
    std::vector<cairo_glyph_t> glyphs;
};

// A cell's lines: most texts fit their cell and are their own one line, shown straight from
// the caller's text; only a wrapped text is cut into lines of its own, in strings whose room
// is kept for the next row's.
struct CPdfCells::RigheCella
{
    std::string_view sola;
    std::vector<std::string> divise;
    size_t quante = 0;
    bool divisa = false;

    void Una(std::string_view text)
    {
        sola = text;
        quante = 1;
        divisa = false;
    }
    void Nessuna()
    {
        quante = 0;
        divisa = false;
    }
    // Appends a line of a wrapped text and returns it to be filled.
    std::string& Nuova()
    {
        divisa = true;
        if (quante == divise.size())
            divise.emplace_back();
        std::string& riga = divise[quante++];
        riga.clear();
        return riga;
    }
    // Keeps the first `n` lines of a wrapped text and returns the last one kept.
    std::string& Tieni(size_t n)
    {
        quante = n;
        return divise[n - 1];
    }
    size_t size() const { return quante; }
    std::string_view operator[](size_t k) const { return divisa ? std::string_view(divise[k]) : sola; }
};

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Text starts this far inside its cell: one tenth of the page margin.
constexpr double kCellMargin = CPdfCells::kMargin / 10.0;
// A wrapped text's further lines, in font sizes apart.
constexpr double kInterlinea = 1.2;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t DiscardBytes(void*, const unsigned char*, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

// Length of the UTF-8 sequence that starts with this byte (a stray byte counts as one).
size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

CPdfCells::CPdfCells(PdfModo modo, std::shared_ptr<TestiPdf> testi)
    : m_modo(modo), m_testi(testi ? std::move(testi) : std::make_shared<TestiPdf>()),
      m_pendenti(std::make_unique<Pendenti>())
{
    m_surface = modo == PdfModo::Disegna
                    ? cairo_pdf_surface_create_for_stream(AppendBytes, &m_bytes, kPageWidth * kPointsPerMm,
                                                          kPageHeight * kPointsPerMm)
                    : cairo_pdf_surface_create_for_stream(DiscardBytes, nullptr, kPageWidth * kPointsPerMm,
                                                          kPageHeight * kPointsPerMm);
    m_cr = cairo_create(m_surface);
    cairo_scale(m_cr, kPointsPerMm, kPointsPerMm);
}

CPdfCells::~CPdfCells()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void CPdfCells::ClosePage()
{
    if (!m_pageOpen)
        return;
    if (m_footer)
    {
        // The footer is drawn where it is, below the page-break line, and may change the font.
        const double x = m_x, y = m_y, lastH = m_lastH;
        TestiFont* const font = m_font;
        const wxString family = m_fontFamily, style = m_fontStyle;
        const double sizePt = m_fontSizePt;
        m_noBreak = true;
        m_footer(m_pagina, m_pagine);
        m_noBreak = false;
        // A footer in the page's font adds its words to the page's last run of text.
        if (font)
            SetFont(family, style, sizePt);
        else
        {
            Flush();
            m_font = nullptr;
        }
        m_x = x, m_y = y, m_lastH = lastH;
    }
}

void CPdfCells::AddPage()
{
    // cairo opens the first page by itself; every further one follows the end of the last.
    if (m_pageOpen)
    {
        ClosePage();
        Flush();
        if (Disegna())
            cairo_show_page(m_cr);
    }
    m_pageOpen = true;
    ++m_pagina;
    m_x = kMargin;
    m_y = kMargin;
    m_pageTop = kMargin;
    if (m_header)
    {
        m_noBreak = true;
        m_header();
        m_noBreak = false;
        m_x = kMargin;
    }
    m_pageTop = m_y;
}

void CPdfCells::PageBreak()
{
    const double x = m_x;
    AddPage();
    m_x = x;
}

void CPdfCells::SetFont(const wxString& family, const wxString& style, double sizePt)
{
    // Every page sets its fonts afresh: the same font again changes nothing and keeps the
    // texts gathered so far in one run.
    if (m_font && sizePt == m_fontSizePt && family == m_fontFamily && style == m_fontStyle)
        return;
    const cairo_font_weight_t weight = style.Upper().Contains(wxS("B")) ? CAIRO_FONT_WEIGHT_BOLD
                                                                        : CAIRO_FONT_WEIGHT_NORMAL;
    const cairo_font_slant_t slant = style.Upper().Contains(wxS("I")) ? CAIRO_FONT_SLANT_ITALIC
                                                                      : CAIRO_FONT_SLANT_NORMAL;
    Flush();
    m_fontFamily = family;
    m_fontStyle = style;
    m_fontSizePt = sizePt;
    cairo_select_font_face(m_cr, Utf8Text(family).c_str(), slant, weight);
    m_fontSizeMm = sizePt / kPointsPerMm;
    cairo_set_font_size(m_cr, m_fontSizeMm);
    m_font = &m_testi->fonts[Utf8Text(family + wxS("|") + style.Upper() + wxS("|")) + std::to_string(sizePt)];
}

cairo_t* CPdfCells::Context()
{
    Flush();
    return m_cr;
}

void CPdfCells::Flush()
{
    std::vector<cairo_glyph_t>& glyphs = m_pendenti->glyphs;
    if (glyphs.empty())
        return;
    cairo_set_source_rgb(m_cr, 0, 0, 0);
    cairo_show_glyphs(m_cr, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_new_path(m_cr);
    glyphs.clear();
}

bool CPdfCells::Image(const wxString& pngPath, double x, double y, double w, double h)
{
    if (!m_pageOpen)
        AddPage();
    if (!Disegna())
        return true;
    cairo_surface_t* picture = m_immagini.Get(pngPath);
    if (!picture)
        return false;
    if (w <= 0)
        w = cairo_image_surface_get_width(picture) / kPointsPerMm;
    Flush();
    DisegnaImmagine(m_cr, picture, x, y, w, h);
    return true;
}

void CPdfCells::SetY(double y)
{
    m_x = kMargin;
    m_y = y;
}

const GlifoPdf& CPdfCells::Glyph(uint32_t c, const char* utf8, size_t length)
{
    // Latin, Greek and Cyrillic, what the catalogues are written in, fall in the table.
    constexpr uint32_t kTabella = 0x800;
    std::vector<GlifoPdf>& glifi = m_font->glifi;
    if (c < kTabella && c >= glifi.size())
        glifi.resize(std::max<size_t>(c + 1, 0x100));
    GlifoPdf& glifo = c < kTabella ? glifi[c] : m_font->altri[c];
    if (glifo.known)
        return glifo;
    glifo.known = true;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_t* font = cairo_get_scaled_font(m_cr);
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8, static_cast<int>(length), &glyphs, &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1)
    {
        glifo.index = glyphs[0].index;
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphs, 1, &extents);
        glifo.advance = extents.x_advance;
    }
    cairo_glyph_free(glyphs);
    return glifo;
}

template <typename Each> void CPdfCells::ForEachGlyph(std::string_view utf8, Each each)
{
    if (!m_font)
        SetFont(wxS("Arial"), wxString(), 12);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t size = utf8.size();
    // The smallest code point a sequence of each length may carry: a longer one is malformed.
    static constexpr uint32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < size;)
    {
        const size_t n = Utf8Length(bytes[i]);
        bool valid = n <= size - i && (n == 1 ? bytes[i] < 0x80 : true);
        uint32_t c = n == 1 ? bytes[i] : bytes[i] & (0x7F >> n);
        for (size_t k = 1; valid && k < n; ++k)
        {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        // A text that is not UTF-8 would stop the PDF writer for good: each stray byte shows
        // as the replacement character instead.
        if (valid && c >= kMinimo[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF))
        {
            each(Glyph(c, utf8.data() + i, n));
            i += n;
        }
        else
        {
            each(Glyph(0xFFFD, "\xEF\xBF\xBD", 3));
            ++i;
        }
    }
}

double CPdfCells::TextWidth(std::string_view utf8)
{
    double width = 0;
    ForEachGlyph(utf8, [&width](const GlifoPdf& g) { width += g.advance; });
    return width;
}

void CPdfCells::Text(double x, double baseline, std::string_view utf8)
{
    if (utf8.empty() || !Disegna())
        return;
    std::vector<cairo_glyph_t>& glyphs = m_pendenti->glyphs;
    double pen = 0;
    ForEachGlyph(utf8,
                 [&](const GlifoPdf& g)
                 {
                     glyphs.push_back({g.index, pen + x, baseline});
                     pen += g.advance;
                 });
}

void CPdfCells::Cell(double w, double h, const wxString& text, PdfAlign align)
{
    if (!m_pageOpen)
        AddPage();
    if (m_y + h > kPageBreakY && !m_noBreak)
        PageBreak();
    if (!text.empty())
    {
        const std::string utf8 = Utf8Text(text);
        const double dx = align == PdfAlign::Right ? w - kCellMargin - TextWidth(utf8) : kCellMargin;
        Text(m_x + dx, m_y + h / 2 + 0.3 * m_fontSizeMm, utf8);
    }
    m_lastH = h;
    m_x += w;
}

// The lines of a text that fit in `width`: broken at line feeds, then between words, and a
// word wider than the whole width between its characters. Widths are summed piece by piece
// (the toy font interface does not kern), so a long text costs one measure per word.
void CPdfCells::Wrap(std::string_view utf8, double width, size_t massimo, RigheCella& lines)
{
    if (utf8.find('\n') == std::string_view::npos && TextWidth(utf8) <= width)
    {
        lines.Una(utf8);
        return;
    }
    lines.Nessuna();
    const double space = TextWidth(" ");
    size_t start = 0;
    while (start <= utf8.size() && lines.size() < massimo)
    {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        start = end + 1;

        std::string line;
        double lineWidth = 0;
        size_t pos = 0;
        bool any = false;
        while (pos < paragraph.size() && lines.size() < massimo)
        {
            const size_t wordEnd = std::min(paragraph.find(' ', pos), paragraph.size());
            std::string word(paragraph.substr(pos, wordEnd - pos));
            pos = wordEnd + 1;
            if (word.empty())
                continue;
            double wordWidth = TextWidth(word);
            const double needed = line.empty() ? wordWidth : lineWidth + space + wordWidth;
            if (needed <= width)
            {
                if (!line.empty())
                    line += ' ';
                line += word;
                lineWidth = needed;
                continue;
            }
            if (!line.empty())
            {
                lines.Nuova() = line;
                any = true;
            }
            line.clear();
            lineWidth = 0;
            // Too wide for a line of its own: as many characters as fit, at least one, cut
            // after the last stop or slash among them when there is one ("4730.R." "17/20").
            while (wordWidth > width && lines.size() < massimo)
            {
                size_t cut = 0;
                size_t afterMark = 0;
                double cutWidth = 0;
                while (cut < word.size())
                {
                    const size_t n = Utf8Length(static_cast<unsigned char>(word[cut]));
                    const double w = TextWidth(std::string_view(word).substr(cut, n));
                    if (cut > 0 && cutWidth + w > width)
                        break;
                    cutWidth += w;
                    cut += n;
                    if (n == 1 && (word[cut - 1] == '.' || word[cut - 1] == '/' || word[cut - 1] == '-'))
                        afterMark = cut;
                }
                if (afterMark > 0 && afterMark < cut)
                    cut = afterMark;
                lines.Nuova() = word.substr(0, cut);
                any = true;
                word.erase(0, cut);
                wordWidth = TextWidth(word);
            }
            line = word;
            lineWidth = wordWidth;
        }
        if (!line.empty() || !any)
            lines.Nuova() = line;
        if (end == utf8.size())
            break;
    }
    if (lines.size() > massimo)
        lines.Tieni(massimo);
}

void CPdfCells::Puntini(std::string& line, double width)
{
    const double puntini = TextWidth(kTestoTagliato);
    size_t cut = 0;
    double cutWidth = 0;
    while (cut < line.size())
    {
        const size_t n = Utf8Length(static_cast<unsigned char>(line[cut]));
        const double w = TextWidth(std::string_view(line).substr(cut, n));
        if (cutWidth + w + puntini > width)
            break;
        cutWidth += w;
        cut += n;
    }
    line.erase(cut);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    line += kTestoTagliato;
}

void CPdfCells::Row(std::initializer_list<PdfCella> row, double h)
{
    if (!m_pageOpen)
        AddPage();
    const PdfCella* const cells = row.begin();
    const size_t n = row.size();
    // A page break inside the row draws the next page's header and this page's footer, rows
    // of their own: each row has its own lines after those of the rows it is drawn inside.
    const size_t base = m_righeInUso;
    if (m_righe.size() < base + n)
        m_righe.resize(base + n);
    m_righeInUso = base + n;
    const auto lines = [this, base](size_t i) -> RigheCella& { return m_righe[base + i]; };
    // A text may reach its cell's right edge: the next cell's text starts one cell margin
    // further on. A right-aligned text (a number) keeps its place whole; the text of the cell
    // on its left may use the room it leaves free, or must stop short of it when it reaches
    // into that cell, half a cell margin apart.
    double room[8];
    std::vector<double> moreRoom(n > std::size(room) ? n : 0);
    double* const rooms = n > std::size(room) ? moreRoom.data() : room;
    for (size_t i = 0; i < n; ++i)
    {
        rooms[i] = cells[i].w - kCellMargin;
        lines(i).Nessuna();
    }
    for (size_t i = 0; i < n; ++i)
    {
        if (cells[i].align != PdfAlign::Right)
            continue;
        double width = 0;
        if (!cells[i].text.empty())
        {
            lines(i).Una(cells[i].text);
            width = TextWidth(cells[i].text);
        }
        if (i > 0 && cells[i - 1].align == PdfAlign::Left)
            rooms[i - 1] += cells[i].w - kCellMargin - width - kCellMargin / 2;
    }
    const double lineH = kInterlinea * m_fontSizeMm;
    // The page's foot: the page-break line, or for the footer below it the paper's edge.
    const double piede = m_noBreak ? kPageHeight : kPageBreakY;
    // No page holds more lines of this row than one that starts at the top margin: a text
    // wrapped one line further is known to be longer than a page.
    const double altezzaPagina = (m_noBreak ? m_y : kMargin) + h;
    const size_t massimo = (altezzaPagina <= piede ? static_cast<size_t>((piede - altezzaPagina) / lineH) + 1 : 1) + 1;
    size_t tallest = 1;
    for (size_t i = 0; i < n; ++i)
    {
        if (cells[i].align == PdfAlign::Right || cells[i].text.empty())
            continue;
        Wrap(cells[i].text, rooms[i], massimo, lines(i));
        tallest = std::max(tallest, lines(i).size());
    }

    const double x = m_x;
    for (;;)
    {
        // Lines that fit above the page's foot from here.
        size_t fit = 0;
        while (fit < tallest && m_y + h + fit * lineH <= piede)
            ++fit;
        if (fit < tallest && !m_noBreak && m_y > m_pageTop)
        {
            // Not at the top of a page: the row starts afresh on the next one.
            PageBreak();
            continue;
        }
        // At the top of a page already: a text longer than the page can show stops at its
        // foot, at least one line of it, the last one ending in "...".
        fit = std::max<size_t>(fit, 1);
        if (fit < tallest)
        {
            for (size_t i = 0; i < n; ++i)
                if (lines(i).size() > fit)
                    Puntini(lines(i).Tieni(fit), rooms[i]);
            tallest = fit;
        }
        break;
    }
    double cx = x;
    for (size_t i = 0; i < n; ++i)
    {
        for (size_t k = 0; k < lines(i).size(); ++k)
        {
            const double baseline = m_y + h / 2 + 0.3 * m_fontSizeMm + k * lineH;
            const double dx =
                cells[i].align == PdfAlign::Right ? cells[i].w - kCellMargin - TextWidth(lines(i)[k]) : kCellMargin;
            Text(cx + dx, baseline, lines(i)[k]);
        }
        cx += cells[i].w;
    }
    m_lastH = h + (tallest - 1) * lineH;
    m_x = x;
    for (size_t i = 0; i < n; ++i)
        m_x += cells[i].w;
    m_righeInUso = base;
}

void CPdfCells::Ln()
{
    m_x = kMargin;
    m_y += m_lastH;
}

bool CPdfCells::Finish(std::string& bytes)
{
    if (!m_pageOpen)
        AddPage();
    ClosePage();
    Flush();
    const bool drawn = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_finish(m_surface);
    const bool written = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (!drawn || !written)
        return false;
    bytes.swap(m_bytes);
    return true;
}

bool DocumentoPdf(const std::function<void(CPdfCells&)>& disegna, std::string& bytes,
                  std::vector<wxString>* immaginiIlleggibili)
{
    bytes.clear();
    int pagine = 0;
    auto testi = std::make_shared<TestiPdf>();
    {
        CPdfCells misura(PdfModo::Misura, testi);
        disegna(misura);
        std::string nothing;
        if (!misura.Finish(nothing))
            return false;
        pagine = misura.PageNo();
    }
    CPdfCells pdf(PdfModo::Disegna, testi);
    pdf.SetPageCount(pagine);
    disegna(pdf);
    if (immaginiIlleggibili)
        *immaginiIlleggibili = pdf.Immagini().Illeggibili();
    return pdf.Finish(bytes);
}
