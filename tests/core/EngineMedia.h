#pragma once

#include <QString>

#include "core/CAVEncodeParam.h"
#include "tests/TestMedia.h"

// What the engine's tests on real media share: fixture paths and an
// H.264/AAC encode parameter set.
namespace EngineMedia {

using TestMedia::fixture;

inline CAVEncodeParam encodeParam(const char* format = "mp4")
{
    CAVEncodeParam p;
    p.setFormat(format);
    p.nVideoCodecId = 28;
    p.nAudioCodecId = 0x15002;
    p.nVideoQuality = 50;
    p.nAudioQuality = 50;
    return p;
}

} // namespace EngineMedia
