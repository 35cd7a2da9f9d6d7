/*
 * Turns the picture settings into an FFmpeg filter description and runs frames through the
 * resulting graph. The description doubles as a cache key: the graph is rebuilt when the text, the
 * picture size or the pixel format changes. If there is nothing to do, or filtering fails, the
 * input picture is handed back with another reference, so callers get a picture either way.
 */
#include "PictureFilter.h"

#include "ConvertSettings.h"
#include "FrameHandle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jx {

namespace {
// Limits f to 0..1 and rounds: 0.25 of 1920 is 480, and 1.5 gives the full 1920.
int fraction(double f, int whole)
{
    return int(std::lround(std::clamp(f, 0.0, 1.0) * whole));
}

void add(std::string& chain, const char* filter)
{
    if (!chain.empty())
        chain += ',';
    chain += filter;
}
}  // namespace

// The order matters: the crop refers to the unrotated source, while the aspect step needs the size
// left after crop and rotation. An empty result means no filter is needed.
std::string PictureFilter::describe(const ConvertSettings& s, int width, int height, AVRational sar)
{
    std::string chain;
    char text[160];
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    const bool cropped = s.cropX > 0 || s.cropY > 0 || s.cropW < 1 || s.cropH < 1;
    if (cropped && width > 0 && height > 0) {
        const int x = fraction(s.cropX, width), y = fraction(s.cropY, height);
        // The size is cut at the right edge: at width 1920, x 0.9 and width 0.5 give 1728 and 192,
        // not 960. With x at 1.0 the minimum of 2 applies and the offset moves back to 1918.
        const int w = std::max(2, std::min(fraction(s.cropW, width), width - x));
        const int h = std::max(2, std::min(fraction(s.cropH, height), height - y));
        std::snprintf(text, sizeof text, "crop=%d:%d:%d:%d:exact=1", w, h, std::min(x, width - w),
                      std::min(y, height - h));
        add(chain, text);
        width = w;
        height = h;
    }
    if (s.mirror == 1)
        add(chain, "hflip");
    // Adding 360 makes negative angles positive, so -90 becomes 270.
    switch (((s.rotate % 360) + 360) % 360) {
    case 90: add(chain, "transpose=clock"); break;
    case 180: add(chain, "hflip,vflip"); break;
    case 270: add(chain, "transpose=cclock"); break;
    default: break;
    }
    // A quarter turn swaps the sides, and the pixel shape with them.
    if (((s.rotate % 360) + 360) % 180 == 90) {
        std::swap(width, height);
        std::swap(sar.num, sar.den);
    }
    // A display aspect: padded to it with the colour (pad 1), or the pixels
    // stretched to it (pad 0).
    if (s.aspectX > 0 && s.aspectY > 0 && width > 0 && height > 0) {
        const double target = double(s.aspectX) / s.aspectY;
        const double pixel = double(sar.num) / sar.den;
        const double shown = width * pixel / height;
        if (s.pad == 1 && std::abs(shown - target) > 0.005) {
            int w = width, h = height;
            if (shown > target)
                h = int(std::lround(width * pixel / target / 2)) * 2;
            else
                w = int(std::lround(height * target / pixel / 2)) * 2;
            // Rounding to even must not make the canvas smaller than the picture, which the pad
            // filter refuses.
            w = std::max(w, width);
            h = std::max(h, height);
            std::snprintf(text, sizeof text, "pad=%d:%d:%d:%d:color=0x%06X@%.3f", w, h, (w - width) / 2,
                          (h - height) / 2, unsigned(s.padColor & 0xFFFFFF), ((s.padColor >> 24) & 0xFF) / 255.0);
            add(chain, text);
        } else if (s.pad != 1) {
            int num = 0, den = 0;
            // Only the pixel shape is changed, no samples: 720x576 shown at 16:9 gives 9216:6480,
            // reduced to 64:45.
            av_reduce(&num, &den, int64_t(s.aspectX) * height, int64_t(s.aspectY) * width, 1 << 20);
            std::snprintf(text, sizeof text, "setsar=%d/%d", num, den);
            add(chain, text);
        }
    }
    if (s.brightness != 0 || s.contrast != 100 || s.saturation != 100) {
        std::snprintf(text, sizeof text, "eq=brightness=%.3f:contrast=%.3f:saturation=%.3f",
                      std::clamp(s.brightness, -100, 100) / 100.0, std::clamp(s.contrast, 0, 200) / 100.0,
                      std::clamp(s.saturation, 0, 300) / 100.0);
        add(chain, text);
    }
    if (s.hue != 0) {
        std::snprintf(text, sizeof text, "hue=h=%d", s.hue);
        add(chain, text);
    }
    return chain;
}

FrameHandle* PictureFilter::apply(FrameHandle& input, const ConvertSettings& settings)
{
    const AVFrame* picture = input.picture();
    if (!picture)
        return input.addRef();
    const std::string description = describe(settings, picture->width, picture->height, picture->sample_aspect_ratio);
    if (description.empty())
        return input.addRef();
    if (description != description_ || picture->width != width_ || picture->height != height_
        || picture->format != format_) {
        description_ = description;
        width_ = picture->width;
        height_ = picture->height;
        format_ = picture->format;
        // Keep the picture's layout: YUV 4:2:0 stays planar, the rest comes out packed.
        const char* out = picture->format == AV_PIX_FMT_YUV420P || picture->format == AV_PIX_FMT_YUVJ420P
                              ? ",format=yuv420p"
                              : ",format=bgra";
        // The appended format starts with a comma, which is valid because an empty description has
        // already returned above.
        failed_ = !chain_.buildVideo(picture->width, picture->height, AVPixelFormat(picture->format),
                                     AVRational{1, AV_TIME_BASE}, picture->sample_aspect_ratio, AVRational{0, 1},
                                     description + out);
    }
    // The flag lasts until the key changes, so settings that cannot be built are not tried again
    // for each frame.
    if (failed_)
        return input.addRef();
    AVFrame* in = av_frame_alloc();
    AVFrame* out = av_frame_alloc();
    FrameHandle* result = nullptr;
    if (in && out && av_frame_ref(in, picture) >= 0) {
        in->pts = pts_++;
        // One picture in, one out: a still refresh runs the same graph again
        // (with a later time stamp, as the graph expects).
        if (chain_.push(in) >= 0 && chain_.pull(out) >= 0)
            result = FrameHandle::fromPicture(out);
    }
    av_frame_free(&in);
    av_frame_free(&out);
    if (!result) {
        // A graph that refused this picture is rebuilt for the next one.
        description_.clear();
        return input.addRef();
    }
    return result;
}

}  // namespace jx
