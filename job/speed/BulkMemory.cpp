#include "job/speed/BulkMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// Steps grow with what is used up to a bound, so that a tiny document costs next to nothing
// and a large one is never more than one step ahead of what it uses.
constexpr size_t kFirstStep = 64 * 1024;
constexpr size_t kLargestStep = 4 * 1024 * 1024;
// Steps end on this boundary, so that the next one starts on a page whatever the page size.
constexpr size_t kStepAlignment = 64 * 1024;

} // namespace

CBulkMemory::CBulkMemory(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1))
{
    void* data = mmap(nullptr, m_capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char*>(data);
}

CBulkMemory::~CBulkMemory()
{
    munmap(m_data, m_capacity);
}

bool CBulkMemory::Grow(size_t bytes)
{
    if (bytes > m_capacity)
        return false;
    if (bytes <= m_present)
        return true;
    const size_t step = std::clamp(m_present, kFirstStep, kLargestStep);
    size_t target = std::max(bytes, m_present + step);
    target = std::min(m_capacity, (target + kStepAlignment - 1) / kStepAlignment * kStepAlignment);
    // An older kernel without this advice just leaves the pages to be faulted in one by one.
    madvise(m_data + m_present, target - m_present, MADV_POPULATE_WRITE);
    m_present = target;
    return true;
}
