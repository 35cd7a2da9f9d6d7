/*
 * Turns queued packets into frames, one per call of next. open must succeed first, as next returns
 * End without a decoder. serial_ tells which seek the decoder's state belongs to; next compares it
 * with current on each turn of its loop, so a seek made during the call is noticed.
 */
#include "platform/jxcodec/src/convert/StreamDecoder.h"

#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"
#include "platform/jxcodec/src/player/PacketQueue.h"

namespace jx {

StreamDecoder::~StreamDecoder()
{
    close();
}

bool StreamDecoder::open(const AVStream* stream, PacketQueue* queue)
{
    close();
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return false;
    ctx_ = avcodec_alloc_context3(codec);
    if (!ctx_ || avcodec_parameters_to_context(ctx_, stream->codecpar) < 0) {
        close();
        return false;
    }
    ctx_->pkt_timebase = stream->time_base;
    ctx_->thread_count = GlobalSettings::decoderThreads();
    DemuxSource::limitDecoder(ctx_);
    if (avcodec_open2(ctx_, codec, nullptr) < 0) {
        close();
        return false;
    }
    queue_ = queue;
    started_ = false;
    return true;
}

void StreamDecoder::close()
{
    // This also nulls ctx_, so close may be called repeatedly. The queue is not owned, only
    // forgotten.
    avcodec_free_context(&ctx_);
    queue_ = nullptr;
}

StreamDecoder::Result StreamDecoder::next(AVFrame* out, const std::atomic<unsigned>& current, int timeoutMs)
{
    if (!ctx_)
        return End;
    for (;;) {
        // Pending frames come out before more input is read. With a stale serial this is skipped,
        // so frames left from before a seek are not returned.
        if (started_ && serial_ == current.load()) {
            const int r = avcodec_receive_frame(ctx_, out);
            if (r >= 0)
                return Frame;
            if (r == AVERROR_EOF)
                return End;
            if (r != AVERROR(EAGAIN))
                return End;
        }
        AVPacket* pkt = nullptr;
        unsigned serial = 0;
        // The timeout applies to each pop, so a call that discards stale packets can last longer
        // than timeoutMs.
        if (!queue_->pop(pkt, serial, timeoutMs))
            return Wait;
        if (serial != current.load()) {
            av_packet_free(&pkt);
            continue;
        }
        if (!started_ || serial != serial_) {
            // Flushing also lets a decoder that has reached its end accept packets again.
            avcodec_flush_buffers(ctx_);
            serial_ = serial;
            started_ = true;
        }
        // A broken packet is skipped; the next key frame recovers.
        avcodec_send_packet(ctx_, pkt);
        av_packet_free(&pkt);
    }
}

} // namespace jx
