// Sound at another playback speed for the player: libavfilter's atempo
// keeps the pitch while the samples play faster or slower.
#pragma once

#include "platform/jxcodec/src/edit/FilterChain.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jx {

class TempoFilter
{
public:
    // Replaces out with the interleaved signed 16-bit samples that play
    // frames of in at speed percent (10..1000). Some come out later, held
    // back by the filter.
    void process(const int16_t* in, int frames, int channels, int rate, int speed, std::vector<int16_t>& out);
    // After a seek: what the filter holds belongs to the old position.
    void reset();

    static std::string describe(int speed);

private:
    FilterChain chain_;
    int speed_ = 0, channels_ = 0, rate_ = 0;
    int64_t pts_ = 0;
};

} // namespace jx
