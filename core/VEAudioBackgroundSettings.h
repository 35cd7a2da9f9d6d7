#pragma once

#include <cstdint>
#include <string>

// Background music mixed into the output; an empty file means none.
struct VEAudioBackgroundSettings
{
    std::string file;
    int32_t mixMode = 0;
    int32_t loop = 1;
    int32_t volume = 100;
    int32_t weight = 50;
    uint64_t showStart = 0;
    uint64_t showEnd = 0;
    uint64_t splitStart = 0;
    uint64_t splitEnd = 0;
};
