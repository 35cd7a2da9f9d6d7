#pragma once

#include <cstdint>
#include <string>

// The stand-alone player's track choice. Subtitle selection 0 is "No
// Subtitle", 1 to subtitleCount the file's own streams, higher values the
// side files (their path in file).
struct SubtitleValue_Info
{
    int32_t valueA = 0;
    int32_t audioIndex = 0;
    int32_t subtitleSelection = 0;
    int32_t subtitleCount = 0;
    std::string file;
};
