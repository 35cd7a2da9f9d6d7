/*
 * Moves the packets of one source stream to one output stream, shifting their times on the way.
 * open creates the output stream and either copies the codec parameters or sets up a decoder and
 * encoder for text; attach or setRange gives the time window, and push filters, shifts and emits.
 * out_ is one reused packet, emptied after each emit. An error sticks and makes later pushes
 * return false, while done_ ends the range quietly until setRange clears it.
 */
#include "platform/jxcodec/src/convert/StreamCopy.h"

#include "platform/jxcodec/src/convert/OutputMuxer.h"

#include <algorithm>
#include <cstring>

namespace jx {

namespace {
constexpr AVRational kMicro{1, 1000000};
}

StreamCopy::StreamCopy(Emit emit)
    : emit_(std::move(emit))
{
    out_ = av_packet_alloc();
}

StreamCopy::~StreamCopy()
{
    avcodec_parameters_free(&params_);
    avcodec_free_context(&dec_);
    avcodec_free_context(&enc_);
    av_packet_free(&out_);
}

bool StreamCopy::open(const AVStream* in, OutputMuxer& mux, AVCodecID recodeTo)
{
    if (!in || !out_)
        return false;
    in_ = in;
    // attach leaves this alone, so times of later sources are converted to the first source's time
    // base.
    tb0_ = in->time_base;
    turn_ = DisplayTurn::of(in);
    params_ = avcodec_parameters_alloc();
    if (!params_ || avcodec_parameters_copy(params_, in->codecpar) < 0)
        return false;
    AVStream* out = mux.addStream();
    if (!out)
        return false;
    if (recodeTo != AV_CODEC_ID_NONE && recodeTo != in->codecpar->codec_id) {
        const AVCodec* d = avcodec_find_decoder(in->codecpar->codec_id);
        const AVCodec* e = avcodec_find_encoder(recodeTo);
        const AVCodecDescriptor* desc = avcodec_descriptor_get(in->codecpar->codec_id);
        // Only text can be re-coded into another text codec.
        if (!d || !e || !desc || !(desc->props & AV_CODEC_PROP_TEXT_SUB))
            return false;
        dec_ = avcodec_alloc_context3(d);
        if (!dec_ || avcodec_parameters_to_context(dec_, in->codecpar) < 0)
            return false;
        dec_->pkt_timebase = in->time_base;
        if (avcodec_open2(dec_, d, nullptr) < 0)
            return false;
        enc_ = avcodec_alloc_context3(e);
        if (!enc_)
            return false;
        enc_->time_base = AVRational{1, 1000};
        if (dec_->subtitle_header && dec_->subtitle_header_size > 0) {
            // The encoder context owns this buffer and frees it with av_free, hence av_mallocz.
            // The extra zeroed byte keeps the header null-terminated.
            enc_->subtitle_header = static_cast<uint8_t*>(av_mallocz(size_t(dec_->subtitle_header_size) + 1));
            if (!enc_->subtitle_header)
                return false;
            std::memcpy(enc_->subtitle_header, dec_->subtitle_header, size_t(dec_->subtitle_header_size));
            enc_->subtitle_header_size = dec_->subtitle_header_size;
        }
        if (avcodec_open2(enc_, e, nullptr) < 0 || avcodec_parameters_from_context(out->codecpar, enc_) < 0)
            return false;
        out->time_base = enc_->time_base;
    } else {
        // Only a clear refusal stops here; an unknown answer (-1) goes on to the copy.
        if (mux.accepts(in->codecpar->codec_id) == 0)
            return false;
        if (avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
            return false;
        // Keep the source's tag only where the container knows it for this codec.
        const AVOutputFormat* of = mux.format();
        unsigned tag = 0;
        // A zero tag leaves the choice to the muxer. With a tag table, the source's tag stays only
        // if the table maps it back to this codec; without a table it is dropped.
        if (of->codec_tag && in->codecpar->codec_tag &&
            (av_codec_get_id(of->codec_tag, in->codecpar->codec_tag) != in->codecpar->codec_id ||
             av_codec_get_tag2(of->codec_tag, in->codecpar->codec_id, &tag) == 0))
            out->codecpar->codec_tag = 0;
        else if (!of->codec_tag)
            out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        // AVI has one index entry per tick: a TS's 90 kHz would write empty
        // frames between the pictures. FFmpeg works out the time base its own
        // copy uses (one tick per field, or the source's frame rate).
        if (in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && std::strcmp(of->name, "avi") == 0 &&
            avformat_transfer_internal_stream_timing_info(of, out, in, AVFMT_TBCF_AUTO) >= 0) {
            const AVRational tb = av_stream_get_codec_timebase(out);
            if (tb.num > 0 && tb.den > 0)
                out->time_base = tb;
        }
        // The container's aspect wins, as ffmpeg's copy keeps it; the muxer
        // refuses a stream whose two aspects differ.
        out->sample_aspect_ratio = in->sample_aspect_ratio;
        // An unset aspect must not overwrite one that the codec parameters already carry.
        if (in->sample_aspect_ratio.num > 0 && in->sample_aspect_ratio.den > 0)
            out->codecpar->sample_aspect_ratio = in->sample_aspect_ratio;
        out->avg_frame_rate = in->avg_frame_rate;
        out->r_frame_rate = in->r_frame_rate;
    }
    // Stream side data (the display matrix of a turned phone video, say)
    // is no codec parameter: carry it over by hand.
    for (int i = 0; i < in->nb_side_data; ++i) {
        const AVPacketSideData& sd = in->side_data[i];
        if (uint8_t* dst = av_stream_new_side_data(out, sd.type, sd.size))
            std::memcpy(dst, sd.data, sd.size);
    }
    out->disposition = in->disposition & ~AV_DISPOSITION_ATTACHED_PIC;
    av_dict_copy(&out->metadata, in->metadata, 0);
    outputIndex_ = out->index;
    waitKey_ = in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    return true;
}

bool StreamCopy::compatible(const AVStream* in) const
{
    if (!params_ || !in)
        return false;
    // params_ is a copy of its own, so the comparison does not need the first source to be still
    // open.
    const AVCodecParameters* a = params_;
    const AVCodecParameters* b = in->codecpar;
    if (a->codec_type != b->codec_type || a->codec_id != b->codec_id)
        return false;
    if (a->codec_type == AVMEDIA_TYPE_VIDEO && (a->width != b->width || a->height != b->height))
        return false;
    // The output keeps the first source's display matrix: a source turned
    // otherwise would play turned wrong.
    if (a->codec_type == AVMEDIA_TYPE_VIDEO && DisplayTurn::of(in) != turn_)
        return false;
    if (a->codec_type == AVMEDIA_TYPE_AUDIO &&
        (a->sample_rate != b->sample_rate || a->ch_layout.nb_channels != b->ch_layout.nb_channels))
        return false;
    // Subtitles pass on the codec alone; a differing extradata does not keep them out.
    if (a->codec_type == AVMEDIA_TYPE_SUBTITLE)
        return true;
    // Other parameter sets would not decode after a splice.
    return a->extradata_size == b->extradata_size &&
        (a->extradata_size == 0 || std::memcmp(a->extradata, b->extradata, size_t(a->extradata_size)) == 0);
}

void StreamCopy::attach(const AVStream* in, int64_t zeroUs, int64_t dropUs, int64_t endUs, int64_t offsetUs)
{
    // Only the source side changes here. lastDts_ and endUs_ carry over, so decode times keep
    // rising across the join, and the flush clears what the decoder still held of the previous
    // source.
    in_ = in;
    offsetUs_ = offsetUs;
    setRange(zeroUs, dropUs, endUs);
    if (dec_)
        avcodec_flush_buffers(dec_);
}

void StreamCopy::setRange(int64_t zeroUs, int64_t dropUs, int64_t endUs)
{
    zeroUs_ = zeroUs;
    dropUs_ = dropUs;
    endLimitUs_ = endUs;
    // A copy that had reached its end takes packets again, and video waits for a key frame anew,
    // as the packets of the new range may begin between two key frames.
    done_ = false;
    waitKey_ = in_ && in_->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
}

bool StreamCopy::push(const AVPacket* pkt)
{
    // Packets of other streams count as success, so a caller may offer whatever it reads; false
    // means an error, now or earlier.
    if (done_ || error_ || !pkt || !in_ || pkt->stream_index != in_->index)
        return !error_;
    const bool video = in_->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    const AVRational tb = in_->time_base;
    const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    // Without a time, a packet cannot be placed against the range. Video goes on, since its dropUs
    // test is skipped anyway.
    if (ts == AV_NOPTS_VALUE && !video)
        return true;
    if (waitKey_) {
        if (!(pkt->flags & AV_PKT_FLAG_KEY))
            return true;
        waitKey_ = false;
    }
    // The end is tested on the decode time, which follows packet order, while presentation times
    // jump with B-frames. With the end at 10 s, a packet decoded at 9.96 s but shown at 10.04 s is
    // still copied.
    const int64_t order = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : ts;
    if (order != AV_NOPTS_VALUE && endLimitUs_ != INT64_MAX && av_rescale_q(order, tb, kMicro) >= endLimitUs_) {
        done_ = true;
        return true;
    }
    // Video is exempt because pictures after dropUs may depend on the key frame before it.
    if (!video && av_rescale_q(ts, tb, kMicro) < dropUs_)
        return true;

    // Work in the first source's time base, so a plain copy keeps every
    // timestamp as it was.
    const AVRational otb = tb0_;
    auto toOut = [&](int64_t v) { return av_cmp_q(tb, otb) == 0 ? v : av_rescale_q(v, tb, otb); };
    // Example: zeroUs 5000000, offsetUs 2000000 and a 1/90000 time base give a delta of -270000,
    // so source time 450000 (5 s) lands at 180000 (2 s).
    const int64_t delta = av_rescale_q(offsetUs_ - zeroUs_, kMicro, otb);
    const int64_t durUs = av_rescale_q(pkt->duration, tb, kMicro);
    if (enc_) {
        const int64_t ptsUs = av_rescale_q(ts, tb, kMicro) - zeroUs_ + offsetUs_;
        return recode(pkt, ptsUs, durUs);
    }
    if (av_packet_ref(out_, pkt) < 0) {
        error_ = 3;
        return false;
    }
    if (out_->pts != AV_NOPTS_VALUE)
        out_->pts = toOut(out_->pts) + delta;
    out_->duration = toOut(out_->duration);
    if (out_->dts != AV_NOPTS_VALUE) {
        out_->dts = toOut(out_->dts) + delta;
        // Muxers need rising decode times: after 1000, a shifted dts of 998 becomes 1001. A pts of
        // 999 is then lifted to 1001 too, as a packet cannot be shown before it is decoded.
        if (lastDts_ != INT64_MIN && out_->dts <= lastDts_)
            out_->dts = lastDts_ + 1;
        if (out_->pts != AV_NOPTS_VALUE && out_->pts < out_->dts)
            out_->pts = out_->dts;
        lastDts_ = out_->dts;
    }
    // Kept as a maximum, since the packet decoded last need not be the one shown last.
    if (out_->pts != AV_NOPTS_VALUE)
        endUs_ = std::max(endUs_, av_rescale_q(out_->pts, otb, kMicro) + std::max<int64_t>(durUs, 0));
    out_->stream_index = outputIndex_;
    // The byte position belongs to the source file and means nothing in the output.
    out_->pos = -1;
    if (!emit_(out_, otb)) {
        av_packet_unref(out_);
        error_ = 3;
        return false;
    }
    av_packet_unref(out_);
    return true;
}

bool StreamCopy::recode(const AVPacket* pkt, int64_t ptsUs, int64_t durUs)
{
    AVSubtitle sub;
    int got = 0;
    // The decoder gets its own reference, so the caller's packet stays untouched. A cue that
    // cannot be cloned, decoded or encoded is skipped with true; only a failed output allocation
    // or emit sets error_.
    AVPacket* copy = av_packet_clone(pkt);
    if (!copy)
        return true;
    const int r = avcodec_decode_subtitle2(dec_, &sub, &got, copy);
    av_packet_free(&copy);
    if (r < 0 || !got)
        return true; // a damaged cue is skipped
    uint8_t buffer[65536];
    // The encoders want the cue's own timing relative to its packet.
    sub.pts = ptsUs;
    // The packet's duration wins. Without one, the decoder's end time in milliseconds is used, so
    // 2500 gives 2500000; it must be read before the next lines change it.
    const int64_t dur = durUs > 0 ? durUs : int64_t(sub.end_display_time) * 1000;
    // Display times of 200 and 2700 become 0 and 2500.
    sub.end_display_time -= sub.start_display_time;
    sub.start_display_time = 0;
    const int size = avcodec_encode_subtitle(enc_, buffer, sizeof buffer, &sub);
    avsubtitle_free(&sub);
    if (size <= 0)
        return true;
    if (av_new_packet(out_, size) < 0) {
        error_ = 3;
        return false;
    }
    std::memcpy(out_->data, buffer, size_t(size));
    out_->pts = out_->dts = ptsUs;
    out_->duration = dur;
    out_->stream_index = outputIndex_;
    endUs_ = std::max(endUs_, ptsUs + std::max<int64_t>(dur, 0));
    // These times are already in microseconds, so kMicro goes with them instead of the source's
    // time base used by push.
    if (!emit_(out_, kMicro)) {
        av_packet_unref(out_);
        error_ = 3;
        return false;
    }
    av_packet_unref(out_);
    return true;
}

} // namespace jx
