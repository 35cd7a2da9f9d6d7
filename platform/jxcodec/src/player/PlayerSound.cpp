/*
 * Runs interleaved 16-bit blocks through the effects and turns what comes out back into 16-bit
 * blocks stamped in microseconds. process opens the effects on the first block, pushes it as an
 * AVFrame and lets drain pull whatever is ready; flush pushes the end marker and drains the rest.
 * New settings, restart and flush clear open_, so the next block reopens the effects at its own
 * time. Blocks pass unchanged when no effect is active or a frame cannot be prepared.
 */
#include "platform/jxcodec/src/player/PlayerSound.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

namespace jx {

int convertToS16(SwrContext*& swr, const AVFrame* frame, const AVChannelLayout& layout, int rate,
                 std::vector<int16_t>& out)
{
    if (!swr) {
        // FFmpeg 5.1 takes the layouts without const; it only reads them.
        if (swr_alloc_set_opts2(&swr, const_cast<AVChannelLayout*>(&layout), AV_SAMPLE_FMT_S16, rate,
                                const_cast<AVChannelLayout*>(&frame->ch_layout), AVSampleFormat(frame->format),
                                frame->sample_rate, 0, nullptr) < 0 ||
            swr_init(swr) < 0) {
            // Freeing also nulls the caller's pointer, so the next call builds a converter afresh
            // instead of using a half-initialised one.
            swr_free(&swr);
            return -1;
        }
    }
    // This is an upper bound that counts samples swr still holds, so the buffer is sized for it
    // and cut to the real count after the conversion.
    const int room = swr_get_out_samples(swr, frame->nb_samples);
    out.resize(size_t(std::max(room, 0)) * size_t(layout.nb_channels));
    auto* dst = reinterpret_cast<uint8_t*>(out.data());
    const int frames =
        swr_convert(swr, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    out.resize(size_t(std::max(frames, 0)) * size_t(layout.nb_channels));
    return std::max(frames, 0);
}

PlayerSound::PlayerSound(int rate, int channels)
    : rate_(std::max(1, rate))
    , channels_(std::max(1, channels))
{
    av_channel_layout_default(&layout_, channels_);
    in_ = av_frame_alloc();
    out_ = av_frame_alloc();
}

PlayerSound::~PlayerSound()
{
    swr_free(&back_);
    av_frame_free(&in_);
    av_frame_free(&out_);
    av_channel_layout_uninit(&layout_);
}

void PlayerSound::setSettings(const SoundEdits& s)
{
    // An unchanged mix must not reopen the effects, which would drop what they hold. haveSettings_
    // lets the first call through even when it equals the defaults.
    if (haveSettings_ && s.mix() == settings_.mix())
        return;
    haveSettings_ = true;
    settings_ = s;
    active_ = AudioEffects::active(s);
    effects_.setSettings(s);
    open_ = false;
}

void PlayerSound::restart()
{
    effects_.reset();
    open_ = false;
    swr_free(&back_);
}

void PlayerSound::process(const int16_t* samples, int frames, int64_t ptsUs, std::deque<SoundBlock>& out)
{
    if (frames <= 0)
        return;
    auto passThrough = [&] {
        SoundBlock b;
        b.samples.assign(samples, samples + size_t(frames) * size_t(channels_));
        b.frames = frames;
        b.ptsUs = ptsUs;
        out.push_back(std::move(b));
    };
    if (!active_ || !in_ || !out_) {
        passThrough();
        return;
    }
    if (!open_) {
        effects_.open(rate_, AV_SAMPLE_FMT_S16, layout_, ptsUs);
        open_ = true;
    }
    av_frame_unref(in_);
    in_->format = AV_SAMPLE_FMT_S16;
    in_->sample_rate = rate_;
    in_->nb_samples = frames;
    // Effects count time in samples: at 48000 Hz, 500000 microseconds become 24000. drain converts
    // back.
    in_->pts = av_rescale(ptsUs, rate_, 1000000);
    if (av_channel_layout_copy(&in_->ch_layout, &layout_) < 0 || av_frame_get_buffer(in_, 0) < 0) {
        passThrough();
        return;
    }
    std::memcpy(in_->data[0], samples, size_t(frames) * size_t(channels_) * sizeof(int16_t));
    if (effects_.push(in_) < 0) {
        // Effects that cannot run leave the sound as it is rather than mute it.
        active_ = false;
        // From here on blocks pass unchanged until setSettings brings a different mix.
        passThrough();
        return;
    }
    drain(out);
}

void PlayerSound::flush(std::deque<SoundBlock>& out)
{
    if (!active_ || !open_)
        return;
    if (effects_.push(nullptr) >= 0)
        drain(out);
    open_ = false;
}

void PlayerSound::drain(std::deque<SoundBlock>& out)
{
    while (effects_.pull(out_) >= 0) {
        SoundBlock b;
        b.frames = convertToS16(back_, out_, layout_, rate_, b.samples);
        if (b.frames < 0) {
            av_frame_unref(out_);
            return;
        }
        b.ptsUs = av_rescale(out_->pts, 1000000, rate_);
        av_frame_unref(out_);
        if (b.frames > 0)
            out.push_back(std::move(b));
    }
}

} // namespace jx
