// Turns one decoded picture into image file bytes in an ImageBuffer:
// a BMP (24-bit, bottom-up) or a JPEG, scaled to the size asked.
#pragma once

#include <cstdint>

struct AVFrame;

namespace jx {

class PictureEncoder
{
public:
    // width/height 0: the picture's own size. Null on failure.
    static unsigned char* toBmp(const AVFrame* picture, int width, int height);
    static unsigned char* toJpeg(const AVFrame* picture, int width, int height);

    // A new frame of the picture converted (and scaled) to pixelFormat;
    // fullRange gives YUV in 0..255 (as JPEG wants it).
    static AVFrame* convert(const AVFrame* picture, int pixelFormat, int width, int height, bool fullRange = false);
};

} // namespace jx
