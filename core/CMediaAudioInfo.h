#pragma once

#include <cstdint>

// Summary of a file's selected audio stream, filled by CMediaInfo.
struct CMediaAudioInfo
{
    const char* szCodecName = nullptr; // owned by the library
    uint32_t nBitRate = 0;             // bit/s
    uint32_t nSampleRate = 0;
    uint32_t nChannels = 0;
    uint64_t nChannelLayout = 0;
    uint32_t nCodecId = 0;
};
