#pragma once

class wxListCtrl;

// The width a list column needs so that its heading is read whole, and at least `minimum`:
// the headings of some languages are longer than the widths chosen for the Italian ones.
int HeadingWidth(wxListCtrl& list, int column, int minimum);
