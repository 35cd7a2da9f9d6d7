// The one rendering path of a settings record's edits, shared by the
// converter and the preview player so both show the same picture and sound.
//
// Picture: processVideo() takes a decoded frame and replaces it by the
// edited one (picture graph, then subtitles, then the overlay slots on a
// B,G,R,A frame). Sound: openAudio()/pushAudio()/pullAudio() run volume,
// equaliser and background music on decoded sound; the rate's retiming is
// rateFactor() applied by the caller to picture and sound alike, after any
// trim (output length = length x 100 / rate).
// A record in its reset state renders nothing: videoActive() and
// audioActive() are false and the caller keeps its unedited path.
// Not thread-safe: one renderer per thread that renders (the player's
// video thread and its capture each keep their own).
#pragma once

#include "platform/jxcodec/src/edit/AudioEffects.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"
#include "platform/jxcodec/src/edit/OverlayCompositor.h"
#include "platform/jxcodec/src/edit/PictureGraph.h"
#include "platform/jxcodec/src/edit/SubtitleRenderer.h"

#include <memory>
#include <string>

namespace jx {

class EditRenderer
{
public:
    // sourcePath: the file whose embedded subtitle stream the record may
    // choose; empty when there is none.
    explicit EditRenderer(const ConvertSettings& s, const std::string& sourcePath = {});

    static bool videoActive(const ConvertSettings& s);
    static bool audioActive(const ConvertSettings& s);
    // Output length per input length: 100 / rate (rate <= 0 counts as 100).
    static double rateFactor(const ConvertSettings& s);

    // New settings (the player's setters): only the parts whose values
    // changed are rebuilt.
    void update(const ConvertSettings& s);

    // Size of the edited picture of a w x h source.
    void outputSize(int w, int h, int* outW, int* outH) const;
    // Sample aspect of the edited picture of a w x h source of sample aspect sar.
    AVRational outputSar(AVRational sar, int w, int h) const { return picture_.outputSar(sar, w, h); }

    // Edits frame in place. sourceTimeUs places subtitles, animated
    // overlays and the overlays' show times. False when a step failed.
    bool processVideo(AVFrame* frame, int64_t sourceTimeUs);
    // The box the last processVideo() drew for a slot's text or image, as
    // fractions of the frame; all 0 when it drew none.
    RenderedBox overlayBox(int slot, bool text) const;

    bool openAudio(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, int64_t startUs);
    // frame null: end of sound. Pull gives 0 with a frame, AVERROR(EAGAIN)
    // or AVERROR_EOF; times stay in the pushed frames' own units.
    int pushAudio(AVFrame* frame);
    int pullAudio(AVFrame* frame);

private:
    ConvertSettings settings_;
    bool initialised_ = false;
    std::string source_;
    PictureGraph picture_;
    OverlayCompositor overlays_;
    std::unique_ptr<SubtitleRenderer> subtitles_;
    AudioEffects audio_;
};

} // namespace jx
