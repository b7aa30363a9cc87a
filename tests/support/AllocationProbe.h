#pragma once

// Watches the allocations made through `new` while it lives (one probe at a time): the largest
// single one, and the bytes of all of them together. Shows that a count from a file is checked
// before anything is allocated from it, and measures the work of reading a file without a
// clock: a reader whose work grows with the square of the input allocates that much too.

#include <cstddef>

class CAllocationProbe
{
public:
    CAllocationProbe();
    ~CAllocationProbe();
    CAllocationProbe(const CAllocationProbe&) = delete;
    CAllocationProbe& operator=(const CAllocationProbe&) = delete;

    size_t Largest() const;
    size_t Total() const;
    // The most memory held at once by what was allocated while the probe lived.
    size_t Peak() const;
};
