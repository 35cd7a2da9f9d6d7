#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One video track of a source, with the library values stored as read.
struct VideoTrackInfo
{
    int32_t streamIndex = -1;
    std::string displayText;
    std::string title;
    std::string extraText;
    std::string codecName;
    int32_t streamValueE = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t mediaValueM = 0;
    int32_t mediaValueF = 0;
    uint64_t mediaValueJ = 0;
    int32_t aspectX = 0;
    int32_t aspectY = 0;
    int32_t streamValueA = 0;
    int32_t streamValueB = 0;
    int32_t streamValueC = 0;
    std::string languageName;
    std::vector<uint8_t> extraData; // codec-specific data, copied with the record

    void reset() { *this = VideoTrackInfo(); }
};
