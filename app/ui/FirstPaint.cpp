#include "app/ui/FirstPaint.h"

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cstdio>
#include <ctime>
#include <memory>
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

// Nothing of the program stands between the user and the window: a modal dialog or a progress
// window disables it, and any other window shown is in front of it.
bool WaitsForUser(wxTopLevelWindow* window)
{
    if (window->IsBeingDeleted() || !window->IsShown() || !window->IsEnabled())
        return false;
    for (wxWindow* other : wxTopLevelWindows)
        if (other != window && !other->IsBeingDeleted() && other->IsShown())
            return false;
    return true;
}

// Sees every event; the first paint of the window or of anything inside it is the moment the
// user sees it. What follows waits until the toolkit has drawn the whole window in that pass,
// and, when asked, until the program waits for the user. Gone with the window, whenever it goes.
class CFirstPaint : public wxEventFilter
{
public:
    enum class Moment
    {
        AfterPaint,
        WhenUserWaits
    };

    CFirstPaint(wxTopLevelWindow* window, Moment moment, std::function<void()> action)
        : m_window(window), m_moment(moment), m_action(std::move(action))
    {
        wxEvtHandler::AddFilter(this);
        m_window->Bind(wxEVT_DESTROY, &CFirstPaint::OnDestroy, this);
    }

    ~CFirstPaint() override
    {
        if (m_filtering)
            wxEvtHandler::RemoveFilter(this);
        if (m_waitingIdle)
            m_window->Unbind(wxEVT_IDLE, &CFirstPaint::OnIdle, this);
        m_window->Unbind(wxEVT_DESTROY, &CFirstPaint::OnDestroy, this);
    }

    int FilterEvent(wxEvent& event) override
    {
        if (m_seen || event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        auto* painted = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (!painted || wxGetTopLevelParent(painted) != m_window)
            return Event_Skip;
        m_seen = true;
        // A filter cannot leave the list that is calling it. The window may go first, and
        // this with it.
        m_window->CallAfter(
            [this, alive = std::weak_ptr<bool>(m_alive)]()
            {
                if (!alive.expired())
                    PaintDone();
            });
        return Event_Skip;
    }

private:
    void PaintDone()
    {
        wxEvtHandler::RemoveFilter(this);
        m_filtering = false;
        if (m_moment == Moment::AfterPaint)
        {
            Run();
            return;
        }
        m_window->Bind(wxEVT_IDLE, &CFirstPaint::OnIdle, this);
        m_waitingIdle = true;
    }

    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        // Another idle moment comes when what is in the way goes.
        if (WaitsForUser(m_window))
            Run();
    }

    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (event.GetEventObject() == m_window)
            delete this;
    }

    // Once: the action may close the window, or wait for the user itself.
    void Run()
    {
        std::function<void()> action = std::move(m_action);
        delete this;
        action();
    }

    wxTopLevelWindow* m_window;
    Moment m_moment;
    std::function<void()> m_action;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_seen = false;
    bool m_filtering = true;
    bool m_waitingIdle = false;
};

} // namespace

void WhenIdleAfterFirstPaint(wxTopLevelWindow* window, std::function<void()> action)
{
    if (window)
        new CFirstPaint(window, CFirstPaint::Moment::WhenUserWaits, std::move(action));
}

void ReportFirstPaintIfAsked(wxTopLevelWindow* window)
{
    if (!window || !wxGetEnv(wxS("KM4_FIRST_PAINT_REPORT"), nullptr))
        return;
    new CFirstPaint(window, CFirstPaint::Moment::AfterPaint,
                    [window]()
                    {
                        std::printf("first-paint wall_ns=%lld cpu_ms=%lld\n", NowNs(), CpuMs());
                        std::fflush(stdout);
                        window->Close(true);
                    });
}
