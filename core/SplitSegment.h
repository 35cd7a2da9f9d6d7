#pragma once

#include <cstdint>

// One output of a split item: a range of the source in microseconds.
struct SplitSegment
{
    uint64_t nStart = 0;
    uint64_t nEnd = 0; // 0: to the end of the source
    uint64_t nReserved = 0;
};
