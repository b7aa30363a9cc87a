#include "support/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// Every allocation of the test program passes through here; only a probe looks at them.
namespace {
std::atomic<bool> g_probing{false};
std::atomic<size_t> g_largest{0};
std::atomic<size_t> g_total{0};
// Bytes taken and not yet given back since the probe started, and their most.
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void Live(void* p, int sign)
{
    if (!p || !g_probing.load(std::memory_order_relaxed))
        return;
    const long long now = g_live.fetch_add(sign * static_cast<long long>(malloc_usable_size(p))) +
                          sign * static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now))
    {
    }
}
} // namespace

void* operator new(std::size_t size)
{
    if (g_probing.load(std::memory_order_relaxed))
    {
        g_total.fetch_add(size, std::memory_order_relaxed);
        size_t largest = g_largest.load();
        while (size > largest && !g_largest.compare_exchange_weak(largest, size))
        {
        }
    }
    if (void* p = std::malloc(size ? size : 1))
    {
        Live(p, 1);
        return p;
    }
    throw std::bad_alloc();
}
// Replaced as well, or a sanitizer's own nothrow new would hand out memory that the delete
// below frees with free() (std::stable_sort's buffer comes from there).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return ::operator new(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
// The compiler cannot tell that the replaced new above is malloc underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    Live(p, -1);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Live(p, -1);
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Live(p, -1);
    std::free(p);
}
#pragma GCC diagnostic pop

CAllocationProbe::CAllocationProbe()
{
    g_largest = 0;
    g_total = 0;
    g_live = 0;
    g_peak = 0;
    g_probing = true;
}

CAllocationProbe::~CAllocationProbe()
{
    g_probing = false;
}

size_t CAllocationProbe::Largest() const
{
    return g_largest.load();
}

size_t CAllocationProbe::Total() const
{
    return g_total.load();
}

size_t CAllocationProbe::Peak() const
{
    return static_cast<size_t>(g_peak.load());
}
