// What every km4 command may call, linked into km4 and into its catalogue module alike.

#include "tools/km4/Command.h"

#include "app/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace
{

// A view, not a copy: the array handed to UseCommandTable must outlive every later lookup. Until
// it is set the span is empty, and UsageError prints nothing but still returns 2.
std::span<const Km4Command> gCommands;

} // namespace

void UseCommandTable(std::span<const Km4Command> commands)
{
    gCommands = commands;
}

std::span<const Km4Command> CommandTable()
{
    return gCommands;
}

bool ParseInt(const wxString& text, int& value)
{
    long parsed = 0;
    // long can be wider than int: 3000000000 may parse as a long, yet exceeds INT_MAX, so it is
    // refused rather than wrapped. value is left untouched on failure.
    if (!text.ToLong(&parsed) || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

void PrintLine(const wxString& text)
{
    std::printf("%s\n", text.utf8_str().data());
}

int UsageError(const char* name)
{
    for (const Km4Command& c : gCommands)
        if (std::strcmp(c.name, name) == 0)
            std::fprintf(stderr, "usage: km4 %s %s\n", c.name, c.usage);
    return 2;
}

wxString ProgramFolder()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    return exe.GetPath(wxPATH_GET_VOLUME);
}

LanguageChoice UseLanguage(wxLocale& locale, int language)
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    // GetPathWithSep already ends in a separator, so the folder name is appended bare.
    return StartLanguage(locale, language, exe.GetPathWithSep() + wxS("languages"));
}
