#pragma once

#include <cstdint>
#include <string>

// The subtitle source chosen on the subtitle page.
struct VESubtitleValue_Info
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t audioIndex = 0;
    int32_t subtitleChoice = 0;
    int32_t subtitleCount = 0; // embedded subtitle streams of the source
    int32_t index = -1;        // -1: none
    std::string file;
};
