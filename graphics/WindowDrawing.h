#pragma once

// The workshop's drawing of one window entry, seen from inside and to scale: the sash (and the
// side sash of a double window), the elevation marks of the opening, hinges, handle, the rod
// positions A to D with their codes and the dimension lines. It is first laid out as plain
// shapes in millimetres of the box it will fill (x to the right, y downwards from the box's top
// left corner), so the layout is checked without drawing it; WindowDrawingCairo.h draws it.

#include <wx/string.h>

#include <vector>

class CSerramento;

// What a shape stands for: the renderer picks its pen by it, the tests find shapes by it.
enum class DrawingPart
{
    Sash,          // outline of the sash that carries the hardware
    Glass,         // its glass
    SideSash,      // outline of the side sash of a double window
    SideGlass,     // its glass
    SideTurnMark,  // the side sash's marks: it turns only
    TurnMark,      // dashed, from the hinge side to the handle side
    TiltMark,      // dashed, from the bottom to the top
    Hinge,         // on the hinge side
    Handle,        // on the handle side
    DimensionLine, // dimension and extension lines with their ticks
    WidthText,     // sash width
    HeightText,    // sash height
    SideWidthText, // side sash width
    HandleHeight,  // "H 350" beside a low handle
    RodLabel,      // "A 4700.1050": the rod letter and the code of its parts-list line
    Caption,       // a note under the drawing
};

struct DrawingLine
{
    DrawingPart part;
    double x1, y1, x2, y2;
};

struct DrawingRect
{
    DrawingPart part;
    double x, y, w, h;
};

// A text centred on x, y; a vertical one reads from the bottom up. size is the font size in mm.
struct DrawingText
{
    DrawingPart part;
    wxString text;
    double x, y;
    double size;
    bool vertical = false;
    // Drawn on a white ground, over the lines it lies on.
    bool cleared = false;
};

struct WindowDrawing
{
    double width = 0, height = 0; // the box, mm
    std::vector<DrawingRect> rects;
    std::vector<DrawingLine> lines;
    std::vector<DrawingText> texts;
};

// Whether the entry's values can be drawn: the type and hand known, every size inside the
// range the hardware system is made for. Otherwise the fixed picture of its type stands in.
bool CanDrawWindow(const CSerramento& s);

// The drawing of an entry, filling a box of width by height mm; nothing for an entry that
// CanDrawWindow refuses. The texts are in the interface language.
WindowDrawing DescribeWindow(const CSerramento& s, double width, double height);

// Roughly how wide a text of the drawing's font is, mm: for the layout, which must keep texts
// apart without a font at hand.
double EstimatedTextWidth(const wxString& text, double size);
