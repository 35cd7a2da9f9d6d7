// Wave data for the audio visualiser: what was played since the last read,
// as a WAVE file in memory: a 44-byte RIFF header (one channel, the source's
// rate, 16 bits) and unsigned 16-bit samples, each the loudness of one
// sample frame (0 silence, 65535 full scale).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace jx {

class WaveRecorder
{
public:
    static constexpr size_t kHeaderSize = 44;

    void setEnabled(bool on);
    // Interleaved signed 16-bit samples as they are played.
    void append(const int16_t* samples, int frames, int channels, int rate);
    void clear();
    // A record of what came since the last take (at most one second), or
    // null when nothing did. Free with release().
    unsigned char* take();
    static void release(unsigned char* record);

private:
    mutable std::mutex mutex_;
    bool enabled_ = false;
    int rate_ = 0;
    std::vector<uint16_t> samples_;
};

} // namespace jx
