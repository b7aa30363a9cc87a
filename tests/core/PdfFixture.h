#pragma once

// A PDF read back as a reader would: qpdf's check, the fonts, and every word with its page and
// place (pdftotext -bbox), in millimetres from the top left corner.

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace pdf_test
{

constexpr double kMmPerPt = 25.4 / 72.0;
constexpr double kToleranceMm = 0.5;
// Liberation Sans: the word boxes reach this far (in em) below the baseline.
constexpr double kDescent = 0.212;

struct Word
{
    int page;
    std::string text;
    double left, right, baseline; // mm
    double top, bottom;           // mm, the word's box
};

struct PdfRun
{
    std::string bytes;
    std::vector<Word> words;
    bool qpdfClean = false;
    std::string fonts;
    int pages = 0;
};

inline int Shell(const std::string& command)
{
    return std::system(command.c_str());
}

// pdftotext writes the word's text as XML.
inline std::string Unescape(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (size_t pos = text.find(entity); pos != std::string::npos; pos = text.find(entity, pos + 1))
            text.replace(pos, std::string(entity).size(), character);
    return text;
}

// Words as pdftotext finds them, with the baseline worked out for the font size given.
inline std::vector<Word> ReadWords(const std::string& bboxHtml, double fontPt, int& pages)
{
    std::vector<Word> words;
    static const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    int page = 0;
    size_t pos = 0;
    while (pos < bboxHtml.size())
    {
        const size_t nextPage = bboxHtml.find("<page ", pos);
        const size_t end = bboxHtml.find("</page>", nextPage == std::string::npos ? pos : nextPage);
        if (nextPage == std::string::npos || end == std::string::npos)
            break;
        ++page;
        const std::string body = bboxHtml.substr(nextPage, end - nextPage);
        for (std::sregex_iterator it(body.begin(), body.end(), word), last; it != last; ++it)
        {
            const double yMin = std::stod((*it)[2]);
            const double yMax = std::stod((*it)[4]);
            words.push_back({page, Unescape((*it)[5]), std::stod((*it)[1]) * kMmPerPt, std::stod((*it)[3]) * kMmPerPt,
                             (yMax - kDescent * fontPt) * kMmPerPt, yMin * kMmPerPt, yMax * kMmPerPt});
        }
        pos = end;
    }
    pages = page;
    return words;
}

// Checks and reads the PDF; heading words are read as 10 pt.
inline PdfRun ReadPdf(const std::string& bytes)
{
    PdfRun run;
    run.bytes = bytes;
    CTempDir dir;
    const std::string pdf = dir.File(wxS("o.pdf")).utf8_string();
    const std::string bbox = dir.File(wxS("o.html")).utf8_string();
    const std::string fonts = dir.File(wxS("fonts.txt")).utf8_string();
    WriteFileBytes(pdf, run.bytes);
    run.qpdfClean = Shell("qpdf --check '" + pdf + "' >/dev/null 2>&1") == 0;
    Shell("pdftotext -bbox '" + pdf + "' '" + bbox + "'");
    Shell("pdffonts '" + pdf + "' >'" + fonts + "' 2>&1");
    run.words = ReadWords(ReadFileBytes(bbox), 10, run.pages);
    run.fonts = ReadFileBytes(fonts);
    return run;
}

inline const Word* Find(const std::vector<Word>& words, const std::string& text, int occurrence = 0)
{
    for (const Word& w : words)
        if (w.text == text && occurrence-- == 0)
            return &w;
    return nullptr;
}

inline std::vector<const Word*> FindAll(const std::vector<Word>& words, const std::string& text)
{
    std::vector<const Word*> found;
    for (const Word& w : words)
        if (w.text == text)
            found.push_back(&w);
    return found;
}

// Baseline of a cell's text: middle of the cell plus 0.3 of the font size.
inline double Baseline(double cellY, double cellH, double fontPt)
{
    return cellY + cellH / 2 + 0.3 * fontPt * kMmPerPt;
}

// The table's words were read as 10 pt; move them to their 8 pt baseline.
inline double TableBaseline(const Word& w)
{
    return w.baseline + kDescent * 2 * kMmPerPt;
}

// Pairs of words of one page whose boxes cross: text printed over other text.
inline std::vector<std::string> Overlaps(const std::vector<Word>& words)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j)
        {
            const Word& a = words[i];
            const Word& b = words[j];
            const double tiny = 0.05;
            if (a.page == b.page && a.left < b.right - tiny && b.left < a.right - tiny && a.top < b.bottom - tiny &&
                b.top < a.bottom - tiny)
                found.push_back(a.text + " / " + b.text);
        }
    return found;
}

} // namespace pdf_test
