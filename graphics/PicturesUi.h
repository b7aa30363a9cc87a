#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

#include "graphics/WindowPicture.h"

// The four window pictures of the window entry dialog, 166 by 157 pixels each.
wxBitmap GetWindowPicture(WindowPicture which);

// The images are addressed by their historical file names, but no file is read: the data is
// compiled in. An unknown name gives wxNullBitmap, or an empty bundle for the icon.
wxBitmap GetToolbarBitmap(const wxString& name);
wxBitmap GetDialogPictureResource(const wxString& name);
wxIconBundle GetProgramIcon(const wxString& name);
