// The sound edits of a settings record on decoded sound, as one libavfilter
// graph: volume (percent), one peaking equaliser band per entry (frequency
// in Hz, gain in dB, an octave wide), and the background music mixed in.
//
// Background music: the file (local only) from its split start to its
// split end (0: to its end), repeated while loop is on, placed at the show
// start of source time and ended at the show end (0: runs to the end of
// the sound). Weight is the music's share: at 50 both play at full level,
// towards 100 the source fades out, towards 0 the music does. Its volume
// is in percent. Every mix mode mixes.
// The speed value has no effect here (the pages always pass 100); the rate
// retimes and is the caller's (EditRenderer::rateFactor).
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

#include <string>

namespace jx {

class AudioEffects
{
public:
    AudioEffects() = default;
    ~AudioEffects();
    AudioEffects(const AudioEffects&) = delete;
    AudioEffects& operator=(const AudioEffects&) = delete;

    // Two records sound the same when their SoundEdits::mix() agree.
    static bool active(const SoundEdits& s);
    void setSettings(const SoundEdits& s);

    // The graph is built on the first pushed frame, whose time (in the
    // frames' units, 1/sampleRate; startUs when it has none) places the
    // music. Open again after a seek.
    bool open(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, int64_t startUs);
    int push(AVFrame* frame);
    int pull(AVFrame* frame);
    void reset();

private:
    bool build(int64_t firstUs);
    std::string description(int64_t firstUs) const;

    int volume_ = 100;
    std::vector<double> eqFrequencies_, eqGains_;
    BackgroundMusic music_;

    int sampleRate_ = 0;
    AVSampleFormat format_ = AV_SAMPLE_FMT_NONE;
    AVChannelLayout layout_{};
    int64_t startUs_ = 0;
    AVFilterGraph* graph_ = nullptr;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
    int64_t firstPts_ = AV_NOPTS_VALUE;
    int64_t samplesOut_ = 0;
    bool failed_ = false;
};

} // namespace jx
