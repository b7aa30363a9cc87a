#pragma once

#include "base/Reporter.h"

#include <vector>

// Passes everything on, except the errors met while capturing, which it keeps: how a caller
// learns the confirmation's own refusal of an entry without a box being shown for it.
class CCapturingReporter : public IReporter
{
public:
    explicit CCapturingReporter(IReporter& next) : m_next(next) {}

    void ShowInfo(const wxString& text) override { m_next.ShowInfo(text); }
    void ShowError(const wxString& text) override;
    bool AskYesNo(const wxString& text) override { return m_next.AskYesNo(text); }
    int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred) override
    {
        return m_next.Choose(text, buttons, preferred);
    }

    void StartCapture();
    std::vector<wxString> StopCapture();

private:
    IReporter& m_next;
    bool m_capturing = false;
    std::vector<wxString> m_captured;
};
