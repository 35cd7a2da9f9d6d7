#pragma once

#include <cstdint>

// One coded packet of a caller-fed track; times in ticks of timeScale.
struct CTrackPacket
{
    uint64_t pts = 0;
    uint64_t dts = 0;
    uint32_t duration = 0;
    uint32_t unused = 0;
    uint32_t timeScale = 1;
    uint32_t flags = 0;
    uint32_t size = 0;
    const void* data = nullptr;
};
