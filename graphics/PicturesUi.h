#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

// The four window pictures of the window entry dialog, 166 by 157 pixels each.
enum class WindowPicture { SingolaR, SingolaL, DoppiaR, DoppiaL };

wxBitmap GetWindowPicture(WindowPicture which);

// Tipologia 0 is the single sash, any other value the double one; Apertura 1 opens to the
// right, any other value to the left.
WindowPicture WindowPictureFor(int tipologia, int apertura);

// The images are addressed by their historical file names, but no file is read: the data is
// compiled in. An unknown name gives wxNullBitmap, or an empty bundle for the icon.
wxBitmap GetToolbarBitmap(const wxString& name);
wxBitmap GetDialogPictureResource(const wxString& name);
wxIconBundle GetProgramIcon(const wxString& name);
