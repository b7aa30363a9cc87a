/*
 * Parses a stored setting strictly, falling back to the caller's default.
 */
#include "base/SettingInt.h"

#include <wx/confbase.h>

#include <climits>

int ReadSettingInt(wxConfigBase& config, const wxString& key, int defaultValue)
{
    wxString text;
    if (!config.Read(key, &text))
        return defaultValue;
    long value = 0;
    text.Trim(true).Trim(false);
    // ToCLong ignores the locale; long may be wider than int.
    if (!text.ToCLong(&value) || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}
