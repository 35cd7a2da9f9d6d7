#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One subtitle track of a source: an embedded stream or a side file.
struct SubtitleTrackInfo
{
    int32_t sourceKind = 0;  // 0 a stream of the source, 1 an external file
    int32_t trackNumber = 0; // stream index, or the number after the embedded tracks
    std::string displayText;
    std::string title;
    std::string codecName;
    int32_t codecCode = 0; // four-character code; "  CC" is closed captions
    std::string filePath;
    std::string languageName;
    uint64_t value = 0;
    std::vector<uint8_t> extraData; // codec-specific data, copied with the record

    void reset() { *this = SubtitleTrackInfo(); }
};
