// Decodes one picture of a video stream near a time, upright (DisplayTurn):
// seeks to the key frame at or before it and decodes forward to the first
// picture at or after it.
// A time past the end gives the last picture. Reads through the context's
// own interrupt callback; the caller holds an Interrupt::Scope.
#pragma once

#include <cstdint>

struct AVFormatContext;
struct AVFrame;

namespace jx {

class FrameGrabber
{
public:
    // A decoded picture (free with av_frame_free), or null.
    static AVFrame* grab(AVFormatContext* ctx, int streamIndex, int64_t timeUs);

    // Decodes up to maxFrames pictures from the start and tells whether any
    // carries closed captions (A/53 side data).
    static bool hasClosedCaptions(AVFormatContext* ctx, int streamIndex, int maxFrames);

    // Decoder threads for one picture of this size: one below 720p, where
    // opening more costs more than they save. setting > 0 caps the count.
    // running: the grabs in progress in the process, this one included;
    // beside others a grab decodes on one thread, since the grabs already
    // fill the cores and more threads only contend with the window.
    static int pictureThreads(int width, int height, int setting, int running = 1);
};

} // namespace jx
