// Opening a job order of 100,000 entries the way the main window reads it, and the longest
// stretch in which the program handled no event at all meanwhile (what the user feels as a
// frozen window): read in place, against read behind the progress window.

#include "app/ui/ProgressTask.h"
#include "job/Commessa.h"
#include "mainframe/MainFrameFlows.h"
#include "support/BenchReporter.h"
#include "support/BenchWindows.h"
#include "support/VeryLargeOrder.h"

#include <benchmark/benchmark.h>

#include <wx/event.h>
#include <wx/eventfilter.h>

#include <algorithm>
#include <chrono>

namespace
{

// Every event the program handles passes here; the gaps between them are the pauses.
class CPauseMeter : public wxEventFilter
{
public:
    CPauseMeter() { wxEvtHandler::AddFilter(this); }
    ~CPauseMeter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent&) override
    {
        Note();
        return Event_Skip;
    }
    double LongestMs()
    {
        Note();
        return std::chrono::duration<double, std::milli>(m_longest).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    void Note()
    {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    Clock::time_point m_last = Clock::now();
    Clock::duration m_longest{};
};

void BM_OpenVeryLargeOrder(benchmark::State& state)
{
    const CVeryLargeOrderFile& file = VeryLargeOrderFile();
    if (!file.Saved())
    {
        state.SkipWithError("the order could not be written");
        return;
    }
    const bool behindProgress = state.range(0) != 0;
    CBenchReporter reporter;
    double longest = 0;
    size_t entries = 0;
    for (auto _ : state)
    {
        CPauseMeter meter;
        const JobFileSource read = behindProgress ? ReadBehindProgress(nullptr, ReadJobFileAt) : ReadJobFileAt;
        std::unique_ptr<CCommessa> order = CaricaCommessa(file.Path(), reporter, read);
        longest = std::max(longest, meter.LongestMs());
        entries = order ? order->GetCount() : 0;
        state.PauseTiming();
        // The order goes outside the measure, as the previous one does in the program.
        order.reset();
        state.ResumeTiming();
    }
    if (reporter.errors || entries != kVeryLargeEntries)
        state.SkipWithError("the order was not read whole");
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["longest_pause_ms"] = longest;
}
BENCHMARK(BM_OpenVeryLargeOrder)->ArgName("behind_progress")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
