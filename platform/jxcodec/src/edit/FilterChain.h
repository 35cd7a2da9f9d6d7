// A libavfilter chain from one source to one sink, built from a text
// description ("scale=640:480,format=yuv420p").
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include <string>

namespace jx {

class FilterChain
{
public:
    FilterChain() = default;
    ~FilterChain();
    FilterChain(const FilterChain&) = delete;
    FilterChain& operator=(const FilterChain&) = delete;

    bool buildVideo(int width, int height, AVPixelFormat format, AVRational timeBase, AVRational sar,
                    AVRational frameRate, const std::string& description);
    bool buildAudio(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, AVRational timeBase,
                    const std::string& description);
    void reset();
    bool built() const { return graph_ != nullptr; }

    // frame null: end of input.
    int push(AVFrame* frame);
    // End of input at endPts (the input's time base), where the last
    // picture ends: the frame-rate filter then keeps that picture.
    int close(int64_t endPts);
    // 0 with a frame, AVERROR(EAGAIN) for none yet, AVERROR_EOF at the end.
    int pull(AVFrame* frame);
    void setFrameSize(int samples);

    AVFilterContext* sink() const { return sink_; }

private:
    bool finish(const std::string& description);

    AVFilterGraph* graph_ = nullptr;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
};

} // namespace jx
