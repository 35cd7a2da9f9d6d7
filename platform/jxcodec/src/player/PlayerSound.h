// The sound edits of the preview: the player's interleaved signed 16-bit
// blocks through the conversion's AudioEffects (volume, equaliser,
// background music), so the preview sounds as the conversion writes.
// Settings that leave the sound as it is pass blocks through untouched.
// One per audio thread; not thread-safe.
#pragma once

#include "platform/jxcodec/src/edit/AudioEffects.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <cstdint>
#include <deque>
#include <vector>

struct SwrContext;

namespace jx {

struct SoundBlock
{
    std::vector<int16_t> samples; // interleaved
    int frames = 0;
    int64_t ptsUs = 0; // source time of the first sample
};

// Interleaved signed 16-bit at rate in layout from any decoded or filtered
// sound, through swr (made on first use from the frame's format): the
// frame count, or -1 when no converter can be made.
int convertToS16(SwrContext*& swr, const AVFrame* frame, const AVChannelLayout& layout, int rate,
                 std::vector<int16_t>& out);

class PlayerSound
{
public:
    PlayerSound(int rate, int channels);
    ~PlayerSound();
    PlayerSound(const PlayerSound&) = delete;
    PlayerSound& operator=(const PlayerSound&) = delete;

    // Takes the sound settings of a record; effects restart only when they
    // change what is heard.
    void setSettings(const SoundEdits& s);
    bool active() const { return active_; }
    // After a seek: what the effects hold belongs to the old position.
    void restart();

    // Appends the edited sound of one block to out: nothing yet, one block
    // or several, as the effects give them.
    void process(const int16_t* samples, int frames, int64_t ptsUs, std::deque<SoundBlock>& out);
    // End of the sound: what the effects still hold.
    void flush(std::deque<SoundBlock>& out);

private:
    void drain(std::deque<SoundBlock>& out);

    int rate_, channels_;
    AVChannelLayout layout_{};
    SoundEdits settings_;
    bool haveSettings_ = false;
    bool active_ = false;
    bool open_ = false;
    AudioEffects effects_;
    SwrContext* back_ = nullptr; // the effects' planar float to S16
    AVFrame* in_ = nullptr;
    AVFrame* out_ = nullptr;
};

} // namespace jx
