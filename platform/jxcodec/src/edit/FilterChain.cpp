/*
 * Builds a libavfilter graph between one source and one sink and moves frames through it. Both
 * build calls drop the previous graph, create the two end points and leave parsing and linking to
 * finish(). A build that fails ends with no graph, so built() tells whether push() and pull() can
 * work.
 */
#include "platform/jxcodec/src/edit/FilterChain.h"

#include <cstdio>
#include <cstring>

namespace jx {

FilterChain::~FilterChain()
{
    reset();
}

void FilterChain::reset()
{
    avfilter_graph_free(&graph_);
    source_ = sink_ = nullptr;
}

bool FilterChain::buildVideo(int width, int height, AVPixelFormat format, AVRational timeBase, AVRational sar,
                             AVRational frameRate, const std::string& description)
{
    reset();
    graph_ = avfilter_graph_alloc();
    if (!graph_)
        return false;
    char args[256];
    // An unknown or invalid sample aspect is treated as square pixels.
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", width, height,
                  int(format), timeBase.num, timeBase.den, sar.num, sar.den);
    // The frame rate is appended when it is known; otherwise the source is left without one.
    if (frameRate.num > 0 && frameRate.den > 0) {
        const size_t n = std::strlen(args);
        std::snprintf(args + n, sizeof args - n, ":frame_rate=%d/%d", frameRate.num, frameRate.den);
    }
    if (avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in", args, nullptr, graph_) < 0 ||
        avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph_) < 0) {
        reset();
        return false;
    }
    return finish(description);
}

bool FilterChain::buildAudio(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, AVRational timeBase,
                             const std::string& description)
{
    reset();
    graph_ = avfilter_graph_alloc();
    if (!graph_)
        return false;
    char layoutText[128] = "";
    // A plain struct copy, used just to print the layout's name. The caller still owns whatever
    // the layout points to, so it is not released here.
    AVChannelLayout l = layout;
    AVChannelLayout fallback;
    if (l.order == AV_CHANNEL_ORDER_UNSPEC || l.nb_channels <= 0) {
        av_channel_layout_default(&fallback, l.nb_channels > 0 ? l.nb_channels : 2);
        l = fallback;
    }
    av_channel_layout_describe(&l, layoutText, sizeof layoutText);
    char args[512];
    std::snprintf(args, sizeof args, "time_base=%d/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s", timeBase.num,
                  timeBase.den, sampleRate, av_get_sample_fmt_name(format), layoutText);
    if (avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", args, nullptr, graph_) < 0 ||
        avfilter_graph_create_filter(&sink_, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr, graph_) <
            0) {
        reset();
        return false;
    }
    return finish(description);
}

bool FilterChain::finish(const std::string& description)
{
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    bool ok = outputs && inputs;
    if (ok) {
        // The names are seen from outside the chain: the source's output feeds the chain's open
        // input "in", and the sink takes what leaves it as "out".
        outputs->name = av_strdup("in");
        outputs->filter_ctx = source_;
        outputs->pad_idx = 0;
        outputs->next = nullptr;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = sink_;
        inputs->pad_idx = 0;
        inputs->next = nullptr;
        ok = avfilter_graph_parse_ptr(graph_, description.empty() ? "null" : description.c_str(), &inputs, &outputs,
                                      nullptr) >= 0 &&
            avfilter_graph_config(graph_, nullptr) >= 0;
    }
    // Releases whatever the parser left in the lists; both may be null by now.
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (!ok)
        reset();
    return ok;
}

// The caller keeps its reference and may reuse the frame. Without a graph this is an error,
// whereas pull() reports the end so that a draining loop stops.
int FilterChain::push(AVFrame* frame)
{
    if (!source_)
        return AVERROR(EINVAL);
    return av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_KEEP_REF);
}

int FilterChain::close(int64_t endPts)
{
    if (!source_)
        return AVERROR(EINVAL);
    // Without an end time this is a plain end of input, and the last picture's length stays
    // unknown. At 25 pictures a second in a 1/25 time base, a last picture at 99 would be closed
    // with 100.
    if (endPts == AV_NOPTS_VALUE)
        return push(nullptr);
    return av_buffersrc_close(source_, endPts, AV_BUFFERSRC_FLAG_PUSH);
}

int FilterChain::pull(AVFrame* frame)
{
    if (!sink_)
        return AVERROR_EOF;
    return av_buffersink_get_frame(sink_, frame);
}

// Makes the sink cut sound into frames of this many samples; the last one may be shorter. It has
// to be set after each build, since the setting goes with the sink.
void FilterChain::setFrameSize(int samples)
{
    if (sink_ && samples > 0)
        av_buffersink_set_frame_size(sink_, unsigned(samples));
}

} // namespace jx
