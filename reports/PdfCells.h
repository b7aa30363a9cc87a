#pragma once

// A small PDF writer in the cell model of the FPDF family, drawn with cairo: an A4 portrait
// page in millimetres, margins of 10.0012 mm, an automatic page break 20.0025 mm above the
// bottom edge, cells that move the cursor right, a line advance, images placed by x, y and
// width. "Arial" is resolved by fontconfig (Liberation Sans, metric-compatible) and embedded,
// so every language the catalogue holds prints.

#include <wx/string.h>

#include <memory>
#include <string>

struct _cairo;
struct _cairo_surface;

enum class PdfAlign { Left, Right };

class CPdfCells
{
public:
    static constexpr double kPageWidth = 210.0;
    static constexpr double kPageHeight = 297.0;
    static constexpr double kMargin = 28.35 / (72.0 / 25.4);
    static constexpr double kPageBreakY = kPageHeight - 2.0 * kMargin;

    CPdfCells();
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
    // A cell without border or fill; the cursor moves to its right. A cell that would pass
    // the page-break line starts a new page first, keeping its x.
    void Cell(double w, double h, const wxString& text, PdfAlign align = PdfAlign::Left);
    // Cursor to the left margin, down by the height of the last cell.
    void Ln();

    // Ends the document and returns its bytes; false (and nothing) when cairo failed.
    bool Finish(std::string& bytes);

private:
    std::string m_bytes;
    _cairo_surface* m_surface = nullptr;
    _cairo* m_cr = nullptr;
    double m_x = kMargin;
    double m_y = kMargin;
    double m_lastH = 0;
    double m_fontSizeMm = 0;
    bool m_pageOpen = false;
};
