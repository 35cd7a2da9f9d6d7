// Caller-fed tracks and packets (Track_ and Packet_ handles).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace jx {

class MediaJob;

struct PacketData
{
    std::vector<uint8_t> data;
    bool hasData = false;
    int64_t pts = 0, dts = 0, duration = 0;
    unsigned flags = 0;
};

struct TrackFeed
{
    unsigned kind = 0; // 1 video, 2 audio, 8 subtitle
    unsigned codec = 0;
    unsigned width = 0, height = 0, rate = 0, scale = 1, displayWidth = 0, displayHeight = 0;
    unsigned sampleRate = 0, channels = 0;
    unsigned tbRate = 0, tbScale = 1;
    std::vector<uint8_t> extra;

    // Set while a converter has the track open.
    std::atomic<MediaJob*> job{nullptr};
    int outputIndex = -1;
    bool ended = false;
    std::atomic<uint64_t> writtenUs{0};
};

} // namespace jx
