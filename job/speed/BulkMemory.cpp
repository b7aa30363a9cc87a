#include "job/speed/BulkMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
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
// The size of a huge page, and how much is in use before the rest is asked for in huge pages:
// a small document never costs a whole huge page, a large one is made present (and its file
// copied in) far faster, with one fault and one mapping where there were 512.
constexpr size_t kHugePage = 2 * 1024 * 1024;
constexpr size_t kHugeFrom = 4 * 1024 * 1024;

} // namespace

CBulkMemory::CBulkMemory(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1))
{
    // Reserved one huge page longer than asked, so that the memory can start on one.
    const size_t reserved = m_capacity + (m_capacity >= kHugeFrom ? kHugePage : 0);
    void* data = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    m_mapped = static_cast<char*>(data);
    m_reserved = reserved;
    const auto address = reinterpret_cast<uintptr_t>(m_mapped);
    m_data = reserved > m_capacity ? reinterpret_cast<char*>((address + kHugePage - 1) & ~(kHugePage - 1)) : m_mapped;
}

CBulkMemory::~CBulkMemory()
{
    munmap(m_mapped, m_reserved);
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
    // Without huge pages the advice is ignored and the memory stays in small pages.
    if (!m_huge && target > kHugeFrom && m_reserved > m_capacity)
    {
        const size_t from = m_present / kHugePage * kHugePage;
        madvise(m_data + from, m_capacity - from, MADV_HUGEPAGE);
        m_huge = true;
    }
    // An older kernel without this advice just leaves the pages to be faulted in one by one.
    madvise(m_data + m_present, target - m_present, MADV_POPULATE_WRITE);
    m_present = target;
    return true;
}

void AdviseHugePages(void* data, size_t size)
{
    if (size < kHugeFrom)
        return;
    const auto start = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
