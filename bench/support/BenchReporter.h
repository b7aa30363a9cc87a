#pragma once

#include "base/Reporter.h"

#include <cstdio>

// Errors go to stderr and are counted, so a benchmark can refuse to report figures for a
// run that did not do its work; nothing is ever asked.
class CBenchReporter : public IReporter
{
public:
    void ShowInfo(const wxString&) override {}
    void ShowError(const wxString& text) override
    {
        std::fprintf(stderr, "%s\n", text.utf8_str().data());
        ++errors;
    }
    bool AskYesNo(const wxString&) override { return false; }
    int errors = 0;
};
