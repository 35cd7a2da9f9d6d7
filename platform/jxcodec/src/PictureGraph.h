// The picture edits of a settings record as one libavfilter graph: crop
// (fractions of the source), rotation, mirror, aspect with padding or
// stretching, brightness, contrast, saturation and hue. The graph is built
// for the frames it sees and rebuilt only when the settings or the input
// picture change.
//
// Value ranges: brightness -254..254 (0 none), contrast 0..300 (100 none),
// saturation 0..200 (100 none), hue -180..180 degrees (0 none).
// Aspect x:y 0:0 keeps the picture's own shape; otherwise the picture is
// shown at x:y inside the frame, padded in the ARGB colour when padding
// is on and stretched when it is off. A quarter turn into a fixed output
// size with padding on keeps the turned picture's shape, padded.
#pragma once

#include "ConvertSettings.h"
#include "FilterChain.h"

#include <string>

namespace jx {

struct PictureEdits {
    int brightness = 0, saturation = 100, contrast = 100, hue = 0;
    int aspectX = 0, aspectY = 0, rotate = 0, mirror = 0, pad = 1;
    uint32_t padColor = 0xFF000000;
    double cropX = 0, cropY = 0, cropW = 1, cropH = 1;
    // Frame size the edited picture is fitted into; 0 for its own size.
    int frameWidth = 0, frameHeight = 0;

    static PictureEdits from(const ConvertSettings& s);
    bool active() const;
    bool operator==(const PictureEdits& o) const;
    bool operator!=(const PictureEdits& o) const { return !(*this == o); }
};

class PictureGraph {
public:
    PictureGraph() = default;
    ~PictureGraph();
    PictureGraph(const PictureGraph&) = delete;
    PictureGraph& operator=(const PictureGraph&) = delete;

    void setEdits(const PictureEdits& e);

    // Size of the edited picture for a w x h source (before any scaling to
    // an output size the caller makes).
    void outputSize(int w, int h, int* outW, int* outH) const;

    // The filter text for a w x h source; empty when nothing is edited.
    std::string description(int w, int h) const;

    // Replaces frame by its edited picture in outFormat (AV_PIX_FMT_NONE:
    // whatever the graph gives). False on a graph failure; frame unchanged.
    bool process(AVFrame* frame, AVPixelFormat outFormat = AV_PIX_FMT_NONE);

private:
    PictureEdits edits_;
    FilterChain chain_;
    AVFrame* out_ = nullptr;
    // What the graph was built for.
    std::string builtFor_;
    int64_t counter_ = 0;
};

}  // namespace jx
