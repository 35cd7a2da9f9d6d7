// The three overlay slots drawn by our own code on B,G,R,A frames: an
// image (file, mask, mirror, crop, size, scale, angle, alpha, mix mode,
// animated GIF frames) and a text (Qt's font engine: family, size, bold,
// italic, underline, strikeout, colour, outline, shadow, spacing, scale,
// angle, alpha) per slot. Each slot's drawn boxes are kept as fractions of
// the frame, which is what the player reads back for its handles.
//
// Slots are drawn 1 (effect), 2 (frame), then 0 (the user's watermark), so
// the user's own mark stays on top. Within a slot the text is above the
// image unless its layer-topmost flag is 0.
// Image size is a fraction of the frame (1 x 1 covers it) times the scale.
// Text size is in pixels of the frame; the shadow offset is in tenths of
// the text size, the outline size in pixels.
// Show times (player only; conversions never set them): 0/0 always shown.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace jx {

// Mix modes of an image overlay.
enum OverlayMix
{
    kMixNormal = 0,  // alpha blending
    kMixNormal1 = 1, // the same (both are used as defaults)
    kMixScreen = 2,
    kMixMultiply = 3,
    kMixAdd = 4,
    kMixOverlay = 5,
};

// A drawn box, as fractions of the rendered picture.
struct RenderedBox
{
    double x = 0, y = 0, width = 0, height = 0;
};

// The boxes one overlay slot drew: its text and its image.
struct OverlayBox
{
    RenderedBox text, image;
};

class OverlayCompositor
{
public:
    OverlayCompositor();
    ~OverlayCompositor();
    OverlayCompositor(const OverlayCompositor&) = delete;
    OverlayCompositor& operator=(const OverlayCompositor&) = delete;

    // Reloads only the images whose files changed.
    void setSlots(const std::vector<OverlaySlot>& layers);
    static bool active(const std::vector<OverlaySlot>& layers);
    bool active() const { return active(layers_); }

    // frame must be AV_PIX_FMT_BGRA and writable.
    void draw(AVFrame* frame, int64_t timeUs);
    RenderedBox textBox(int slot) const;
    RenderedBox imageBox(int slot) const;

    struct Image;

private:
    std::vector<OverlaySlot> layers_;
    std::vector<std::unique_ptr<Image>> images_;
    std::vector<RenderedBox> textBoxes_, imageBoxes_;
};

} // namespace jx
