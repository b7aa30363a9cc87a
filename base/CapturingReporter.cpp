/*
 * Diverts errors into a list between StartCapture and StopCapture; outside that span they go
 * straight to the wrapped reporter.
 */
#include "base/CapturingReporter.h"

#include <utility>

void CCapturingReporter::ShowError(const wxString& text)
{
    if (m_capturing)
        m_captured.push_back(text);
    else
        m_next.ShowError(text);
}

void CCapturingReporter::StartCapture()
{
    m_captured.clear();
    m_capturing = true;
}

std::vector<wxString> CCapturingReporter::StopCapture()
{
    m_capturing = false;
    return std::move(m_captured);
}
