// The recovery copy of the 2,000-entry order: what the window's own thread does for one copy
// (the order copied and handed over, which must stay well under 50 ms so that typing never
// stalls) against the whole copy written to disk by the writer thread.

#include "job/Commessa.h"
#include "job/RecoveryCopy.h"
#include "support/LargeOrder.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <chrono>

namespace
{

class CBenchFolder
{
public:
    CBenchFolder() : m_path(wxFileName::CreateTempFileName(wxS("km4bench")))
    {
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path, 0700);
    }
    ~CBenchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// Manual time is the window thread's share only; the writer finishes outside it.
void BM_RecoveryCopyWindowThread(benchmark::State& state)
{
    const CCommessa& order = LargeOrder();
    CBenchFolder folder;
    CRecoveryCopy copy(folder.Path());
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        copy.Write(std::make_unique<CCommessa>(order), wxDateTime::Now());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        copy.Flush();
    }
    state.counters["entries"] = static_cast<double>(order.GetCount());
}
BENCHMARK(BM_RecoveryCopyWindowThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RecoveryCopyWritten(benchmark::State& state)
{
    const CCommessa& order = LargeOrder();
    CBenchFolder folder;
    CRecoveryCopy copy(folder.Path());
    for (auto _ : state)
    {
        copy.Write(std::make_unique<CCommessa>(order), wxDateTime::Now());
        copy.Flush();
    }
}
BENCHMARK(BM_RecoveryCopyWritten)->Unit(benchmark::kMillisecond);

} // namespace
