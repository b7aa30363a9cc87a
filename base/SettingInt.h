#pragma once

#include <wx/string.h>

class wxConfigBase;

// An integer setting under the config's current path: only a whole number in range counts
// (blanks around it allowed); anything else, or no key, gives defaultValue.
int ReadSettingInt(wxConfigBase& config, const wxString& key, int defaultValue);
