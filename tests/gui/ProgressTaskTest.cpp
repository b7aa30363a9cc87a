// Work handed to the progress runner: done on another thread, its exception handed back, and
// a long one shown behind a progress window while the program keeps handling its events.

#include "support/GuiTest.h"

#include "app/ui/ProgressTask.h"

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{

// Lets the task end as soon as an event of a progress window has been handled on the main
// thread: proof that the window was there and the program was not frozen.
class CProgressSeen : public wxEventFilter
{
public:
    CProgressSeen() { wxEvtHandler::AddFilter(this); }
    ~CProgressSeen() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (wxDynamicCast(event.GetEventObject(), wxGenericProgressDialog))
            seen = true;
        return Event_Skip;
    }
    std::atomic<bool> seen{false};
};

TEST(ProgressTaskTest, RunsTheTaskOnAnotherThreadAndHandsBackItsException)
{
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id worker;
    RunBehindProgress(nullptr, wxS("prova"), [&] { worker = std::this_thread::get_id(); });
    EXPECT_NE(main, worker);

    EXPECT_THROW(RunBehindProgress(nullptr, wxS("prova"), [] { throw std::runtime_error("guasto"); }),
                 std::runtime_error);
}

TEST(ProgressTaskTest, ALongTaskIsShownAndLeavesTheWindowsUsable)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Kolmexa4"));
    frame->Show();
    PumpEvents();

    CProgressSeen progress;
    bool waitedForWindow = false;
    RunBehindProgress(frame, wxS("Apertura della commessa in corso..."), [&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!progress.seen && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        waitedForWindow = progress.seen;
    });
    EXPECT_TRUE(waitedForWindow) << "no progress window handled an event while the task ran";
    EXPECT_TRUE(frame->IsEnabled());
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_FALSE(wxDynamicCast(window, wxGenericProgressDialog) && window->IsShown());
    frame->Destroy();
    PumpEvents();
}

} // namespace
