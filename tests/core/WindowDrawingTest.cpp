/*
 * Checks the description that DescribeWindow makes of a window entry, and the ways it reaches the
 * page: DrawWindow onto a cairo context and WindowDrawingPng into PNG bytes. A table of entries at
 * ordinary and extreme sizes runs through three of the tests, which take the parts out of the
 * description by kind and compare their geometry. The PDF and PNG tests then render an entry and
 * look for the same parts at the described places. Coordinates are millimetres from the top left
 * corner of the drawing's box, with y growing downwards.
 */
#include "core/ReportFixture.h"

#include "app/Language.h"

#include "graphics/WindowDrawing.h"
#include "graphics/WindowDrawingCairo.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <regex>

using namespace report_test;

namespace
{

// Box in millimetres that the described drawings must fit. The tolerance only absorbs rounding in
// positions that should be equal.
constexpr double kBoxW = 90, kBoxH = 80;
constexpr double kTolerance = 0.01;

// With the defaults it makes a single window, hinged on the left and without a side sash. A double
// window needs tipologia 1 and a side width, as CanDrawWindow refuses a double one whose side
// width is 0.
CSerramento Entry(int width, int height, int tipologia = 0, int apertura = 0, int side = 0)
{
    CSerramento s = Serramento(wxS("F1"), 1, {});
    s.LarghezzaAnta = width;
    s.AltezzaAnta = height;
    s.Tipologia = tipologia;
    s.Apertura = apertura;
    s.LarghezzaAntaAffiancata = side;
    return s;
}

// The pointers lead into d.rects, so the description must outlive them and must not change
// meanwhile. They keep the order of the description, on which the hinge checks rely.
std::vector<const DrawingRect*> Rects(const WindowDrawing& d, DrawingPart part)
{
    std::vector<const DrawingRect*> found;
    for (const DrawingRect& r : d.rects)
        if (r.part == part)
            found.push_back(&r);
    return found;
}

std::vector<const DrawingLine*> Lines(const WindowDrawing& d, DrawingPart part)
{
    std::vector<const DrawingLine*> found;
    for (const DrawingLine& l : d.lines)
        if (l.part == part)
            found.push_back(&l);
    return found;
}

std::vector<const DrawingText*> Texts(const WindowDrawing& d, DrawingPart part)
{
    std::vector<const DrawingText*> found;
    for (const DrawingText& t : d.texts)
        if (t.part == part)
            found.push_back(&t);
    return found;
}

// Gives null both when the part is absent and when it occurs more than once, so a non-null result
// also proves that the text was drawn a single time.
const DrawingText* Text(const WindowDrawing& d, DrawingPart part)
{
    const auto found = Texts(d, part);
    return found.size() == 1 ? found.front() : nullptr;
}

// Finds a rod's label by the first character of its text, which is the rod letter whether or not a
// code follows, as in "A AS1050" and plain "D".
const DrawingText* RodLabel(const WindowDrawing& d, wxChar letter)
{
    for (const DrawingText* t : Texts(d, DrawingPart::RodLabel))
        if (t->text[0] == letter)
            return t;
    return nullptr;
}

struct Box
{
    double left, top, right, bottom;
};

// A text is placed by its centre, so half its width and half its size go to each side, and a
// vertical text swaps the two. With an estimated width of 20 and a size of 3, a text centred at
// 50, 40 covers 40 to 60 by 38.5 to 41.5 when level, and 48.5 to 51.5 by 30 to 50 when vertical.
Box TextBox(const DrawingText& t)
{
    const double w = EstimatedTextWidth(t.text, t.size) / 2, h = t.size / 2;
    return t.vertical ? Box{t.x - h, t.y - w, t.x + h, t.y + w} : Box{t.x - w, t.y - h, t.x + w, t.y + h};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double MidX(const DrawingRect& r)
{
    return r.x + r.w / 2;
}

double MidY(const DrawingRect& r)
{
    return r.y + r.h / 2;
}

// An entry together with what its drawing must show. hingesLeft is written out by hand instead of
// being worked out from Apertura, so that the tests hold an expectation of their own.
struct Case
{
    const char* name;
    CSerramento entry;
    bool hingesLeft;
    std::optional<int> handleHeight; // mm from the bottom when a low handle is asked for
};

// Manovra 1 is the tilt-first sequence, the one that gets a caption under the drawing.
CSerramento Logica(CSerramento s)
{
    s.Manovra = 1;
    return s;
}

// Sets one of two flags: the conditional picks the field itself, not its value, and the assignment
// goes to that field. The cases expect a handle at 300 mm for true and at 350 mm for false.
CSerramento LowHandle(CSerramento s, bool h300)
{
    (h300 ? s.AltCremonese300 : s.AltCremMartInf350) = true;
    return s;
}

CSerramento HingeType(CSerramento s, int code)
{
    s.TipoCerniera = code;
    return s;
}

// Rod lines with codes as long as the catalogue's, so that the labels take their real room.
std::vector<CArticolo> RealRods()
{
    // The drawing takes the letter from the description and the code from the first field, so the
    // first line becomes a label such as "A 4740.1050".
    return {Riga(wxS("4740.1050"), wxS("ASTA A: Asta 1050"), 1, wxS(""), 1),
            Riga(wxS("4740.0650"), wxS("ASTA B: Asta 650"), 1, wxS(""), 1),
            Riga(wxS("4740.1250"), wxS("ASTA C: Asta 1250"), 1, wxS(""), 1),
            Riga(wxS("4740.0450"), wxS("ASTA D: Asta 450"), 1, wxS(""), 1)};
}

CSerramento WithRods(CSerramento s)
{
    s.Articoli = RealRods();
    return s;
}

// Besides everyday windows the table holds the corners of the allowed range, 360 to 1700 wide and
// 700 to 2700 high, where room is shortest. The largest double window is 3400 mm wide, so in a 90
// mm box its scale is at most 90 / 3400, about 0.026. The narrow and tall one is at most 80 / 2700
// of its size, which leaves a sash under 11 mm wide for the marks and labels. A new case is picked
// up by all the tests that loop over the table.
std::vector<Case> Cases()
{
    return {
        {"single left", WithRods(Entry(1000, 1400)), true, std::nullopt},
        {"single right", WithRods(Entry(1000, 1400, 0, 1)), false, std::nullopt},
        {"double left", WithRods(Entry(800, 1500, 1, 0, 600)), true, std::nullopt},
        {"double right", WithRods(Entry(800, 1500, 1, 1, 600)), false, std::nullopt},
        {"tilt first", WithRods(Logica(Entry(900, 1200))), true, std::nullopt},
        {"low handle", WithRods(LowHandle(Entry(700, 1300, 0, 1), false)), false, 350},
        {"300 mm handle", WithRods(LowHandle(Entry(700, 1300), true)), true, 300},
        {"smallest", WithRods(Entry(360, 700)), true, std::nullopt},
        {"largest", WithRods(HingeType(Entry(1700, 2700, 1, 1, 1700), 1)), false, std::nullopt},
        {"narrow and tall", WithRods(Entry(360, 2700)), true, std::nullopt},
        {"wide and low double", WithRods(Entry(1700, 700, 1, 0, 1700)), true, std::nullopt},
    };
}

} // namespace

TEST(WindowDrawing, EntriesThatCannotBeDrawnFallBackToThePicture)
{
    struct Refused
    {
        const char* name;
        CSerramento entry;
    };
    // The rows about limits stand one millimetre outside them, 359, 699, 2701, 1501 and 1701, so a
    // limit moved by a single millimetre shows up here.
    const Refused refused[] = {
        {"no sizes", Entry(0, 0)},
        {"width 0", Entry(0, 1400)},
        {"narrower than the system", Entry(359, 1400)},
        {"lower than the system", Entry(800, 699)},
        {"higher than the system", Entry(800, 2701)},
        {"wider than its flush hinge carries", HingeType(Entry(1501, 1400), 4)},
        {"double without side sash", Entry(800, 1400, 1, 0, 0)},
        {"side sash too wide", Entry(800, 1400, 1, 0, 1701)},
        {"unknown type", Entry(800, 1400, 2)},
        {"unknown hand", Entry(800, 1400, 0, 2)},
        {"negative", Entry(-800, -1400)},
    };
    for (const Refused& r : refused)
    {
        EXPECT_FALSE(CanDrawWindow(r.entry)) << r.name;
        // Filled beforehand, so that the check for empty proves the function clears its output on
        // refusal and does not just leave it alone.
        std::string png = "old";
        EXPECT_FALSE(WindowDrawingPng(r.entry, kBoxW, kBoxH, 300, png)) << r.name;
        EXPECT_TRUE(png.empty()) << r.name;
    }
    // Drawn anyway, they leave the page untouched and usable.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    // One context serves all the refused entries. Cairo keeps the first error of a context for
    // good, so checking the status after each call names the entry that caused it.
    cairo_t* cr = cairo_create(surface);
    for (const Refused& r : refused)
    {
        EXPECT_TRUE(DescribeWindow(r.entry, kBoxW, kBoxH).rects.empty()) << r.name;
        DrawWindow(cr, r.entry, 0, 0, kBoxW, kBoxH);
        EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(cr)) << r.name;
    }
    // Box sizes that leave no room. NaN needs its own row because each ordered comparison with it
    // is false, so a plain test for "zero or less" would let it through. The size is tried as the
    // width when describing and as the height when drawing.
    for (const double size : {0.0, -5.0, std::nan("")})
    {
        EXPECT_TRUE(DescribeWindow(Entry(1000, 1400), size, kBoxH).rects.empty());
        DrawWindow(cr, Entry(1000, 1400), 0, 0, kBoxW, size);
        EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(cr));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // The accepted side of the same limits: 1500 still goes with hinge type 4, and 1700 goes with
    // the default hinge, which shows that the lower limit belongs to the hinge and not to the
    // system.
    EXPECT_TRUE(CanDrawWindow(HingeType(Entry(1500, 1400), 4)));
    EXPECT_TRUE(CanDrawWindow(Entry(1700, 1400)));
}

TEST(WindowDrawing, SashesAreDrawnToScaleInsideTheBox)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const CSerramento& s = c.entry;
        ASSERT_TRUE(CanDrawWindow(s));
        const WindowDrawing d = DescribeWindow(s, kBoxW, kBoxH);
        const auto sash = Rects(d, DrawingPart::Sash);
        // The count is asserted, not just expected, because the lines below read the first
        // element.
        ASSERT_EQ(1u, sash.size());
        // The scale is taken from the height and then applied to the widths, so a drawing
        // stretched in one direction fails. A sash of 1000 by 1400 drawn 56 high has a scale of
        // 0.04 and must be 40 wide.
        const double scale = sash[0]->h / s.AltezzaAnta;
        EXPECT_NEAR(s.LarghezzaAnta * scale, sash[0]->w, kTolerance);

        const auto side = Rects(d, DrawingPart::SideSash);
        ASSERT_EQ(s.Tipologia == 1 ? 1u : 0u, side.size());
        if (!side.empty())
        {
            EXPECT_NEAR(s.LarghezzaAntaAffiancata * scale, side[0]->w, kTolerance);
            EXPECT_NEAR(sash[0]->h, side[0]->h, kTolerance);
            // The side sash stands on the handle side of the sash, edge to edge.
            if (c.hingesLeft)
                EXPECT_NEAR(sash[0]->x + sash[0]->w, side[0]->x, kTolerance);
            else
                EXPECT_NEAR(side[0]->x + side[0]->w, sash[0]->x, kTolerance);
        }

        // Nothing leaves the box and no text covers another.
        for (const DrawingRect& r : d.rects)
        {
            // No tolerance here: a part that reaches past the box by the smallest amount fails.
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, kBoxW);
            EXPECT_LE(r.y + r.h, kBoxH);
        }
        // The inner loop starts after the current text, so each pair is compared once and no text
        // with itself. The room a text takes is the estimate of EstimatedTextWidth, not the
        // measured glyphs.
        for (size_t i = 0; i < d.texts.size(); ++i)
        {
            const Box a = TextBox(d.texts[i]);
            EXPECT_GE(a.left, 0) << d.texts[i].text;
            EXPECT_GE(a.top, 0) << d.texts[i].text;
            EXPECT_LE(a.right, kBoxW) << d.texts[i].text;
            EXPECT_LE(a.bottom, kBoxH) << d.texts[i].text;
            for (size_t j = i + 1; j < d.texts.size(); ++j)
                EXPECT_FALSE(Overlap(a, TextBox(d.texts[j]))) << d.texts[i].text << " over " << d.texts[j].text;
        }
        // A and C, along the upright edges, stay within the sash's height.
        for (const DrawingText* t : Texts(d, DrawingPart::RodLabel))
            if (t->text[0] == 'A' || t->text[0] == 'C')
            {
                // These two labels run along upright edges, so a long code on a low sash is what
                // could push them past its top or bottom.
                EXPECT_GE(TextBox(*t).top, sash[0]->y - kTolerance) << t->text;
                EXPECT_LE(TextBox(*t).bottom, sash[0]->y + sash[0]->h + kTolerance) << t->text;
            }
    }
}

TEST(WindowDrawing, DimensionTextsStandBesideTheirSashes)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const CSerramento& s = c.entry;
        const WindowDrawing d = DescribeWindow(s, kBoxW, kBoxH);
        // The vector from Rects is gone after this statement, but its pointer leads into d, so the
        // reference stays good as long as d lives. at(0) throws if there is no sash, which fails
        // the test instead of reading past the end.
        const DrawingRect& sash = *Rects(d, DrawingPart::Sash).at(0);

        const DrawingText* width = Text(d, DrawingPart::WidthText);
        ASSERT_NE(nullptr, width);
        // The text gives the real size in millimetres from the entry, not the length of the drawn
        // line.
        EXPECT_EQ(wxString::Format("%d", s.LarghezzaAnta), width->text);
        EXPECT_NEAR(MidX(sash), width->x, kTolerance);
        EXPECT_GT(TextBox(*width).top, sash.y + sash.h);

        // The height dimension is on the hinge side, level with the middle of the sash.
        const DrawingText* height = Text(d, DrawingPart::HeightText);
        ASSERT_NE(nullptr, height);
        EXPECT_EQ(wxString::Format("%d", s.AltezzaAnta), height->text);
        EXPECT_NEAR(MidY(sash), height->y, kTolerance);
        // The comparison uses the near edge of the text's box, so the whole text must be clear of
        // the sash and not just its centre.
        if (c.hingesLeft)
            EXPECT_LT(TextBox(*height).right, sash.x);
        else
            EXPECT_GT(TextBox(*height).left, sash.x + sash.w);

        const DrawingText* side = Text(d, DrawingPart::SideWidthText);
        if (s.Tipologia == 1)
        {
            ASSERT_NE(nullptr, side);
            EXPECT_EQ(wxString::Format("%d", s.LarghezzaAntaAffiancata), side->text);
            EXPECT_NEAR(MidX(*Rects(d, DrawingPart::SideSash).at(0)), side->x, kTolerance);
            // The two width texts of a double window share one level, as they belong to one row of
            // dimensions.
            EXPECT_NEAR(width->y, side->y, kTolerance);
        }
        else
            EXPECT_EQ(nullptr, side);

        // Each dimension text has its dimension line just under it (width) or beside it (height).
        bool widthLine = false, heightLine = false;
        // The part says only that a line belongs to a dimension, not to which, so the width and
        // height lines are recognised by their position.
        for (const DrawingLine* l : Lines(d, DrawingPart::DimensionLine))
        {
            // The width line is level, lies below the centre of the text by less than one and a
            // half text sizes (under 4.5 mm for a size of 3) and covers the whole width of the
            // sash. It may be longer than the sash.
            if (l->y1 == l->y2 && l->y1 > width->y && l->y1 - width->y < width->size * 1.5 &&
                std::min(l->x1, l->x2) <= sash.x + kTolerance && std::max(l->x1, l->x2) >= sash.x + sash.w - kTolerance)
                widthLine = true;
            // The height line runs from the top of the sash to its bottom, in that order, and
            // stands between the sash and the height text.
            if (l->x1 == l->x2 && std::abs(l->y1 - sash.y) < kTolerance &&
                std::abs(l->y2 - sash.y - sash.h) < kTolerance)
                heightLine = (c.hingesLeft ? l->x1 < sash.x && l->x1 > TextBox(*height).right
                                           : l->x1 > sash.x + sash.w && l->x1 < TextBox(*height).left);
        }
        EXPECT_TRUE(widthLine);
        EXPECT_TRUE(heightLine);

        const DrawingText* caption = Text(d, DrawingPart::Caption);
        if (s.Manovra == 1)
        {
            ASSERT_NE(nullptr, caption);
            EXPECT_EQ(wxS("Tipo di manovra: Logica"), caption->text);
            // Top against bottom, so the caption must be wholly below the width text, not just
            // lower.
            EXPECT_GT(TextBox(*caption).top, TextBox(*width).bottom);
        }
        else
            EXPECT_EQ(nullptr, caption);
    }
}

TEST(WindowDrawing, OpeningMarksHingesAndHandleFollowTheHand)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const CSerramento& s = c.entry;
        const WindowDrawing d = DescribeWindow(s, kBoxW, kBoxH);
        const DrawingRect& sash = *Rects(d, DrawingPart::Sash).at(0);
        const DrawingRect& glass = *Rects(d, DrawingPart::Glass).at(0);
        // The marks are drawn on the glass, so their ends are compared with the edges of the glass
        // and not with those of the sash.
        const double hingeX = c.hingesLeft ? glass.x : glass.x + glass.w;
        const double handleX = c.hingesLeft ? glass.x + glass.w : glass.x;

        // Turn: from the two corners of the hinge side to the middle of the handle side.
        const auto turn = Lines(d, DrawingPart::TurnMark);
        ASSERT_EQ(2u, turn.size());
        for (const DrawingLine* l : turn)
        {
            // The direction of the lines counts: the first point is on the hinge side and the
            // second is where the two lines meet.
            EXPECT_NEAR(hingeX, l->x1, kTolerance);
            EXPECT_NEAR(handleX, l->x2, kTolerance);
            EXPECT_NEAR(MidY(glass), l->y2, kTolerance);
        }
        // Taking the smaller and the larger start leaves open which of the two lines is described
        // first.
        EXPECT_NEAR(glass.y, std::min(turn[0]->y1, turn[1]->y1), kTolerance);
        EXPECT_NEAR(glass.y + glass.h, std::max(turn[0]->y1, turn[1]->y1), kTolerance);

        // Tilt: from the two bottom corners to the middle of the top.
        const auto tilt = Lines(d, DrawingPart::TiltMark);
        ASSERT_EQ(2u, tilt.size());
        for (const DrawingLine* l : tilt)
        {
            EXPECT_NEAR(glass.y + glass.h, l->y1, kTolerance);
            EXPECT_NEAR(MidX(glass), l->x2, kTolerance);
            EXPECT_NEAR(glass.y, l->y2, kTolerance);
        }
        // The starts lie a full glass width apart, so one line rises from each bottom corner.
        EXPECT_NEAR(glass.w, std::abs(tilt[0]->x1 - tilt[1]->x1), kTolerance);

        // Two hinges on the sash's hinge edge, two more on the side sash's outer edge.
        const double hingeEdge = c.hingesLeft ? sash.x : sash.x + sash.w;
        const auto hinges = Rects(d, DrawingPart::Hinge);
        ASSERT_EQ(s.Tipologia == 1 ? 4u : 2u, hinges.size());
        // The order of the hinges is part of what is checked: upper and lower of the main sash
        // first, then those of the side sash.
        EXPECT_NEAR(hingeEdge, MidX(*hinges[0]), kTolerance);
        EXPECT_NEAR(hingeEdge, MidX(*hinges[1]), kTolerance);
        EXPECT_LT(MidY(*hinges[0]), MidY(sash));
        EXPECT_GT(MidY(*hinges[1]), MidY(sash));
        if (s.Tipologia == 1)
        {
            const DrawingRect& side = *Rects(d, DrawingPart::SideSash).at(0);
            // The side sash is hinged on the edge away from the main sash, which is its right edge
            // when the main sash has its hinges on the left.
            const double outer = c.hingesLeft ? side.x + side.w : side.x;
            EXPECT_NEAR(outer, MidX(*hinges[2]), kTolerance);
            // Both ends are measured from the main sash's hinge edge. A mark that ends nearer to
            // it than it starts points from the outer edge towards the main sash.
            for (const DrawingLine* l : Lines(d, DrawingPart::SideTurnMark))
                EXPECT_LT(std::abs(l->x2 - hingeEdge), std::abs(l->x1 - hingeEdge))
                    << "side sash opens towards the sash";
        }

        // The handle on the profile of the handle side, at its height.
        const DrawingRect& handle = *Rects(d, DrawingPart::Handle).at(0);
        const double handleEdge = c.hingesLeft ? sash.x + sash.w : sash.x;
        // Being near the edge is judged in proportion: on a sash 50 wide, a handle centred 2
        // inside its edge passes, as 2 is less than 48 / 4.
        EXPECT_LT(std::abs(MidX(handle) - handleEdge), std::abs(MidX(handle) - hingeEdge) / 4);
        const double scale = sash.h / s.AltezzaAnta;
        const DrawingText* h = Text(d, DrawingPart::HandleHeight);
        if (c.handleHeight)
        {
            // The handle height counts from the bottom while y grows downwards, so it is
            // subtracted. At a scale of 0.05, a height of 350 puts the handle 17.5 above the
            // bottom edge.
            EXPECT_NEAR(sash.y + sash.h - *c.handleHeight * scale, MidY(handle), kTolerance);
            ASSERT_NE(nullptr, h);
            EXPECT_EQ(wxString::Format("H %d", *c.handleHeight), h->text);
            EXPECT_NEAR(MidY(handle), h->y, kTolerance);
            EXPECT_TRUE(c.hingesLeft ? h->x < MidX(handle) : h->x > MidX(handle)) << "the text stands inside the sash";
        }
        else
        {
            // Without a low handle it sits halfway up the sash and no height is written beside it.
            EXPECT_NEAR(MidY(sash), MidY(handle), kTolerance);
            EXPECT_EQ(nullptr, h);
        }
    }
}

TEST(WindowDrawing, RodLettersStandOnTheirEdgesWithTheirCodes)
{
    CSerramento s = Entry(1000, 1400, 0, 0);
    // One line for each way a label can come out: A and C have a code, B has none and shows what
    // follows the colon, and D has no line and shows its letter alone. The kit line comes first to
    // show that lines which are not rods are passed over.
    s.Articoli = {Riga(wxS("4700.L"), wxS("Kit base"), 5, wxS(""), 1),
                  Riga(wxS("AS1050"), wxS("ASTA A: Asta 1050"), 1, wxS(""), 1),
                  Riga(wxS(""), wxS("ASTA B: in dotazione"), 0, wxS(""), 0),
                  Riga(wxS("AS650"), wxS("ASTA C: Asta 650"), 1, wxS(""), 1)};
    struct Hand
    {
        int tipologia, apertura;
        bool hingesLeft;
    };
    for (const Hand& hand : {Hand{0, 0, true}, Hand{0, 1, false}, Hand{1, 0, true}, Hand{1, 1, false}})
    {
        SCOPED_TRACE(testing::Message() << "type " << hand.tipologia << " hand " << hand.apertura);
        s.Tipologia = hand.tipologia;
        s.Apertura = hand.apertura;
        // A double window without a side width could not be drawn, and the label checks would have
        // nothing to look at.
        s.LarghezzaAntaAffiancata = hand.tipologia ? 600 : 0;
        const WindowDrawing d = DescribeWindow(s, kBoxW, kBoxH);
        const DrawingRect& sash = *Rects(d, DrawingPart::Sash).at(0);
        const DrawingText* a = RodLabel(d, 'A');
        const DrawingText* b = RodLabel(d, 'B');
        const DrawingText* c = RodLabel(d, 'C');
        const DrawingText* dd = RodLabel(d, 'D');
        // Checked before use, as RodLabel gives null for a letter it cannot find.
        ASSERT_TRUE(a && b && c && dd);
        EXPECT_EQ(wxS("A AS1050"), a->text);
        EXPECT_EQ(wxS("B in dotazione"), b->text);
        EXPECT_EQ(wxS("C AS650"), c->text);
        EXPECT_EQ(wxS("D"), dd->text);

        // B over the top edge and D under the bottom one, both on the sash's middle.
        EXPECT_NEAR(MidX(sash), b->x, kTolerance);
        EXPECT_LT(TextBox(*b).bottom, sash.y);
        EXPECT_NEAR(MidX(sash), dd->x, kTolerance);
        EXPECT_GT(TextBox(*dd).top, sash.y + sash.h);
        // C outside the hinge edge; A by the handle edge: outside a single sash, inside where
        // the side sash meets it.
        EXPECT_TRUE(c->vertical && a->vertical);
        const double handleEdge = hand.hingesLeft ? sash.x + sash.w : sash.x;
        if (hand.hingesLeft)
            EXPECT_LT(TextBox(*c).right, sash.x);
        else
            EXPECT_GT(TextBox(*c).left, sash.x + sash.w);
        // Inside means clear of both upright edges, so a label lying across an edge counts as
        // outside.
        const bool inside = TextBox(*a).left > sash.x && TextBox(*a).right < sash.x + sash.w;
        EXPECT_EQ(hand.tipologia == 1, inside);
        // The distance allowed grows with the letters: a label of size 2.5 may be centred up to
        // 7.5 from the edge.
        EXPECT_LT(std::abs(a->x - handleEdge), 3 * a->size);
        // A label that stands inside the sash must have its cleared flag set; outside, either
        // value will do.
        EXPECT_TRUE(a->cleared || !inside);
    }
}

TEST(WindowDrawing, RendersAsVectorTextInAPdf)
{
    // A4 in mm, the drawing in a box at 20, 30 as a PDF page would hold it.
    const double boxX = 20, boxY = 30, boxW = 120, boxH = 100;
    // Points per millimetre, about 2.835, since PDF measures in points of 1/72 inch.
    const double pt = 72.0 / 25.4;
    // The three sizes differ, so a number found in the PDF can belong to one dimension only.
    CSerramento s = Entry(1230, 1480, 1, 1, 640);
    std::string pdf;
    // Cairo hands over the PDF piece by piece, and the callback appends each piece to the string
    // passed as closure. The string must therefore live until the surface is finished.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length)
        {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, 210 * pt, 297 * pt);
    cairo_t* cr = cairo_create(surface);
    // After this scaling one unit is one millimetre, so the box can be given to DrawWindow in the
    // units of the description.
    cairo_scale(cr, pt, pt);
    DrawWindow(cr, s, boxX, boxY, boxW, boxH);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(cr));
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so the string is complete only after this
    // call.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);

    CTempDir dir;
    const std::string pdfPath = dir.File(wxS("d.pdf")).utf8_string();
    const std::string bboxPath = dir.File(wxS("d.html")).utf8_string();
    ASSERT_TRUE(WriteFileBytes(pdfPath, pdf));
    // Needs qpdf on the search path, as the next line needs pdftotext. A failed check is recorded
    // and the test goes on, while a failed pdftotext ends it, since the rest reads its output.
    EXPECT_EQ(0, std::system(("qpdf --check '" + pdfPath + "' >/dev/null 2>&1").c_str()));
    ASSERT_EQ(0, std::system(("pdftotext -bbox '" + pdfPath + "' '" + bboxPath + "'").c_str()));
    const std::string bbox = ReadFileBytes(bboxPath);

    // Each dimension text is found as a word where the description put it.
    const WindowDrawing d = DescribeWindow(s, boxW, boxH);
    // The first four groups are the word's box in points and the fifth is the word itself.
    static const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (const DrawingPart part : {DrawingPart::WidthText, DrawingPart::HeightText, DrawingPart::SideWidthText})
    {
        const DrawingText* t = Text(d, part);
        ASSERT_NE(nullptr, t);
        bool found = false;
        for (std::sregex_iterator it(bbox.begin(), bbox.end(), word), last; it != last; ++it)
        {
            if ((*it)[5] != t->text.utf8_string())
                continue;
            found = true;
            // The centre of the word's box is turned back from points into millimetres. The
            // description counts from the corner of the drawing's box, so a text at x 40 is
            // expected at 60 on the page.
            const double x = (std::stod((*it)[1]) + std::stod((*it)[3])) / 2 / pt;
            const double y = (std::stod((*it)[2]) + std::stod((*it)[4])) / 2 / pt;
            EXPECT_NEAR(boxX + t->x, x, 0.5) << t->text;
            EXPECT_NEAR(boxY + t->y, y, 0.8) << t->text;
        }
        EXPECT_TRUE(found) << t->text;
    }
}

TEST(WindowDrawing, PngHasThePrintResolutionAndReadsBack)
{
    std::string png;
    ASSERT_TRUE(WindowDrawingPng(Entry(1000, 1400), 80, 70, 300, png));
    // Holds the place reached in the PNG bytes between the calls of the reading callback.
    struct Reader
    {
        const std::string& bytes;
        size_t at = 0;
    } reader{png};
    cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length)
        {
            auto* r = static_cast<Reader*>(closure);
            // Cairo wants exactly the number of bytes it asks for, so a picture cut short is
            // answered with an error instead of a read past its end.
            if (r->bytes.size() - r->at < length)
                return CAIRO_STATUS_READ_ERROR;
            memcpy(data, r->bytes.data() + r->at, length);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(picture));
    // 80 / 25.4 x 300 is 944.88 and 70 / 25.4 x 300 is 826.77, so neither size comes out whole and
    // both become the nearest pixel.
    EXPECT_EQ(945, cairo_image_surface_get_width(picture));  // 80 mm at 300 dpi
    EXPECT_EQ(827, cairo_image_surface_get_height(picture)); // 70 mm
    // White around the drawing, the sash's dark outline where the description puts it.
    const WindowDrawing d = DescribeWindow(Entry(1000, 1400), 80, 70);
    const DrawingRect& sash = *Rects(d, DrawingPart::Sash).at(0);
    // Reads the pixel at a place given in millimetres. Rows are a stride apart, which is counted
    // in bytes and may exceed the width times four. The mask drops the top byte, which holds no
    // colour.
    auto pixel = [&](double xMm, double yMm)
    {
        const unsigned char* data = cairo_image_surface_get_data(picture);
        const int x = static_cast<int>(xMm * 300 / 25.4), y = static_cast<int>(yMm * 300 / 25.4);
        return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(picture) + 4 * x) &
               0xFFFFFFu;
    };
    EXPECT_EQ(0xFFFFFFu, pixel(0.5, 0.5));
    EXPECT_EQ(0xFFFFFFu, pixel(sash.x - 0.5, MidY(sash)));
    // The lowest byte is the blue part, and below 0x40 of 0xFF it is dark. Half a millimetre
    // further left the page must still be white, so the outline is also thin.
    EXPECT_LT(pixel(sash.x, MidY(sash)) & 0xFF, 0x40u);
    cairo_surface_destroy(picture);
}

TEST(WindowDrawing, TextsFollowTheInterfaceLanguage)
{
    wxLocale locale;
    StartLanguage(locale, wxLANGUAGE_ENGLISH, wxS(KM4_PROGRAM_DIR "/languages"));
    // The tilt-first sequence is chosen because its caption is one of the texts to be translated.
    CSerramento s = Logica(Entry(1000, 1400));
    // A list computed in English, and one line still as an Italian list wrote it.
    s.Articoli = {Riga(wxS("4740.1050"), wxS("ROD A: Rod 1050"), 1, wxS(""), 1),
                  Riga(wxS(""), wxS("ROD B: supplied"), 0, wxS(""), 0),
                  Riga(wxS("4740.1250"), wxS("ASTA C: Asta 1250"), 1, wxS(""), 1)};
    const WindowDrawing d = DescribeWindow(s, kBoxW, kBoxH);
    ASSERT_NE(nullptr, Text(d, DrawingPart::Caption));
    EXPECT_EQ(wxS("Operating sequence: Tilt-first"), Text(d, DrawingPart::Caption)->text);
    // The labels come out alike from "ROD" and "ASTA" lines, so a list stored in one language
    // still gives its codes when the program runs in another.
    EXPECT_EQ(wxS("A 4740.1050"), RodLabel(d, 'A')->text);
    EXPECT_EQ(wxS("B supplied"), RodLabel(d, 'B')->text);
    EXPECT_EQ(wxS("C 4740.1250"), RodLabel(d, 'C')->text);
    EXPECT_EQ(wxS("D"), RodLabel(d, 'D')->text);
}
