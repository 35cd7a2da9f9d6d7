/*
 * Gives the parameter record its own malloc'd copy of the format text: the copy constructor goes
 * through assignment, assignment through setFormat, and the destructor frees what setFormat
 * allocated.
 */
#include "core/CAVEncodeParam.h"

#include <cstdlib>
#include <cstring>

// szFormat already holds its default null here, so the free in setFormat has nothing to release.
CAVEncodeParam::CAVEncodeParam(const CAVEncodeParam& other)
{
    *this = other;
}

// Members are copied by hand: a field added to the class must be added here too, or copies lose
// it.
CAVEncodeParam& CAVEncodeParam::operator=(const CAVEncodeParam& other)
{
    if (this == &other)
        return *this;
    setFormat(other.szFormat);
    nVideoCodecId = other.nVideoCodecId;
    nWidth = other.nWidth;
    nHeight = other.nHeight;
    nFrameRate100 = other.nFrameRate100;
    bSpecialFormat = other.bSpecialFormat;
    nFrameRate = other.nFrameRate;
    nFrameRateScale = other.nFrameRateScale;
    nVideoBitRate = other.nVideoBitRate;
    nVideoQuality = other.nVideoQuality;
    nAudioCodecId = other.nAudioCodecId;
    nSampleRate = other.nSampleRate;
    nChannels = other.nChannels;
    nAudioBitRate = other.nAudioBitRate;
    nAudioQuality = other.nAudioQuality;
    nProgramIndex = other.nProgramIndex;
    nStartTime = other.nStartTime;
    nEndTime = other.nEndTime;
    nDuration = other.nDuration;
    strOption = other.strOption;
    bDisc = other.bDisc;
    bLossless = other.bLossless;
    editConfig = other.editConfig;
    return *this;
}

CAVEncodeParam::~CAVEncodeParam()
{
    free(szFormat);
}

void CAVEncodeParam::setFormat(const char* format)
{
    // Duplicates before freeing, so the record's own szFormat may be passed in; null clears the
    // text.
    char* copy = format ? strdup(format) : nullptr;
    free(szFormat);
    szFormat = copy;
}

// Leaves szFormat, strOption and editConfig as they were.
void CAVEncodeParam::clearNumbers()
{
    nVideoCodecId = nWidth = nHeight = nFrameRate100 = bSpecialFormat = 0;
    nFrameRate = nFrameRateScale = nVideoBitRate = nVideoQuality = 0;
    nAudioCodecId = nSampleRate = nChannels = nAudioBitRate = nAudioQuality = 0;
    nProgramIndex = 0;
    nStartTime = nEndTime = nDuration = 0;
    bDisc = bLossless = 0;
}
