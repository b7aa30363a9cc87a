#pragma once

#include <wx/string.h>

// The program's identity, fixed for the whole run.
inline wxString GetAppTitle() { return wxS("Kolmexa4"); }
inline wxString GetProgramVersion() { return wxS("1.25"); }
// Oldest catalogue structure version accepted; compared as text, not as a number.
inline wxString GetDataVersion() { return wxS("20101217"); }
inline wxString GetCatalogueFileName() { return wxS("Kolmexa4.km4data"); }
inline wxString GetVendorName() { return wxS("Tarvo"); }
