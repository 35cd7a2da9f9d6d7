/*
 * Changes the speed of interleaved 16-bit sound by pushing each block through a libavfilter chain
 * and collecting what comes out. process builds the chain on first use and again when the speed,
 * channel count or rate changes, with describe writing the filter text for it. reset drops the
 * chain together with the samples it holds, so the next block builds a new one.
 */
#include "platform/jxcodec/src/player/TempoFilter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace jx {

std::string TempoFilter::describe(int speed)
{
    // One atempo takes 0.5 to 100; slower speeds chain halvings.
    double tempo = std::clamp(speed, 10, 1000) / 100.0;
    std::string chain;
    // Speed 10 starts as 0.1 and passes 0.2 and 0.4 to reach 0.8: three halvings, then a last
    // filter at 0.8.
    while (tempo < 0.5) {
        chain += "atempo=0.5,";
        tempo /= 0.5;
    }
    char last[64];
    std::snprintf(last, sizeof last, "atempo=%.4f,aformat=sample_fmts=s16", tempo);
    return chain + last;
}

void TempoFilter::reset()
{
    chain_.reset();
    speed_ = 0;
}

void TempoFilter::process(const int16_t* in, int frames, int channels, int rate, int speed, std::vector<int16_t>& out)
{
    out.clear();
    if (!in || frames <= 0 || channels <= 0 || rate <= 0)
        return;
    if (!chain_.built() || speed != speed_ || channels != channels_ || rate != rate_) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, channels);
        const bool ok = chain_.buildAudio(rate, AV_SAMPLE_FMT_S16, layout, AVRational{1, rate}, describe(speed));
        av_channel_layout_uninit(&layout);
        if (!ok)
            return;
        speed_ = speed;
        channels_ = channels;
        rate_ = rate;
    }
    AVFrame* f = av_frame_alloc();
    if (!f)
        return;
    f->format = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&f->ch_layout, channels);
    f->sample_rate = rate;
    f->nb_samples = frames;
    // Timestamps count sample frames, matching the 1/rate time base given to buildAudio.
    f->pts = pts_;
    pts_ += frames;
    if (av_frame_get_buffer(f, 0) >= 0) {
        std::memcpy(f->data[0], in, size_t(frames) * size_t(channels) * 2);
        if (chain_.push(f) >= 0) {
            av_frame_unref(f);
            while (chain_.pull(f) >= 0) {
                const auto* s = reinterpret_cast<const int16_t*>(f->data[0]);
                out.insert(out.end(), s, s + size_t(f->nb_samples) * size_t(channels));
                av_frame_unref(f);
            }
        }
    }
    av_frame_free(&f);
}

} // namespace jx
