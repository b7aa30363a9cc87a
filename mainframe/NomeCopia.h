#pragma once

#include <wx/string.h>

#include <vector>

// The name for a copy of the entry `nome`, distinct from every name in `nomi`: the name
// without a copy number of its own (" (N)", N >= 2) followed by the lowest free number from
// 2 on, so that "Bagno", "Bagno (2)" and a copy of "Bagno (2)" become "Bagno (3)".
wxString NomeCopia(const wxString& nome, const std::vector<wxString>& nomi);
