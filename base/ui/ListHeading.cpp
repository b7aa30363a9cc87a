/*
 * Measures a heading in the list's current font to find a fitting column width.
 */
#include "base/ui/ListHeading.h"

#include <wx/listctrl.h>

#include <algorithm>

namespace {

// Room GTK leaves around a heading's text.
constexpr int kHeadingPadding = 10;

} // namespace

int HeadingWidth(wxListCtrl& list, int column, int minimum)
{
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    if (!list.GetColumn(column, heading))
        return minimum;
    // With minimum 80, a 95-pixel text gives 105.
    return std::max(minimum, list.GetTextExtent(heading.GetText()).x + kHeadingPadding);
}
