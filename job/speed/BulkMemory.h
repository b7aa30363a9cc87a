#pragma once

// Measured by BM_JobFileLoad (bench/JobFileBench.cpp, tools/bench-jobfile.sh) and tools/bench-open.sh.

#include <cstddef>

// Memory for the large, short-lived buffers of reading a job file: its bytes and its element
// tree. Address space is reserved at once and its pages are made present in large steps.
// Fresh memory touched page by page costs one fault per page, and on a virtual machine a
// fault costs more than parsing the page: for an order of a few thousand entries that was
// most of the time spent opening it.
class CBulkMemory
{
public:
    // Reserves `capacity` bytes of address space; no memory is used yet. Throws
    // std::bad_alloc when even the address space is not to be had.
    explicit CBulkMemory(size_t capacity);
    ~CBulkMemory();
    CBulkMemory(const CBulkMemory&) = delete;
    CBulkMemory& operator=(const CBulkMemory&) = delete;

    char* Data() const { return m_data; }
    // Makes the first `bytes` usable (at least; steps are large). False beyond the capacity.
    bool Grow(size_t bytes);

private:
    char* m_mapped = nullptr;
    size_t m_reserved = 0;
    char* m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_present = 0;
    bool m_huge = false;
};

// Asks for the memory of a large buffer just allocated (not yet written) to be made of huge
// pages, as CBulkMemory's is: the long text of a hostile file is then copied at the speed of
// memory rather than at that of one page fault per 4 KiB. Small buffers are left as they are.
void AdviseHugePages(void* data, size_t size);
