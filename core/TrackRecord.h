#pragma once

#include <cstdint>

// A caller-fed track held by a converter.
struct TrackRecord
{
    uint32_t id = 0;
    uint32_t kind = 0; // 1 video, 2 audio, 8 subtitle
    void* handle = nullptr;
};
