#pragma once

#include <cstdint>

// Summary of a file's selected video stream, filled by CMediaInfo.
struct CMediaVideoInfo
{
    const char* szCodecName = nullptr; // owned by the library
    uint32_t nCodecId = 0;
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
    uint32_t nAspectX = 0;
    uint32_t nAspectY = 0;
    uint32_t nFrameRate100 = 0;
    uint32_t nBitRate = 0; // bit/s
};
