#pragma once

#include <cstdint>
#include <string>

// Audio tag values of one item, UTF-8 (cover holds the encoded picture bytes).
struct VEAudioTagInfo
{
    std::string title;
    std::string artist;
    std::string albumArtist;
    std::string composer;
    std::string album;
    std::string genre;
    std::string disc;
    std::string track;
    std::string year;
    std::string date;
    std::string grouping;
    std::string comment;
    std::string copyright;
    std::string cover;
    uint8_t flags[5] = {0, 0, 0, 0, 0};

    void clear();
};
