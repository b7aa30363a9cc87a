/*
 * Replaces global new and delete to keep a process-wide balance of heap bytes while a probe lives;
 * probes share it, so their lifetimes must not overlap.
 */
#include "support/LiveBytes.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// Every allocation of the benchmark program passes through here; only a probe counts them.
namespace
{
std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
} // namespace

void* operator new(std::size_t size)
{
    // malloc(0) may return null, which would look like exhaustion.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // delete can query the same usable size later, so both sides cancel.
    if (g_counting.load(std::memory_order_relaxed))
        g_live.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    // Freeing a block from before the probe also subtracts, so the balance can turn negative.
    if (p && g_counting.load(std::memory_order_relaxed))
        g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}
#pragma GCC diagnostic pop

CLiveBytesProbe::CLiveBytesProbe()
{
    g_live = 0;
    g_counting = true;
}

CLiveBytesProbe::~CLiveBytesProbe()
{
    g_counting = false;
}

long long CLiveBytesProbe::Live() const
{
    return g_live.load();
}
