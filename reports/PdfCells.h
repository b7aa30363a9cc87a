#pragma once

// A small PDF writer in the cell model of the FPDF family, drawn with cairo: an A4 portrait
// page in millimetres, margins of 10.0012 mm, an automatic page break 20.0025 mm above the
// bottom edge, cells that move the cursor right, a line advance, images placed by x, y and
// width. "Arial" is resolved by fontconfig (Liberation Sans, metric-compatible) and embedded,
// so every language the catalogue holds prints.
//
// As in that family, a document may have a page header (drawn at the top of every page added
// after it is set) and a page footer (drawn at the end of every page). The footer may name the
// number of pages, which a PDF drawn in one pass cannot know: a document that needs it is laid
// out twice, first by a writer that only measures (PdfModo::Misura), then for real with the
// count that pass found (see DocumentoPdf).

#include "reports/ImmaginiPdf.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _cairo;
struct _cairo_surface;
// The texts of one document turned into glyphs, once per font, and kept across its passes.
struct TestiPdf;
struct GlifoPdf;

enum class PdfAlign { Left, Right };

enum class PdfModo
{
    Disegna,
    // Lays out and counts pages; draws and writes nothing.
    Misura,
};

// One cell of a row. A left-aligned text wider than the cell wraps inside it; a right-aligned
// one (a number) stays whole and may reach into the cell on its left, whose text then wraps
// short of it, so that nothing is printed over it. The text is well-formed UTF-8 (Utf8Text,
// or a job's CTesto as read), held by the caller while the row is drawn: a table of thousands
// of rows is drawn without a copy of its texts.
struct PdfCella
{
    double w;
    std::string_view text;
    PdfAlign align = PdfAlign::Left;
};

class CPdfCells
{
public:
    static constexpr double kPageWidth = 210.0;
    static constexpr double kPageHeight = 297.0;
    static constexpr double kMargin = 28.35 / (72.0 / 25.4);
    static constexpr double kPageBreakY = kPageHeight - 2.0 * kMargin;

    explicit CPdfCells(PdfModo modo = PdfModo::Disegna, std::shared_ptr<TestiPdf> testi = nullptr);
    ~CPdfCells();
    CPdfCells(const CPdfCells&) = delete;
    CPdfCells& operator=(const CPdfCells&) = delete;

    void AddPage();
    // Family, style ("" regular, "B" bold) and size in points.
    void SetFont(const wxString& family, const wxString& style, double sizePt);
    // A PNG at x, y (mm), w mm wide; h 0 takes the height from the picture's proportions.
    // False when the picture cannot be read; the document goes on without it.
    bool Image(const wxString& pngPath, double x, double y, double w, double h = 0);
    // Puts the cursor at y and back at the left margin.
    void SetY(double y);
    double GetY() const { return m_y; }
    // A cell without border or fill; the cursor moves to its right. A cell that would pass
    // the page-break line starts a new page first, keeping its x. The text is not wrapped.
    void Cell(double w, double h, const wxString& text, PdfAlign align = PdfAlign::Left);
    // Cells side by side, each h high for its first line of text; a row whose texts wrap
    // grows by one line height per extra line. The whole row moves to a new page when it
    // does not fit; a text longer than a page can show ends at the page's foot with "...".
    // The cursor moves to the row's right; a line advance then goes below its tallest cell.
    void Row(std::initializer_list<PdfCella> cells, double h);
    // Cursor to the left margin, down by the height of the last cell.
    void Ln();

    // Drawn at the top of every page added from now on (nothing: none).
    void SetHeader(std::function<void()> header) { m_header = std::move(header); }
    // Drawn at the end of every page, with its number and the document's page count (0 while
    // measuring). It draws below the page-break line without causing a break.
    void SetFooter(std::function<void(int pagina, int pagine)> footer) { m_footer = std::move(footer); }
    void SetPageCount(int pagine) { m_pagine = pagine; }
    int PageNo() const { return m_pagina; }

    // False while only measuring: whatever is drawn straight onto Context() is skipped then.
    bool Disegna() const { return m_modo == PdfModo::Disegna; }
    // The cairo context, in millimetres from the top left corner of the page, with every text
    // so far drawn on it.
    _cairo* Context();
    // The pictures of this document, each read once; the ones that could not be read.
    CImmaginiPdf& Immagini() { return m_immagini; }

    // Ends the document and returns its bytes; false (and nothing) when cairo failed.
    bool Finish(std::string& bytes);

private:
    struct RigheCella;
    void ClosePage();
    // Starts a new page below the page-break line, keeping the cursor's x.
    void PageBreak();
    struct Pendenti;
    // At most `massimo` lines: a text longer than a page is wrapped no further than a page holds.
    void Wrap(std::string_view utf8, double width, size_t massimo, RigheCella& lines);
    // The line cut short enough to end in "..." within `width`.
    void Puntini(std::string& line, double width);
    // The glyph of the character c, whose UTF-8 bytes are utf8, length long, in the current font.
    const GlifoPdf& Glyph(uint32_t c, const char* utf8, size_t length);
    template <typename Each> void ForEachGlyph(std::string_view utf8, Each each);
    double TextWidth(std::string_view utf8);
    // Texts are gathered and shown together, a run of one font at a time: far fewer calls
    // into the PDF writer than one per cell.
    void Text(double x, double baseline, std::string_view utf8);
    void Flush();

    PdfModo m_modo;
    std::string m_bytes;
    _cairo_surface* m_surface = nullptr;
    _cairo* m_cr = nullptr;
    CImmaginiPdf m_immagini;
    std::shared_ptr<TestiPdf> m_testi;
    struct TestiFont* m_font = nullptr;
    std::unique_ptr<Pendenti> m_pendenti;
    // The lines of each cell of the row being drawn, kept from row to row with their room.
    std::vector<RigheCella> m_righe;
    size_t m_righeInUso = 0;
    std::function<void()> m_header;
    std::function<void(int, int)> m_footer;
    double m_x = kMargin;
    double m_y = kMargin;
    // Where the page's own content starts: below its header.
    double m_pageTop = kMargin;
    double m_lastH = 0;
    double m_fontSizeMm = 0;
    // The font as last set, to know a change from a repetition.
    wxString m_fontFamily;
    wxString m_fontStyle;
    double m_fontSizePt = 0;
    int m_pagina = 0;
    int m_pagine = 0;
    bool m_pageOpen = false;
    // Inside the header or footer, which must not start pages of their own.
    bool m_noBreak = false;
};

// Lays out a document twice when it has to know its page count: first measuring, then
// drawing with the count. `disegna` draws the whole document on the writer it is given.
// False (and nothing) when cairo failed.
bool DocumentoPdf(const std::function<void(CPdfCells&)>& disegna, std::string& bytes,
                  std::vector<wxString>* immaginiIlleggibili = nullptr);
