#include "graphics/WindowDrawing.h"

#include "base/NumberFormat.h"
#include "entry/EntryLimits.h"
#include "entry/HingeTypes.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{

// How wide the sash profile shows from inside, real mm: the glass starts this far in.
constexpr double kProfileMm = 60.0;
// The heights of the handle that the entry can ask for instead of the standard one, mm.
constexpr int kHandleLow = 350;
constexpr int kHandle300 = 300;

bool InRange(int value, int min, int max)
{
    return value >= min && value <= max;
}

// The rod letters and the untranslated prefix the parts list gives their lines.
struct RodLetter
{
    wxChar letter;
    const char* prefix;
};
const RodLetter kRodLetters[] = {{'A', "ASTA A: "}, {'B', "ASTA B: "}, {'C', "ASTA C: "}, {'D', "ASTA D: "}};

// "A 4700.1050": the letter with the code of its rod line, or with what the line says when
// it has no code ("B in dotazione"); the letter alone when the list has no line for it. The
// line is known by its prefix as the interface language writes it, or as it stands
// untranslated: a list computed in yet another language shows the letters alone.
wxString RodLabel(const CSerramento& s, const RodLetter& rod)
{
    const wxString untranslated = wxString::FromUTF8(rod.prefix);
    const wxString prefixes[] = {wxGetTranslation(untranslated), untranslated};
    for (const CArticolo& line : s.Articoli)
        for (const wxString& prefix : prefixes)
        {
            // Looked at as UTF-8 first: a long description is not turned whole into the
            // toolkit's string for every rod.
            wxString rest;
            if (line.DescrCorta.Utf8().rfind(prefix.utf8_string(), 0) != 0 || !line.DescrCorta.StartsWith(prefix, &rest))
                continue;
            const wxString what = line.Codice.empty() ? rest.Strip(wxString::both) : line.Codice.Get();
            return what.empty() ? wxString(rod.letter) : wxString(rod.letter) + wxS(" ") + what;
        }
    return wxString(rod.letter);
}

// The handle's height from the bottom of the sash when the entry asks for a low one, else 0.
int LowHandleHeight(const CSerramento& s)
{
    if (s.AltCremonese300)
        return kHandle300;
    if (s.AltCremMartInf350)
        return kHandleLow;
    return 0;
}

void AddTicks(WindowDrawing& d, double x, double y, double size)
{
    d.lines.push_back({DrawingPart::DimensionLine, x - size, y + size, x + size, y - size});
}

void Mirror(WindowDrawing& d)
{
    for (DrawingRect& r : d.rects)
        r.x = d.width - r.x - r.w;
    for (DrawingLine& l : d.lines)
    {
        l.x1 = d.width - l.x1;
        l.x2 = d.width - l.x2;
    }
    for (DrawingText& t : d.texts)
        t.x = d.width - t.x;
}

} // namespace

double EstimatedTextWidth(const wxString& text, double size)
{
    // Advance widths of Arial's glyphs in ems, by kind of character.
    double ems = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == ' ' || c == '.' || c == ',' || c == ':')
            ems += 0.28;
        else if (c >= '0' && c <= '9')
            ems += 0.56;
        else if (c >= 'a' && c <= 'z')
            ems += 0.52;
        else
            ems += 0.70;
    }
    return ems * size;
}

bool CanDrawWindow(const CSerramento& s)
{
    if (s.Tipologia != TipologiaSingola && s.Tipologia != TipologiaDoppia)
        return false;
    if (s.Apertura != AperturaSinistra && s.Apertura != AperturaDestra)
        return false;
    if (!InRange(s.LarghezzaAnta, MinLarghezza(s.TipoCerniera), MaxLarghezza(s.TipoCerniera)) ||
        !InRange(s.AltezzaAnta, kAltezzaMin, kAltezzaMax))
        return false;
    return !IsDoppia(s) || InRange(s.LarghezzaAntaAffiancata, kLarghezzaMin, kLarghezzaMaxSormonto);
}

// Laid out for a left hand (hinges on the left, handle on the right; a side sash to the right
// of the sash) and mirrored for a right hand, so both hands have the same drawing.
WindowDrawing DescribeWindow(const CSerramento& s, double width, double height)
{
    WindowDrawing d;
    d.width = width;
    d.height = height;
    // Sizes of 0 or out of range would give no scale, or one that breaks the page it is on.
    if (!CanDrawWindow(s) || !(width > 0) || !(height > 0))
        return d;

    // Every paper size of the drawing follows the text size, which follows the box.
    const double t = std::clamp(std::min(width, height) / 25.0, 1.5, 4.0);
    const double gap = 0.6 * t;
    const double hingeW = 0.5 * t, hingeH = 1.4 * t;
    const double handleW = 0.7 * t, handleH = 1.2 * t, leverW = 0.36 * t, leverH = 1.4 * t;
    const double tick = 0.35 * t;

    const bool doppia = IsDoppia(s);
    const wxString heightText = IntToString(s.AltezzaAnta);
    const double heightTextW = EstimatedTextWidth(heightText, t);

    // Room around the sashes: the rod labels B and D above and below, the width dimension and
    // a note under them; C and the height dimension on the hinge side; A beyond the handle, or
    // the side sash's hinges there.
    const double left = hingeW / 2 + 4 * gap + t + heightTextW;
    const double right = doppia ? hingeW / 2 + gap : handleW / 2 + 2 * gap + t;
    const double top = 2 * gap + t;
    const double bottom = 4.5 * gap + 3 * t;

    const double totalMm = s.LarghezzaAnta + (doppia ? s.LarghezzaAntaAffiancata : 0);
    const double scale =
        std::max(std::min((width - left - right) / totalMm, (height - top - bottom) / s.AltezzaAnta), 1e-4);
    const double sashW = s.LarghezzaAnta * scale, sideW = doppia ? s.LarghezzaAntaAffiancata * scale : 0;
    const double sashH = s.AltezzaAnta * scale;
    const double profile = std::max(kProfileMm * scale, 0.4);

    const double x0 = (width - (left + sashW + sideW + right)) / 2 + left;
    const double x1 = x0 + sashW;
    const double x2 = x1 + sideW;
    const double y0 = (height - (top + sashH + bottom)) / 2 + top;
    const double y1 = y0 + sashH;
    const double midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;

    // The sash with its glass and the marks of its opening.
    d.rects.push_back({DrawingPart::Sash, x0, y0, sashW, sashH});
    const double gx0 = x0 + profile, gx1 = x1 - profile, gy0 = y0 + profile, gy1 = y1 - profile;
    d.rects.push_back({DrawingPart::Glass, gx0, gy0, gx1 - gx0, gy1 - gy0});
    d.lines.push_back({DrawingPart::TurnMark, gx0, gy0, gx1, midY});
    d.lines.push_back({DrawingPart::TurnMark, gx0, gy1, gx1, midY});
    d.lines.push_back({DrawingPart::TiltMark, gx0, gy1, midX, gy0});
    d.lines.push_back({DrawingPart::TiltMark, gx1, gy1, midX, gy0});
    auto addHinges = [&](double x)
    {
        d.rects.push_back({DrawingPart::Hinge, x - hingeW / 2, y0 + profile, hingeW, hingeH});
        d.rects.push_back({DrawingPart::Hinge, x - hingeW / 2, y1 - profile - hingeH, hingeW, hingeH});
    };
    addHinges(x0);

    // The side sash turns only, on hinges at its outer edge.
    if (doppia)
    {
        d.rects.push_back({DrawingPart::SideSash, x1, y0, sideW, sashH});
        const double sx0 = x1 + profile, sx1 = x2 - profile;
        d.rects.push_back({DrawingPart::SideGlass, sx0, gy0, sx1 - sx0, gy1 - gy0});
        d.lines.push_back({DrawingPart::SideTurnMark, sx1, gy0, sx0, midY});
        d.lines.push_back({DrawingPart::SideTurnMark, sx1, gy1, sx0, midY});
        addHinges(x2);
    }

    // The handle on the sash's profile, at mid height unless the entry asks for a low one.
    const int lowHandle = LowHandleHeight(s);
    const double hx = x1 - profile / 2;
    const double hy = lowHandle ? y1 - lowHandle * scale : midY;
    d.rects.push_back({DrawingPart::Handle, hx - handleW / 2, hy - handleH / 2, handleW, handleH});
    d.rects.push_back({DrawingPart::Handle, hx - leverW / 2, hy, leverW, std::min(leverH, y1 - hy)});
    const double handleInside = hx - handleW / 2 - gap;
    if (lowHandle)
    {
        const wxString text = wxS("H ") + IntToString(lowHandle);
        d.texts.push_back(
            {DrawingPart::HandleHeight, text, handleInside - EstimatedTextWidth(text, t) / 2, hy, t, false, true});
    }

    // The rods: A on the handle side (inside the sash where the side sash meets it), B at the
    // top, C on the hinge side, D at the bottom. A vertical label longer than its room gets a
    // smaller font, down to a limit.
    auto fitted = [&](const wxString& text, double room)
    {
        const double length = EstimatedTextWidth(text, t);
        return length <= room ? t : std::max(t * room / length, 0.6 * t);
    };
    const wxString labelA = RodLabel(s, kRodLetters[0]);
    if (doppia)
    {
        // Between the top of the glass and the handle, clear of the marks' meeting point; laid
        // flat when a low sash leaves no room for it upright.
        const double room = hy - handleH / 2 - gy0 - 2 * gap;
        const double yA = (gy0 + hy - handleH / 2) / 2;
        if (EstimatedTextWidth(labelA, t) <= room)
            d.texts.push_back({DrawingPart::RodLabel, labelA, handleInside - t / 2, yA, t, true, true});
        else
        {
            const double size = std::min(t, std::max(room + 2 * gap - 0.3 * t, 0.6 * t));
            d.texts.push_back({DrawingPart::RodLabel, labelA, handleInside - EstimatedTextWidth(labelA, size) / 2, yA,
                               size, false, true});
        }
    }
    else
        d.texts.push_back({DrawingPart::RodLabel, labelA, std::max(x1, hx + handleW / 2) + gap + t / 2, midY,
                           fitted(labelA, sashH), true, false});
    d.texts.push_back({DrawingPart::RodLabel, RodLabel(s, kRodLetters[1]), midX, y0 - gap - t / 2, t});
    const double xC = x0 - hingeW / 2 - gap - t / 2;
    const wxString labelC = RodLabel(s, kRodLetters[2]);
    d.texts.push_back({DrawingPart::RodLabel, labelC, xC, midY, fitted(labelC, sashH), true, false});
    d.texts.push_back({DrawingPart::RodLabel, RodLabel(s, kRodLetters[3]), midX, y1 + gap + t / 2, t});

    // The width dimension under the sashes, a chain of two for a double window.
    const double yd = y1 + 2.5 * gap + 2 * t;
    const double yWidthText = yd - gap / 2 - t / 2;
    d.lines.push_back({DrawingPart::DimensionLine, x0, yd, doppia ? x2 : x1, yd});
    for (const double x : doppia ? std::vector<double>{x0, x1, x2} : std::vector<double>{x0, x1})
    {
        d.lines.push_back({DrawingPart::DimensionLine, x, y1 + gap / 2, x, yd + gap / 2});
        AddTicks(d, x, yd, tick);
    }
    d.texts.push_back({DrawingPart::WidthText, IntToString(s.LarghezzaAnta), midX, yWidthText, t});
    if (doppia)
        d.texts.push_back(
            {DrawingPart::SideWidthText, IntToString(s.LarghezzaAntaAffiancata), (x1 + x2) / 2, yWidthText, t});

    // The height dimension beyond C, its text level with the middle of the sash.
    const double xh = xC - t / 2 - gap;
    d.lines.push_back({DrawingPart::DimensionLine, xh, y0, xh, y1});
    for (const double y : {y0, y1})
    {
        d.lines.push_back({DrawingPart::DimensionLine, x0 - hingeW / 2 - gap / 2, y, xh - gap / 2, y});
        AddTicks(d, xh, y, tick);
    }
    d.texts.push_back({DrawingPart::HeightText, heightText, xh - gap - heightTextW / 2, midY, t});

    if (IsManovraLogica(s))
        d.texts.push_back(
            {DrawingPart::Caption, _("Tipo di manovra") + wxS(": ") + _("Logica"), (x0 + x2) / 2, yd + gap + t / 2, t});

    if (IsAperturaDestra(s))
        Mirror(d);
    return d;
}
