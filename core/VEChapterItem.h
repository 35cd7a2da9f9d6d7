#pragma once

#include <cstdint>
#include <string>

// One chapter of the source, times in microseconds.
struct VEChapterItem
{
    int32_t index = 0; // -1 for the current-range entry
    uint64_t start = 0;
    uint64_t duration = 0;
    uint64_t end = 0;
    std::string title;
    std::string label;
};
