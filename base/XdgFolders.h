#pragma once

#include <wx/string.h>

// A base folder of the desktop's conventions: the variable's value when it names an absolute
// path, otherwise the home folder followed by homeDefault (e.g. "/.local/share"). A relative
// value is ignored, as the conventions ask.
wxString XdgBaseFolder(const wxString& variable, const wxString& homeDefault);
