/*
 * Re-encodes one picture or sound stream, joining one or more sources into a single output stream.
 * Packets go through the decoder, the display turn, the edits, a filter chain and the encoder, and
 * leave through the emit callback. open() fixes the output's format from the first source; after
 * that push() feeds packets and endSource() flushes, and attach() brings in the next source.
 * lastPts_ and endUs_ run on across sources, so the output's times keep rising and gaps can be
 * filled with black or silence. finish() flushes the encoder at the very end. An error is kept in
 * error_ and stops further work.
 */
#include "platform/jxcodec/src/convert/EncoderPipeline.h"

#include "platform/jxcodec/src/convert/CodecIds.h"
#include "platform/jxcodec/src/edit/EditRenderer.h"
#include "platform/jxcodec/src/convert/EncoderChoice.h"
#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"
#include "platform/jxcodec/src/convert/OutputMuxer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace jx {

namespace {
constexpr AVRational kMicro{1, 1000000};

// Rounds to the nearest tick: 2000000 us in a 1/90000 time base is 180000.
int64_t toTicks(int64_t us, AVRational tb)
{
    return av_rescale_q(us, kMicro, tb);
}

bool subsampled(AVPixelFormat f)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(f);
    return d && (d->log2_chroma_w || d->log2_chroma_h);
}
} // namespace

// Allocation failures cannot be reported from here, so open() refuses to start when frame_,
// filtered_ or packet_ is null.
EncoderPipeline::EncoderPipeline(AVMediaType kind, Emit emit)
    : kind_(kind)
    , emit_(std::move(emit))
{
    frame_ = av_frame_alloc();
    filtered_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    edited_ = av_frame_alloc();
}

EncoderPipeline::~EncoderPipeline()
{
    avcodec_free_context(&dec_);
    avcodec_free_context(&enc_);
    av_frame_free(&frame_);
    av_frame_free(&filtered_);
    av_frame_free(&edited_);
    av_packet_free(&packet_);
    av_channel_layout_uninit(&layout_);
    av_channel_layout_uninit(&inLayout_);
}

// Replaces the decoder of the source before. The stream is borrowed, not copied: in_ is read for
// time bases and frame rates while frames are processed, so the stream must stay alive until
// endSource() has returned.
bool EncoderPipeline::openDecoder(const AVStream* in)
{
    avcodec_free_context(&dec_);
    const AVCodec* codec = avcodec_find_decoder(in->codecpar->codec_id);
    if (!codec)
        return false;
    dec_ = avcodec_alloc_context3(codec);
    if (!dec_ || avcodec_parameters_to_context(dec_, in->codecpar) < 0)
        return false;
    // The decoder needs the packets' time base to work out time stamps, and it must be set before
    // avcodec_open2.
    dec_->pkt_timebase = in->time_base;
    dec_->thread_count = GlobalSettings::decoderThreads();
    DemuxSource::limitDecoder(dec_);
    if (avcodec_open2(dec_, codec, nullptr) < 0)
        return false;
    in_ = in;
    sourceIndex_ = in->index;
    upright_.setTurn(kind_ == AVMEDIA_TYPE_VIDEO ? DisplayTurn::of(in) : DisplayTurn{});
    return true;
}

// The order matters. The decoder comes first because the size and format choices read it, then the
// edits because they can change the output size, then the chain because the encoder takes its
// picture format from the chain's sink. The output stream is last, as it copies the opened
// encoder's parameters.
bool EncoderPipeline::open(const AVCodec* codec, const ConvertSettings& s, const AVStream* first, int64_t startUs,
                           int64_t endUs, OutputMuxer& mux)
{
    if (!codec || !first || !frame_ || !filtered_ || !packet_ || !openDecoder(first))
        return false;
    startUs_ = startUs;
    endLimitUs_ = endUs;
    offsetUs_ = 0;
    ConvertSettings shaped = s;
    if (kind_ == AVMEDIA_TYPE_VIDEO) {
        AVRational sar = dec_->sample_aspect_ratio;
        if (sar.num <= 0 || sar.den <= 0)
            sar = AVRational{1, 1};
        // The shape as shown, not as stored: 720x576 with a 16:15 sample aspect gives 11520 by
        // 8640, which is 4:3. Only the ratio matters, and 64 bits keep the products from
        // overflowing.
        int64_t shownW = int64_t(dec_->width) * sar.num, shownH = int64_t(dec_->height) * sar.den;
        upright_.turn().upright(&shownW, &shownH);
        fitSizeToShape(&shaped.width, &shaped.height, shownW, shownH);
    }
    setEdits(shaped);
    // What the first source fixes for the whole output.
    const bool fixed = kind_ == AVMEDIA_TYPE_VIDEO ? choosePicture(codec, shaped, first) : chooseSound(codec, shaped);
    if (!fixed || !buildChain() || !openEncoder(codec, shaped, mux) || !addOutputStream(codec, shaped, first, mux))
        return false;
    opened_ = true;
    // The chain built above served to tell the encoder its format. The first push() or endSource()
    // builds it again, now with opened_ set and the sample aspect fixed.
    chainDirty_ = true;
    return true;
}

// Predicts size and sample aspect after the turn and the edits, from the decoder's values passed
// in. A quarter turn swaps the sides and inverts the aspect: 720x576 at 16:15 becomes 576x720 at
// 15:16.
void EncoderPipeline::expectedPicture(int* w, int* h, AVRational* sar) const
{
    if (sar->num <= 0 || sar->den <= 0)
        *sar = AVRational{1, 1};
    if (upright_.turn().swapsSize()) {
        std::swap(*w, *h);
        *sar = av_inv_q(*sar);
    }
    if (edits_) {
        *sar = edits_->outputSar(*sar, *w, *h);
        // This must follow the aspect, since it overwrites the width and height that the aspect is
        // worked out from.
        edits_->outputSize(*w, *h, w, h);
    }
}

// The output's pixel format, size and frame rate.
bool EncoderPipeline::choosePicture(const AVCodec* codec, const ConvertSettings& s, const AVStream* first)
{
    pixFmt_ = EncoderChoice::pixelFormat(codec, dec_->pix_fmt);
    int uprightW = dec_->width, uprightH = dec_->height;
    upright_.turn().upright(&uprightW, &uprightH);
    // A requested size counts only when both sides are set. Otherwise the upright source gives the
    // size, or the edits do when there are some.
    width_ = s.width && s.height ? int(s.width) : uprightW;
    height_ = s.width && s.height ? int(s.height) : uprightH;
    if (edits_ && !(s.width && s.height))
        edits_->outputSize(uprightW, uprightH, &width_, &height_);
    // Whole chroma samples, and at least one: a 1x1 picture encodes as 2x2.
    if (subsampled(pixFmt_)) {
        // Clearing the lowest bit rounds down to even: 1921 becomes 1920, and 1 becomes 0, which
        // is raised to 2. A size of 0 or less is left as it is so that the check below refuses it.
        width_ = width_ > 0 ? std::max(2, width_ & ~1) : width_;
        height_ = height_ > 0 ? std::max(2, height_ & ~1) : height_;
    }
    if (width_ <= 0 || height_ <= 0)
        return false;
    if (s.frameRate)
        frameRate_ = AVRational{int(s.frameRate), int(s.frameRateScale ? s.frameRateScale : 1)};
    else
        frameRate_ = av_guess_frame_rate(nullptr, const_cast<AVStream*>(first), nullptr);
    // An unknown rate, or a guess above 240, becomes 25. The rate must be valid because its
    // inverse becomes the encoder's time base.
    if (frameRate_.num <= 0 || frameRate_.den <= 0 || av_q2d(frameRate_) > 240)
        frameRate_ = AVRational{25, 1};
    av_reduce(&frameRate_.num, &frameRate_.den, frameRate_.num, frameRate_.den, 1 << 16);
    // MPEG-1/2 and a few others only know a list of rates: the nearest.
    if (codec->supported_framerates) {
        bool listed = false;
        for (const AVRational* r = codec->supported_framerates; r->num; ++r)
            listed = listed || av_cmp_q(*r, frameRate_) == 0;
        if (!listed)
            frameRate_ = codec->supported_framerates[av_find_nearest_q_idx(frameRate_, codec->supported_framerates)];
    }
    return true;
}

// The output's sample rate, sample format and channel layout.
bool EncoderPipeline::chooseSound(const AVCodec* codec, const ConvertSettings& s)
{
    const int srcRate = dec_->sample_rate > 0 ? dec_->sample_rate : 44100;
    sampleRate_ = EncoderChoice::sampleRate(codec, s.sampleRate ? int(s.sampleRate) : srcRate);
    sampleFmt_ = EncoderChoice::sampleFormat(codec, dec_->sample_fmt);
    // The channel count is kept within 1 to 8, whether it comes from the settings or from the
    // source.
    const int channels =
        s.channels ? int(std::min(8u, s.channels)) : std::max(1, std::min(8, dec_->ch_layout.nb_channels));
    av_channel_layout_default(&layout_, channels);
    // Encoders with a fixed list of layouts (AC-3, MP2, ...) take the nearest.
    if (codec->ch_layouts) {
        bool found = false;
        for (const AVChannelLayout* l = codec->ch_layouts; l->nb_channels; ++l)
            if (av_channel_layout_compare(l, &layout_) == 0)
                found = true;
        if (!found) {
            const AVChannelLayout* best = codec->ch_layouts;
            // The nearest layout is judged by channel count alone, and the first listed wins a
            // tie. If eight channels are wanted and the list goes up to six, six are used and the
            // chain mixes down.
            for (const AVChannelLayout* l = codec->ch_layouts; l->nb_channels; ++l)
                if (std::abs(l->nb_channels - channels) < std::abs(best->nb_channels - channels))
                    best = l;
            av_channel_layout_uninit(&layout_);
            av_channel_layout_copy(&layout_, best);
        }
    }
    return true;
}

// The encoder, from what the built chain gives and the quality settings.
bool EncoderPipeline::openEncoder(const AVCodec* codec, const ConvertSettings& s, OutputMuxer& mux)
{
    enc_ = avcodec_alloc_context3(codec);
    if (!enc_)
        return false;
    if (kind_ == AVMEDIA_TYPE_VIDEO) {
        AVFilterContext* sink = chain_.sink();
        // Size, format and aspect are read from the sink because the encoder must match the frames
        // that the chain really delivers.
        enc_->width = av_buffersink_get_w(sink);
        enc_->height = av_buffersink_get_h(sink);
        enc_->pix_fmt = AVPixelFormat(av_buffersink_get_format(sink));
        sar_ = av_buffersink_get_sample_aspect_ratio(sink);
        enc_->sample_aspect_ratio = sar_;
        // One tick is one picture here, and one sample for sound below. drainChain() and the fill
        // methods rely on this when they count spans.
        enc_->time_base = av_inv_q(frameRate_);
        enc_->framerate = frameRate_;
    } else {
        enc_->sample_rate = sampleRate_;
        enc_->sample_fmt = sampleFmt_;
        av_channel_layout_copy(&enc_->ch_layout, &layout_);
        enc_->time_base = AVRational{1, sampleRate_};
    }
    if (mux.wantsGlobalHeader())
        enc_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (kind_ == AVMEDIA_TYPE_VIDEO)
        EncoderChoice::setupVideo(enc_, s, &options);
    else
        EncoderChoice::setupAudio(enc_, s, &options);
    const int r = avcodec_open2(enc_, codec, &options);
    // avcodec_open2 leaves options it does not know in the dictionary, so a mistyped option is
    // ignored here and does not fail the job.
    av_dict_free(&options);
    if (r < 0)
        return false;
    // Such an encoder wants frames of exactly frame_size samples. The size is known only once the
    // encoder is open, so it cannot be given to the chain earlier.
    if (kind_ == AVMEDIA_TYPE_AUDIO && !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
        chain_.setFrameSize(enc_->frame_size);
    return true;
}

// The output stream: the encoder's parameters, its tag and the source's metadata.
bool EncoderPipeline::addOutputStream(const AVCodec* codec, const ConvertSettings& s, const AVStream* first,
                                      OutputMuxer& mux)
{
    AVStream* out = mux.addStream();
    if (!out || avcodec_parameters_from_context(out->codecpar, enc_) < 0)
        return false;
    out->time_base = enc_->time_base;
    if (kind_ == AVMEDIA_TYPE_VIDEO) {
        out->sample_aspect_ratio = enc_->sample_aspect_ratio;
        out->avg_frame_rate = frameRate_;
    }
    // Xvid and DivX outputs carry their own FourCC in AVI.
    if (s.videoCodec == ids::kXvid || s.videoCodec == ids::kDivx5)
        if (kind_ == AVMEDIA_TYPE_VIDEO && std::string(mux.format()->name) == "avi")
            out->codecpar->codec_tag = s.videoCodec;
    // QuickTime players take HEVC in MP4 and MOV only tagged "hvc1"
    // (parameter sets in the header, which the global header gives).
    if (kind_ == AVMEDIA_TYPE_VIDEO && codec->id == AV_CODEC_ID_HEVC && mux.wantsGlobalHeader() && mux.isMovFamily())
        out->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    // The source's display matrix is not copied: its pictures are encoded
    // upright, and a matrix kept would turn them a second time.
    av_dict_copy(&out->metadata, first->metadata, 0);
    // A null value removes the key, so the source's encoder name is not passed off as that of the
    // new stream.
    av_dict_set(&out->metadata, "encoder", nullptr, 0);
    outputIndex_ = out->index;
    return true;
}

// Leaves edits_ null when nothing has to be edited, and the frame path then skips that stage. A
// rate of 0 counts as 100, which avoids a division by zero when the chain is written.
void EncoderPipeline::setEdits(const ConvertSettings& s)
{
    rate_ = s.sound.rate > 0 ? s.sound.rate : 100;
    edits_.reset();
    editsOpen_ = false;
    chainDirty_ = true;
    if (!(kind_ == AVMEDIA_TYPE_VIDEO ? EditRenderer::videoActive(s) : EditRenderer::audioActive(s)))
        return;
    // A later source's edits fit its picture into the frame the first fixed.
    if (opened_ && kind_ == AVMEDIA_TYPE_VIDEO && s.width && s.height) {
        ConvertSettings fitted = s;
        fitted.width = unsigned(width_);
        fitted.height = unsigned(height_);
        edits_ = std::make_unique<EditRenderer>(fitted, editSource_);
        return;
    }
    edits_ = std::make_unique<EditRenderer>(s, editSource_);
}

// Opens the next source while the encoder, lastPts_ and endUs_ carry on from the one before.
// offsetUs is where the source's start lies in the output; drainChain() adds it to the times.
// Clearing done_ matters, since the source before may have stopped at its end limit.
bool EncoderPipeline::attach(const AVStream* in, int64_t startUs, int64_t endUs, int64_t offsetUs)
{
    if (!opened_ || !openDecoder(in))
        return false;
    startUs_ = startUs;
    endLimitUs_ = endUs;
    offsetUs_ = offsetUs;
    done_ = false;
    chainDirty_ = true;
    return true;
}

// The new range takes effect when the next push() or endSource() rebuilds the chain; frames still
// inside the old chain are not drained first.
void EncoderPipeline::setRange(int64_t startUs, int64_t endUs)
{
    startUs_ = startUs;
    endLimitUs_ = endUs;
    chainDirty_ = true;
}

// A frame whose channel order is unspecified is compared by channel count alone; comparing the
// full layout could report a change where there is none and rebuild the chain for it.
bool EncoderPipeline::inputChanged(const AVFrame* f) const
{
    if (kind_ == AVMEDIA_TYPE_VIDEO)
        return f->width != inWidth_ || f->height != inHeight_ || f->format != inFormat_;
    return f->sample_rate != inRate_ || f->format != inFormat_ ||
        (f->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && av_channel_layout_compare(&f->ch_layout, &inLayout_) != 0) ||
        f->ch_layout.nb_channels != inLayout_.nb_channels;
}

// With a frame, the chain's input is described from that frame. With null it is predicted from the
// decoder, and feedChain() rebuilds the chain if the first real frame turns out different.
bool EncoderPipeline::buildChain(const AVFrame* like)
{
    char text[512];
    av_channel_layout_uninit(&inLayout_);
    AVRational inSar = like && like->sample_aspect_ratio.num ? like->sample_aspect_ratio : dec_->sample_aspect_ratio;
    if (kind_ == AVMEDIA_TYPE_VIDEO) {
        inWidth_ = like ? like->width : dec_->width;
        inHeight_ = like ? like->height : dec_->height;
        inFormat_ = like ? like->format : dec_->pix_fmt;
        // Before the first picture: the one the turn and the edits will
        // hand over. The scale works the output's sample aspect out from
        // it, and later chains keep that aspect.
        if (!like)
            expectedPicture(&inWidth_, &inHeight_, &inSar);
    } else {
        inRate_ = like ? like->sample_rate : dec_->sample_rate;
        if (inRate_ <= 0)
            inRate_ = 44100;
        inFormat_ = like ? like->format : dec_->sample_fmt;
        av_channel_layout_copy(&inLayout_, like ? &like->ch_layout : &dec_->ch_layout);
    }
    const bool hasEnd = endLimitUs_ != INT64_MAX;
    if (kind_ == AVMEDIA_TYPE_VIDEO) {
        const AVRational tb = in_->time_base;
        const int64_t a = toTicks(startUs_, tb);
        // Pictures enter the chain already shifted to the range's start
        // (feedChain), so that the end of stream is in the chain's times.
        shiftTicks_ = a;
        char trim[128];
        // The limits are relative to the shifted times: a range from 2 s to 5 s in a 1/90000 time
        // base has a = 180000 and an end of 450000 - 180000 = 270000.
        if (hasEnd)
            std::snprintf(trim, sizeof trim, "trim=start_pts=0:end_pts=%lld",
                          (long long)(toTicks(endLimitUs_, tb) - a));
        else
            std::snprintf(trim, sizeof trim, "trim=start_pts=0");
        char sar[64] = "";
        // Left out while open() is still running, because sar_ is then read from this very chain.
        // Later chains are held to it, as the encoder's aspect can no longer change.
        if (opened_ && sar_.num > 0)
            std::snprintf(sar, sizeof sar, ",setsar=%d/%d", sar_.num, sar_.den);
        char retime[64] = "";
        // The new time is the old one times 100 / rate: at 200 a picture at 4 s moves to 2 s, and
        // at 50 to 8 s.
        if (rate_ != 100)
            std::snprintf(retime, sizeof retime, ",setpts=PTS*100/%d", rate_);
        // Retiming precedes fps so that pictures are repeated or dropped by their final times.
        // Scaling follows fps, so dropped pictures are not scaled.
        std::snprintf(text, sizeof text, "%s%s,fps=%d/%d,scale=%d:%d,format=%s%s", trim, retime, frameRate_.num,
                      frameRate_.den, width_, height_, av_get_pix_fmt_name(pixFmt_), sar);
        lastEndPts_ = AV_NOPTS_VALUE;
        chainDirty_ = false;
        return chain_.buildVideo(inWidth_, inHeight_, AVPixelFormat(inFormat_), tb, inSar, in_->avg_frame_rate, text);
    }
    const int inRate = inRate_;
    const AVRational tb{1, inRate};
    const int64_t a = toTicks(startUs_, tb);
    char trim[128];
    // Sound keeps its source stamps as it enters, unlike pictures, so the trim uses absolute
    // times. The asetpts further down then subtracts the start: at 48 kHz a start of 2 s is sample
    // 96000, which becomes 0.
    if (hasEnd)
        std::snprintf(trim, sizeof trim, "atrim=start_pts=%lld:end_pts=%lld", (long long)a,
                      (long long)toTicks(endLimitUs_, tb));
    else
        std::snprintf(trim, sizeof trim, "atrim=start_pts=%lld", (long long)a);
    char layoutText[128] = "";
    av_channel_layout_describe(&layout_, layoutText, sizeof layoutText);
    // The rate retimes the sound as it does the picture; atempo takes
    // factors from 0.5 to 100, so slower rates chain it.
    std::string tempo;
    if (rate_ != 100) {
        double f = rate_ / 100.0;
        char t[64];
        // A rate of 20 is a factor of 0.2. Two steps of 0.5 raise the remainder to 0.4 and then
        // 0.8, and 0.5 * 0.5 * 0.8 gives 0.2 again.
        for (; f < 0.5; f /= 0.5)
            tempo += ",atempo=0.5";
        std::snprintf(t, sizeof t, ",atempo=%.6f", std::min(100.0, f));
        tempo += t;
    }
    std::snprintf(text, sizeof text, "%s,asetpts=PTS-%lld%s,aresample=%d,aformat=sample_fmts=%s:channel_layouts=%s",
                  trim, (long long)a, tempo.c_str(), sampleRate_, av_get_sample_fmt_name(sampleFmt_), layoutText);
    chainDirty_ = false;
    if (!chain_.buildAudio(inRate, AVSampleFormat(inFormat_), inLayout_, tb, text))
        return false;
    // A new chain does not know the encoder's frame size. On the first build enc_ is still null,
    // and openEncoder() sets the size afterwards.
    if (enc_ && !(enc_->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
        chain_.setFrameSize(enc_->frame_size);
    return true;
}

// Once the end limit is reached, packets are accepted and ignored, so the caller sees success.
// After an error each call fails.
bool EncoderPipeline::push(const AVPacket* pkt)
{
    if (done_ || error_)
        return !error_;
    if (chainDirty_ && !buildChain()) {
        error_ = Decode;
        return false;
    }
    return decodeSend(pkt);
}

bool EncoderPipeline::decodeSend(const AVPacket* pkt)
{
    int r = avcodec_send_packet(dec_, pkt);
    // A damaged packet costs a picture or a moment of sound, not the job,
    // whatever the decoder calls it (AAC says -1 of a bad header); only a
    // long run of them, a stream that no longer decodes, ends it.
    if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF) {
        if (pkt && refused(r))
            return true;
        error_ = Decode;
        return false;
    }
    // All ready frames are taken after each packet, so the decoder has room for the next one. A
    // null packet starts the flush, and the loop then runs until the decoder reports its end.
    for (;;) {
        r = avcodec_receive_frame(dec_, frame_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            if (refused(r))
                continue;
            error_ = Decode;
            return false;
        }
        // A decoded frame ends the run, so scattered damage never adds up to a failure.
        refusedInRow_ = 0;
        const bool ok = filterFrame(frame_);
        av_frame_unref(frame_);
        if (!ok)
            return false;
    }
}

bool EncoderPipeline::refused(int code)
{
    if (++refusedInRow_ <= kRefusedInRow)
        return true;
    debugSay("the %s decoder refused %d packets in a row: %s", kind_ == AVMEDIA_TYPE_VIDEO ? "picture" : "sound",
             kRefusedInRow, errorText(code).c_str());
    return false;
}

bool EncoderPipeline::filterFrame(AVFrame* frame)
{
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    // A picture without a stamp (the last of an AVI with B-frames, given at
    // the decoder's flush) follows the one before, as with ffmpeg.
    if (pts == AV_NOPTS_VALUE && kind_ == AVMEDIA_TYPE_VIDEO && lastEndPts_ != AV_NOPTS_VALUE)
        pts = lastEndPts_ + shiftTicks_;
    if (pts == AV_NOPTS_VALUE)
        return true;
    const int64_t us = av_rescale_q(pts, in_->time_base, kMicro);
    // The frame at the end limit itself is already outside the range. It is dropped before the
    // turn and the edits, which saves their work and keeps it out of the edits' state.
    if (endLimitUs_ != INT64_MAX && us >= endLimitUs_) {
        done_ = true;
        return true;
    }
    // Upright first, so that every edit works on the picture the user sees.
    // Should the turn ever fail, the stored picture goes on (the chain
    // scales it to the output size) rather than failing the conversion.
    if (kind_ == AVMEDIA_TYPE_VIDEO && !upright_.process(frame) && !turnFailed_) {
        turnFailed_ = true;
        debugSay("the display turn of a picture failed: encoding it as stored");
    }
    if (edits_ && kind_ == AVMEDIA_TYPE_VIDEO && !edits_->processVideo(frame, us)) {
        error_ = Decode;
        return false;
    }
    if (edits_ && kind_ == AVMEDIA_TYPE_AUDIO) {
        // The sound edits count time in samples of the frame's own rate. They may hold sound back
        // or return several frames for one, so this path has a loop of its own and does not fall
        // through to feedChain().
        frame->pts =
            av_rescale_q(pts, in_->time_base, AVRational{1, frame->sample_rate > 0 ? frame->sample_rate : 44100});
        return filterEdited(frame);
    }
    frame->pts = pts;
    return feedChain(frame);
}

// A null frame flushes the sound edits. They are opened with the format of the first frame, so if
// no frame ever came there is nothing to flush.
bool EncoderPipeline::filterEdited(AVFrame* frame)
{
    if (frame && !editsOpen_) {
        edits_->openAudio(frame->sample_rate, AVSampleFormat(frame->format), frame->ch_layout, 0);
        editsOpen_ = true;
    }
    if (!editsOpen_)
        return true;
    if (edits_->pushAudio(frame) < 0) {
        error_ = Decode;
        return false;
    }
    for (;;) {
        const int r = edits_->pullAudio(edited_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            error_ = Decode;
            return false;
        }
        // Back in the source's units, as the chain expects them.
        edited_->pts = av_rescale_q(edited_->pts, AVRational{1, edited_->sample_rate}, in_->time_base);
        const bool ok = feedChain(edited_);
        av_frame_unref(edited_);
        if (!ok)
            return false;
    }
}

bool EncoderPipeline::feedChain(AVFrame* frame)
{
    int64_t pts = frame->pts;
    // A source that changes its picture size or sound format midway (a TS
    // across an advert, say) gets a chain for the new one.
    if (inputChanged(frame)) {
        // The old chain is closed and drained before the new one is built; otherwise the frames it
        // still holds would be lost. The new one starts with an unknown last end.
        if (closeChain() < 0 || !drainChain() || !buildChain(frame)) {
            error_ = Decode;
            return false;
        }
    }
    if (kind_ == AVMEDIA_TYPE_AUDIO) {
        pts = av_rescale_q(pts, in_->time_base, AVRational{1, inRate_});
    } else {
        pts -= shiftTicks_;
        // The picture's length comes from its packet, else from the stream's frame rate, else it
        // is taken as 40 ms. It is at least one tick, and the maximum below keeps the end from
        // moving back when a picture is stamped earlier.
        int64_t length = frame->pkt_duration;
        if (length <= 0 && in_->avg_frame_rate.num > 0 && in_->avg_frame_rate.den > 0)
            length = av_rescale_q(1, av_inv_q(in_->avg_frame_rate), in_->time_base);
        if (length <= 0)
            length = av_rescale_q(40000, kMicro, in_->time_base);
        lastEndPts_ =
            std::max(lastEndPts_ == AV_NOPTS_VALUE ? INT64_MIN : lastEndPts_, pts + std::max<int64_t>(1, length));
    }
    frame->pts = pts;
    if (chain_.push(frame) < 0) {
        error_ = Decode;
        return false;
    }
    return drainChain();
}

// The last picture's length is not visible from its stamp, so at normal rate the chain is told
// where that picture ends, in the chain's input times.
int EncoderPipeline::closeChain()
{
    // A retimed chain's times are no longer the input's: its end is found
    // from the last picture's stamp as before.
    if (kind_ == AVMEDIA_TYPE_VIDEO && rate_ == 100)
        return chain_.close(lastEndPts_);
    return chain_.push(nullptr);
}

bool EncoderPipeline::drainChain()
{
    for (;;) {
        const int r = chain_.pull(filtered_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            error_ = Decode;
            return false;
        }
        const AVRational tb = av_buffersink_get_time_base(chain_.sink());
        // Moves the time to the encoder's ticks and to the source's place in the output. At 25
        // pictures a second, picture 3 of a source placed at 10 s becomes 3 + 250 = 253.
        if (filtered_->pts != AV_NOPTS_VALUE)
            filtered_->pts = av_rescale_q(filtered_->pts, tb, enc_->time_base) + toTicks(offsetUs_, enc_->time_base);
        // Frame-rate changes between merged sources can round two frames
        // onto one tick; keep the encoder's input strictly increasing.
        if (kind_ == AVMEDIA_TYPE_VIDEO && filtered_->pts <= lastPts_) {
            av_frame_unref(filtered_);
            continue;
        }
        // Sound runs on without overlap, whatever the source's stamps do.
        if (kind_ == AVMEDIA_TYPE_AUDIO && lastPts_ != INT64_MIN && filtered_->pts < lastPts_)
            filtered_->pts = lastPts_;
        // lastPts_ differs by kind: for pictures it is the tick last used, for sound the first
        // free sample. A sound frame of 1024 samples at 2048 sets it to 3072. The fill methods
        // start from it accordingly.
        lastPts_ = kind_ == AVMEDIA_TYPE_AUDIO ? filtered_->pts + filtered_->nb_samples : filtered_->pts;
        const int64_t span = kind_ == AVMEDIA_TYPE_VIDEO ? 1 : filtered_->nb_samples;
        endUs_ = std::max(endUs_, av_rescale_q(filtered_->pts + span, enc_->time_base, kMicro));
        if (kind_ == AVMEDIA_TYPE_VIDEO) {
            // Clears the type carried over from the source, so that the encoder places its own key
            // frames.
            filtered_->pict_type = AV_PICTURE_TYPE_NONE;
            // Fixed-quantiser encoders read the quality of each picture.
            filtered_->quality = enc_->global_quality;
        }
        const bool ok = encode(filtered_);
        av_frame_unref(filtered_);
        if (!ok)
            return false;
    }
}

// A null frame starts the encoder's flush. The packets that are ready are all taken each time,
// because the encoder may refuse more input while output is waiting.
bool EncoderPipeline::encode(AVFrame* frame)
{
    int r = avcodec_send_frame(enc_, frame);
    if (r < 0 && r != AVERROR_EOF) {
        error_ = Encode;
        return false;
    }
    for (;;) {
        r = avcodec_receive_packet(enc_, packet_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            error_ = Encode;
            return false;
        }
        packet_->stream_index = outputIndex_;
        // The packet goes out in the encoder's time base, with the output stream's index. It is
        // released right after the call, so a callback that keeps it needs its own reference.
        if (!emit_(packet_, enc_->time_base)) {
            av_packet_unref(packet_);
            error_ = Write;
            return false;
        }
        av_packet_unref(packet_);
    }
}

// The stages are flushed in the order the data flows: decoder, sound edits, chain. Each can
// release frames into the next, so another order would lose the tail. The encoder is left open for
// the next source.
bool EncoderPipeline::endSource()
{
    if (!opened_ || error_ || !dec_)
        return !error_;
    if (chainDirty_ && !buildChain()) {
        error_ = Decode;
        return false;
    }
    // When the end limit was reached, the frames still in the decoder are not needed and the flush
    // is skipped.
    if (!done_ && !decodeSend(nullptr))
        return false;
    if (edits_ && kind_ == AVMEDIA_TYPE_AUDIO && editsOpen_) {
        if (!filterEdited(nullptr))
            return false;
        editsOpen_ = false;
    }
    if (closeChain() < 0) {
        error_ = Decode;
        return false;
    }
    if (!drainChain())
        return false;
    // From here on attach() must open a decoder before the next push(), because rebuilding the
    // chain reads dec_.
    avcodec_free_context(&dec_);
    chain_.reset();
    chainDirty_ = true;
    sourceIndex_ = -1;
    return true;
}

// Encodes whole frames of silence from the end of the sound so far, and may run past untilUs by
// part of a frame. With 1024 samples at 48 kHz, a gap of 50 ms (2400 samples) takes three frames,
// or 3072 samples. drainChain() then moves the following sound behind them, so nothing overlaps.
bool EncoderPipeline::fillSilence(int64_t untilUs)
{
    if (!opened_ || error_ || kind_ != AVMEDIA_TYPE_AUDIO || endUs_ >= untilUs)
        return !error_;
    AVFrame* f = av_frame_alloc();
    if (!f) {
        error_ = Encode;
        return false;
    }
    const int samples = enc_->frame_size > 0 ? enc_->frame_size : 1024;
    int64_t pts = lastPts_ != INT64_MIN ? lastPts_ : toTicks(endUs_, enc_->time_base);
    bool ok = true;
    while (ok && av_rescale_q(pts, enc_->time_base, kMicro) < untilUs) {
        // av_frame_unref at the end of each pass clears these fields and drops the buffer, so both
        // are set up again. Reusing the buffer could change samples the encoder still refers to.
        f->nb_samples = samples;
        f->format = enc_->sample_fmt;
        f->sample_rate = enc_->sample_rate;
        if (av_channel_layout_copy(&f->ch_layout, &enc_->ch_layout) < 0 || av_frame_get_buffer(f, 0) < 0) {
            error_ = Encode;
            ok = false;
            break;
        }
        av_samples_set_silence(f->extended_data, 0, samples, enc_->ch_layout.nb_channels, enc_->sample_fmt);
        f->pts = pts;
        pts += samples;
        lastPts_ = pts;
        endUs_ = std::max(endUs_, av_rescale_q(pts, enc_->time_base, kMicro));
        ok = encode(f);
        av_frame_unref(f);
    }
    av_frame_free(&f);
    return ok;
}

bool EncoderPipeline::fillBlack(int64_t untilUs)
{
    if (!opened_ || error_ || kind_ != AVMEDIA_TYPE_VIDEO || endUs_ >= untilUs)
        return !error_;
    AVFrame* f = av_frame_alloc();
    if (!f) {
        error_ = Encode;
        return false;
    }
    f->width = enc_->width;
    f->height = enc_->height;
    f->format = enc_->pix_fmt;
    bool ok = av_frame_get_buffer(f, 0) >= 0;
    if (ok) {
        ptrdiff_t lines[4] = {f->linesize[0], f->linesize[1], f->linesize[2], f->linesize[3]};
        // Black depends on the pixel format and colour range (a zeroed YUV picture would be
        // green), so FFmpeg fills the planes.
        ok = av_image_fill_black(f->data, lines, enc_->pix_fmt, enc_->color_range, f->width, f->height) >= 0;
    }
    // For pictures lastPts_ is a tick already used, hence the + 1. At 25 a second with last tick 9
    // and untilUs 480000, ticks 10 and 11 are filled, ending at 440000 and 480000 us; tick 12
    // would end at 520000 and is left out.
    int64_t pts = lastPts_ != INT64_MIN ? lastPts_ + 1 : toTicks(endUs_, enc_->time_base);
    // Whole frames only: a joint a few milliseconds long shows no black.
    while (ok && av_rescale_q(pts + 1, enc_->time_base, kMicro) <= untilUs) {
        // The encoder may keep the frame: hand it a reference of its own.
        AVFrame* ref = av_frame_clone(f);
        if (!ref || av_frame_make_writable(ref) < 0) {
            av_frame_free(&ref);
            error_ = Encode;
            ok = false;
            break;
        }
        ref->pts = pts;
        ref->quality = enc_->global_quality;
        lastPts_ = pts;
        ++pts;
        endUs_ = std::max(endUs_, av_rescale_q(pts, enc_->time_base, kMicro));
        ok = encode(ref);
        av_frame_free(&ref);
    }
    av_frame_free(&f);
    return ok;
}

// Call it once, after the last source has ended: a flushed encoder takes no more frames. A
// pipeline that was never opened has nothing to flush and reports success.
bool EncoderPipeline::finish()
{
    if (!opened_ || error_)
        return !error_;
    return encode(nullptr);
}

} // namespace jx
