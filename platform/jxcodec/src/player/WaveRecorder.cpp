/*
 * Reduces played sound to one peak level per sample frame and hands the levels out as a small WAVE
 * file in memory. The mutex guards the levels, the rate and the enabled flag, so append and take
 * can run on different threads. take empties the store, so a level is delivered at most once, and
 * the caller gives the buffer back through release.
 */
#include "platform/jxcodec/src/player/WaveRecorder.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <cstdlib>
#include <cstring>

namespace jx {

void WaveRecorder::setEnabled(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    enabled_ = on;
    if (!on)
        samples_.clear();
}

void WaveRecorder::append(const int16_t* samples, int frames, int channels, int rate)
{
    if (!samples || frames <= 0 || channels <= 0 || rate <= 0)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!enabled_)
        return;
    // A record's header holds a single rate, so levels of two rates cannot be mixed.
    if (rate != rate_) {
        samples_.clear();
        rate_ = rate;
    }
    for (int f = 0; f < frames; ++f) {
        int peak = 0;
        for (int c = 0; c < channels; ++c) {
            const int v = samples[f * channels + c];
            const int a = v < 0 ? -v : v;
            if (a > peak)
                peak = a;
        }
        // A peak of 16384 gives 32768. A peak of 32768 would double to 65536 and wrap to 0, so it
        // is capped.
        samples_.push_back(uint16_t(peak >= 32768 ? 65535 : peak * 2));
    }
    // Keep one second: a reader that stops asking must not grow this.
    if (samples_.size() > size_t(rate_))
        samples_.erase(samples_.begin(), samples_.end() - rate_);
}

void WaveRecorder::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    samples_.clear();
}

unsigned char* WaveRecorder::take()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!enabled_ || samples_.empty())
        return nullptr;
    const uint32_t dataSize = uint32_t(samples_.size() * 2);
    auto* r = static_cast<unsigned char*>(std::malloc(kHeaderSize + dataSize));
    if (!r)
        return nullptr;
    std::memcpy(r, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    AV_WL32(r + 4, 36 + dataSize);
    std::memcpy(r + 8, "WAVEfmt ", 8);
    AV_WL32(r + 16, 16);
    AV_WL16(r + 20, 1); // PCM
    AV_WL16(r + 22, 1); // one channel
    AV_WL32(r + 24, uint32_t(rate_));
    AV_WL32(r + 28, uint32_t(rate_) * 2);
    AV_WL16(r + 32, 2);
    AV_WL16(r + 34, 16);
    std::memcpy(r + 36, "data", 4);
    AV_WL32(r + 40, dataSize);
    unsigned char* out = r + kHeaderSize;
    for (uint16_t s : samples_) {
        AV_WL16(out, s);
        out += 2;
    }
    samples_.clear();
    return r;
}

void WaveRecorder::release(unsigned char* record)
{
    std::free(record);
}

} // namespace jx
