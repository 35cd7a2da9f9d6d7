// The picture edits of a settings record (PictureEdits) as one libavfilter
// graph: crop (fractions of the source), rotation, mirror, aspect with
// padding or stretching, brightness, contrast, saturation and hue. The
// graph is built for the frames it sees and rebuilt only when the settings
// or the input picture change.
//
// Aspect x:y 0:0 keeps the picture's own shape; otherwise the picture is
// shown at x:y inside the frame, padded in the ARGB colour when padding
// is on and stretched when it is off. A quarter turn into a fixed output
// size with padding on keeps the turned picture's shape, padded.
#pragma once

#include "platform/jxcodec/src/convert/ConvertSettings.h"
#include "platform/jxcodec/src/edit/FilterChain.h"

#include <string>

namespace jx {

class PictureGraph
{
public:
    PictureGraph() = default;
    ~PictureGraph();
    PictureGraph(const PictureGraph&) = delete;
    PictureGraph& operator=(const PictureGraph&) = delete;

    // The edits (normalised here) and the frame size the edited picture is
    // fitted into (0 x 0: its own size).
    void setEdits(const PictureEdits& e, unsigned frameWidth = 0, unsigned frameHeight = 0);

    // Size of the edited picture for a w x h source (before any scaling to
    // an output size the caller makes).
    void outputSize(int w, int h, int* outW, int* outH) const;

    // Sample aspect of the edited picture for a source of sample aspect
    // sar (0/1 unknown, counted as square).
    AVRational outputSar(AVRational sar, int w, int h) const;
    // Display aspect (width:height, reduced) of the edited picture of such a
    // source: what an output of any size made from it displays. 0/0 when
    // the source has no size.
    AVRational displayAspect(AVRational sar, int w, int h) const;

    // The filter text for a w x h source; empty when nothing is edited.
    std::string description(int w, int h) const;

    // Replaces frame by its edited picture in outFormat (AV_PIX_FMT_NONE:
    // whatever the graph gives). False on a graph failure; frame unchanged.
    bool process(AVFrame* frame, AVPixelFormat outFormat = AV_PIX_FMT_NONE);

private:
    bool fixedFrame() const;

    PictureEdits edits_;
    int frameWidth_ = 0, frameHeight_ = 0;
    FilterChain chain_;
    AVFrame* out_ = nullptr;
    // What the graph was built for.
    std::string builtFor_;
    int64_t counter_ = 0;
};

} // namespace jx
