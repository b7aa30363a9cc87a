#pragma once

// Pictures carried inside an HTML document as "data:" addresses, so that the document stands
// alone: the same bytes serve the print, the preview and an exported file, and no picture
// file has to be written beside it or cleaned up after it.

#include <wx/string.h>

#include <string>

// "data:image/png;base64,..." for the bytes of a PNG.
wxString PngDataUrl(const std::string& png);

// Lets the toolkit's file system, and so its HTML engine, open "data:" addresses written in
// base64. Registered once for the whole run; further calls do nothing.
void RegisterDataUrlHandler();
