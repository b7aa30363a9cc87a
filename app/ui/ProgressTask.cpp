#include "app/ui/ProgressTask.h"

#include "base/AppInfo.h"

#include <wx/intl.h>
#include <wx/progdlg.h>
#include <wx/window.h>

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace {

// Shorter than this, a progress window would only flash.
constexpr std::chrono::milliseconds kQuietWait{300};
// How often the progress window moves and the screen is redrawn.
constexpr std::chrono::milliseconds kPulse{50};

} // namespace

void RunBehindProgress(wxWindow* parent, const wxString& message, const std::function<void()>& task)
{
    std::promise<void> outcome;
    std::future<void> done = outcome.get_future();
    std::thread worker([&] {
        try
        {
            task();
            outcome.set_value();
        }
        catch (...)
        {
            outcome.set_exception(std::current_exception());
        }
    });
    if (done.wait_for(kQuietWait) != std::future_status::ready)
    {
        // A window not yet on screen (an order opened at start-up) cannot hold a dialog.
        wxWindow* owner = parent && parent->IsShown() ? parent : nullptr;
        wxProgressDialog progress(GetAppTitle(), message, 100, owner, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        while (done.wait_for(kPulse) != std::future_status::ready)
            progress.Pulse();
    }
    worker.join();
    done.get();
}

JobFileSource ReadBehindProgress(wxWindow* parent, JobFileSource read)
{
    return [parent, read = std::move(read)](const wxString& path, CCommessa& commessa, JobFileProblem* problem)
    {
        JobFileStatus status = JobFileStatus::Unreadable;
        RunBehindProgress(parent, _("Apertura della commessa in corso..."),
                          [&] { status = read(path, commessa, problem); });
        return status;
    };
}
