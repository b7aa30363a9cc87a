#include "app/ui/FirstPaint.h"

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace
{

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long CpuMs()
{
    // Every thread of the process, from its exec on: the dynamic loader's work included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Sees every event; the first paint of the window or of anything inside it is the moment the
// user sees it. The report waits until the toolkit has drawn the whole window in that pass.
class CFirstPaint : public wxEventFilter
{
public:
    explicit CFirstPaint(wxTopLevelWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (m_seen || event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        auto* painted = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (!painted || wxGetTopLevelParent(painted) != m_window)
            return Event_Skip;
        m_seen = true;
        m_window->CallAfter(
            [this]()
            {
                std::printf("first-paint wall_ns=%lld cpu_ms=%lld\n", NowNs(), CpuMs());
                std::fflush(stdout);
                wxEvtHandler::RemoveFilter(this);
                m_window->Close(true);
                delete this;
            });
        return Event_Skip;
    }

private:
    wxTopLevelWindow* m_window;
    bool m_seen = false;
};

} // namespace

void ReportFirstPaintIfAsked(wxTopLevelWindow* window)
{
    if (window && wxGetEnv(wxS("KM4_FIRST_PAINT_REPORT"), nullptr))
        new CFirstPaint(window);
}
