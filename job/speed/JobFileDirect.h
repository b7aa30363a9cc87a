#pragma once

// Measured by BM_JobFileLoad and BM_JobFileLoadHostile (bench/JobFileBench.cpp,
// tools/bench-jobfile.sh) and tools/bench-jobmem.sh.

#include <string_view>

class CCommessa;

enum class DirectReading
{
    Read,
    // Plain, but in a shape this reading does not follow: the element tree reads it.
    LeftToTree,
    // Beyond the plain form (or more elements than an order has): the XML library reads it.
    LeftToLibrary,
};

// Reads a job file in the plain form and in the shape the writer gives it straight into a
// freshly constructed order, with no element tree in between: a large order then costs the
// time of one pass over its bytes and no memory beyond the order. Leaves to the element tree
// anything whose reading could depend on what comes later (a count after what it counts, an
// entry's second parts list, a second "Serramenti"), any count beyond the bounds and a root of
// another name; to the library whatever ParsePlainXml declines. The order is then to be thrown
// away. What it reads it reads exactly as the tree's reading would.
DirectReading ReadPlainJobFileDirect(std::string_view bytes, CCommessa& commessa);
