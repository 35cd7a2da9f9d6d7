#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One audio track of a source, with the library values stored as read.
struct AudioTrackInfo
{
    int32_t trackIndex = 0;
    int32_t value = 0;
    std::string displayText;
    std::string title;
    std::string codecName;
    int32_t trackValueB = 0;
    int32_t trackValueD = 0;
    int32_t trackValueC = 0;
    int32_t trackValueA = 0;
    int32_t mediaValueK = 0;
    uint64_t mediaValueB = 0;
    std::string languageName;
    std::vector<uint8_t> extraData; // codec-specific data, copied with the record

    void reset() { *this = AudioTrackInfo(); }
};
