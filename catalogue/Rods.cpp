/*
 * Chooses the rods for a sash by looking up its height or width in tables of size bands, then
 * reads each chosen article from the catalogue. Height picks rods A and C, width picks B and D; C
 * needs the kit6 flag and D the kit8 flag. For example, height 1500 and width 800 with kit6 give
 * Asta1250 for A, Asta250 for B and Asta650 for C.
 */
#include "catalogue/PartsList.h"

#include "base/TestiTradotti.h"
#include "catalogue/ArticleIds.h"
#include "catalogue/ArticleRow.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueQuery.h"
#include "entry/EntryLimits.h"

#include <wx/intl.h>

#include <array>
#include <span>

namespace
{

// A rod the frame supplies already: nothing to order, but the workshop must be told.
constexpr int InDotazione = 0;

// One row of a rod table. Each band starts 1 mm after the previous one ends, so a size matches at
// most one band and none falls between two.
struct RodBand
{
    int from; // mm, inclusive
    int to;   // mm, inclusive
    int articleId;
};

constexpr std::array<RodBand, 10> RodA = {{
    {700, 899, Asta450},
    {900, 1099, Asta650},
    {1100, 1299, Asta850},
    {1300, 1499, Asta1050},
    {1500, 1699, Asta1250},
    {1700, 1899, Asta1450},
    {1900, 2099, Asta1650},
    {2100, 2299, Asta1850},
    {2300, 2499, Asta2050},
    {2500, 2700, Asta2250},
}};
constexpr std::array<RodBand, 6> RodB = {{
    {360, 794, InDotazione},
    {795, 944, Asta250},
    {945, 1144, Asta450},
    {1145, 1344, Asta650},
    {1345, 1544, Asta850},
    {1545, 1700, Asta1050},
}};
constexpr std::array<RodBand, 5> RodC = {{
    {700, 1299, Asta450},
    {1300, 1699, Asta650},
    {1700, 2099, Asta850},
    {2100, 2499, Asta1050},
    {2500, 2700, Asta1250},
}};
constexpr std::array<RodBand, 2> RodD = {{
    {510, 1199, Asta250},
    {1200, 1700, Asta450},
}};

// The bands cover every size the entry admits: a changed limit needs its rods.
static_assert(RodA.front().from == kAltezzaMin && RodA.back().to == kAltezzaMax);
// The asserts compare the outer ends only; a gap or overlap inside a table is not caught at
// compile time.
static_assert(RodC.front().from == kAltezzaMin && RodC.back().to == kAltezzaMax);
static_assert(RodB.front().from == kLarghezzaMin && RodB.back().to == kLarghezzaMaxSormonto);
static_assert(RodD.front().from == kLarghezzaMinKit8 && RodD.back().to == kLarghezzaMaxSormonto);

const RodBand* FindBand(std::span<const RodBand> bands, int size)
{
    for (const RodBand& band : bands)
        if (size >= band.from && size <= band.to)
            return &band;
    return nullptr;
}

enum class Letter
{
    A,
    B,
    C,
    D
};

wxString Prefix(Letter letter)
{
    switch (letter)
    {
    case Letter::A:
        return Tradotto(wxTRANSLATE("ASTA A: "));
    case Letter::B:
        return Tradotto(wxTRANSLATE("ASTA B: "));
    case Letter::C:
        return Tradotto(wxTRANSLATE("ASTA C: "));
    case Letter::D:
        return Tradotto(wxTRANSLATE("ASTA D: "));
    }
    return wxString();
}

void AddRod(const PartsListContext& ctx, std::vector<CArticolo>& lines, Letter letter, std::span<const RodBand> bands,
            int size)
{
    const RodBand* band = FindBand(bands, size);
    // A size outside the table adds no line, such as a width of 500 for rod D, which starts at
    // 510.
    if (!band)
        return;
    if (band->articleId == InDotazione)
    {
        // The text names rod B outright and ignores the letter, so another table with such a band
        // would need its own wording.
        lines.emplace_back(wxString(), wxString(), Tradotto(wxTRANSLATE("ASTA B: in dotazione")), 0, wxString(), 0);
        return;
    }
    CArticleQuery query(ctx.db, SqlArticolo(band->articleId, ctx.languageId));
    while (query.rows.NextRow())
    {
        CArticolo line = query.articles.Article(CTesto(), 1);
        CTesto description(Prefix(letter));
        description += line.DescrCorta;
        line.DescrCorta = std::move(description);
        lines.push_back(std::move(line));
    }
}

} // namespace

// One try spans the four rods: if B fails, the A lines are returned and C and D are not attempted.
std::vector<CArticolo> CalcolaAste(const PartsListContext& ctx, int width, int height, bool kit6, bool kit8)
{
    std::vector<CArticolo> lines;
    try
    {
        AddRod(ctx, lines, Letter::A, RodA, height);
        AddRod(ctx, lines, Letter::B, RodB, width);
        if (kit6)
            AddRod(ctx, lines, Letter::C, RodC, height);
        if (kit8)
            AddRod(ctx, lines, Letter::D, RodD, width);
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(ctx.reporter, e);
    }
    return lines;
}
