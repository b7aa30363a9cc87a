/*
 * Sends messages to stderr as UTF-8 and counts only the errors, so that a command can ask later
 * whether any occurred.
 */
#include "tools/km4/StderrReporter.h"

#include <cstdio>

void CStderrReporter::ShowInfo(const wxString& text)
{
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
}

void CStderrReporter::ShowError(const wxString& text)
{
    ++m_errors;
    std::fprintf(stderr, "error: %s\n", text.utf8_str().data());
}

bool CStderrReporter::AskYesNo(const wxString& text)
{
    std::fprintf(stderr, "%s\n(no)\n", text.utf8_str().data());
    return false;
}
