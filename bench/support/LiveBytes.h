#pragma once

// Bytes allocated through `new` and not yet freed, counted while a probe lives: what a
// structure holds is the drop when it lets go.

#include <cstddef>

class CLiveBytesProbe
{
public:
    CLiveBytesProbe();
    ~CLiveBytesProbe();
    CLiveBytesProbe(const CLiveBytesProbe&) = delete;
    CLiveBytesProbe& operator=(const CLiveBytesProbe&) = delete;

    // Allocated minus freed since the probe started (may be negative).
    long long Live() const;
};
