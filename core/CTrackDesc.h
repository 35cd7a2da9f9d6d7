#pragma once

#include <cstdint>

// Describes one caller-fed track.
struct CTrackDesc
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameRate = 0;
    uint32_t frameRateScale = 0;
    uint32_t aspectX = 0;
    uint32_t aspectY = 0;
    uint32_t audioValueA = 0; // sample rate
    uint32_t audioValueB = 0; // channels
    uint32_t unused = 0;
    uint32_t esDataLength = 0;
    uint64_t reserved = 0;
    const void* esData = nullptr; // codec-specific data
};
