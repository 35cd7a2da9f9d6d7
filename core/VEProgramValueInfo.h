#pragma once

#include <cstdint>
#include <string>

// The chosen program, audio and subtitle of an item.
struct VEProgramValueInfo
{
    int32_t ProgramIndex = 0;
    int32_t audioType = 0; // -1: no audio track chosen
    int32_t audioIndex = 0;
    int32_t subtlIndex = 0;
    int32_t subtitleCount = 0;
    // -1 none, -2 closed captions, -3 subtitleFile, other: a track of the list.
    int32_t subtlType = -1;
    std::string subtitleFile;
};
