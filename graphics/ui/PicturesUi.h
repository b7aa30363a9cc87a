#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

#include "job/SerramentoFacts.h"

#include <array>

// The four window pictures of the window entry dialog, 166 by 157 pixels each.
wxBitmap GetWindowPicture(WindowPicture which);

// The four pictures, each made once for the whole run when first shown (decoding all four
// would delay the program's start); every window entry dialog borrows them.
class CWindowPictures
{
public:
    void Load();
    const wxBitmap& Get(WindowPicture which) const;

private:
    mutable std::array<wxBitmap, 4> m_bitmaps;
};

// The images are addressed by their historical file names, but no file is read: the data is
// compiled in. An unknown name gives wxNullBitmap, or an empty bundle for the icon.
wxBitmap GetToolbarBitmap(const wxString& name);
wxBitmap GetDialogPictureResource(const wxString& name);
wxIconBundle GetProgramIcon(const wxString& name);
