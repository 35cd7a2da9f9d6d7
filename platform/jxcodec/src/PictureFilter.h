// The picture edits libavfilter does for the player's processed frames:
// crop, mirror, rotation, display aspect with padding, brightness,
// contrast, saturation and hue. One graph, rebuilt when the edits or the
// input change.
#pragma once

#include "FilterChain.h"

#include <cstdint>
#include <string>

namespace jx {

struct ConvertSettings;
class FrameHandle;

class PictureFilter {
public:
    // A new reference: the edited picture, or the input itself when no edit
    // is set or the graph cannot be built.
    FrameHandle* apply(FrameHandle& input, const ConvertSettings& settings);

    // The filter description for a width x height picture of pixel aspect
    // sar ("" for none).
    static std::string describe(const ConvertSettings& settings, int width, int height,
                                AVRational sar = AVRational{1, 1});

private:
    FilterChain chain_;
    std::string description_;
    int width_ = 0, height_ = 0, format_ = -1;
    bool failed_ = false;
    int64_t pts_ = 0;
};

}  // namespace jx
