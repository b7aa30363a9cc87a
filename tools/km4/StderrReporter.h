#pragma once

#include "base/Reporter.h"

// Messages go to stderr; there is nobody to answer a question, so the answer is No.
class CStderrReporter : public IReporter
{
public:
    void ShowInfo(const wxString& text) override;
    void ShowError(const wxString& text) override;
    bool AskYesNo(const wxString& text) override;

    int ErrorCount() const { return m_errors; }

private:
    int m_errors = 0;
};
