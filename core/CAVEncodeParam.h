#pragma once

#include <cstdint>
#include <string>

#include "core/VEEditConfig.h"

// Everything one conversion or merge task needs.
//
// szFormat is owned by the record: set it with setFormat (a malloc'd copy);
// a copy of the record holds its own copy, so the text lives as long as
// whichever record uses it.
class CAVEncodeParam
{
public:
    CAVEncodeParam() = default;
    CAVEncodeParam(const CAVEncodeParam& other);
    CAVEncodeParam& operator=(const CAVEncodeParam& other);
    ~CAVEncodeParam();

    void setFormat(const char* format);

    char* szFormat = nullptr;
    uint32_t nVideoCodecId = 0;
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
    uint32_t nFrameRate100 = 0;
    uint32_t bSpecialFormat = 0;
    uint32_t nFrameRate = 0;
    uint32_t nFrameRateScale = 0;
    uint32_t nVideoBitRate = 0;
    uint32_t nVideoQuality = 0;
    uint32_t nAudioCodecId = 0;
    uint32_t nSampleRate = 0;
    uint32_t nChannels = 0;
    uint32_t nAudioBitRate = 0;
    uint32_t nAudioQuality = 0;
    uint32_t nProgramIndex = 0;
    uint64_t nStartTime = 0;
    uint64_t nEndTime = 0;
    uint64_t nDuration = 0; // 0: to the end of the source
    std::string strOption;
    uint8_t bDisc = 0;
    uint8_t bLossless = 0;
    VEEditConfig editConfig;

    // Sets every numeric member to 0 (the filler starts from here).
    void clearNumbers();
};
