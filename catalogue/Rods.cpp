#include "catalogue/PartsList.h"

#include "catalogue/ArticleRow.h"
#include "catalogue/Catalogue.h"

#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <array>
#include <span>

namespace
{

// A rod the frame supplies already: nothing to order, but the workshop must be told.
constexpr int InDotazione = 0;

struct RodBand
{
    int from; // mm, inclusive
    int to;   // mm, inclusive
    int articleId;
};

// The bands of 2100 mm and up really do map to 1734 before 1733.
constexpr std::array<RodBand, 10> RodA = {{
    {700, 899, 1726},
    {900, 1099, 1727},
    {1100, 1299, 1728},
    {1300, 1499, 1729},
    {1500, 1699, 1730},
    {1700, 1899, 1731},
    {1900, 2099, 1732},
    {2100, 2299, 1734},
    {2300, 2499, 1733},
    {2500, 2700, 1735},
}};
constexpr std::array<RodBand, 6> RodB = {{
    {360, 794, InDotazione},
    {795, 944, 1725},
    {945, 1144, 1726},
    {1145, 1344, 1727},
    {1345, 1544, 1728},
    {1545, 1700, 1729},
}};
constexpr std::array<RodBand, 5> RodC = {{
    {700, 1299, 1726},
    {1300, 1699, 1727},
    {1700, 2099, 1728},
    {2100, 2499, 1729},
    {2500, 2700, 1730},
}};
constexpr std::array<RodBand, 2> RodD = {{
    {510, 1199, 1725},
    {1200, 1700, 1726},
}};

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
        return _("ASTA A: ");
    case Letter::B:
        return _("ASTA B: ");
    case Letter::C:
        return _("ASTA C: ");
    case Letter::D:
        return _("ASTA D: ");
    }
    return wxString();
}

void AddRod(const PartsListContext& ctx, std::vector<CArticolo>& lines, Letter letter, std::span<const RodBand> bands,
            int size)
{
    const RodBand* band = FindBand(bands, size);
    if (!band)
        return;
    if (band->articleId == InDotazione)
    {
        lines.emplace_back(wxString(), wxString(), _("ASTA B: in dotazione"), 0, wxString(), 0);
        return;
    }
    wxSQLite3ResultSet rows = ctx.db.ExecuteQuery(SqlArticolo(band->articleId, ctx.languageId));
    while (rows.NextRow())
    {
        CArticolo line = ArticleFromRow(rows, wxString(), 1);
        line.DescrCorta = Prefix(letter) + line.DescrCorta;
        lines.push_back(line);
    }
}

} // namespace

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
