#include "platform/jxcodec/src/input/FrameGrabber.h"

#include <algorithm>
#include <atomic>

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"

namespace jx {

namespace {

// A key frame interval far longer than any real one: past it the index is
// wrong and we stop rather than decode the whole file.
constexpr int kMaxFramesAfterSeek = 3000;

// threads 0: the process-wide setting (one per core when unset).
AVCodecContext* openDecoder(const AVStream* st, int threads)
{
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec)
        return nullptr;
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    if (!dec)
        return nullptr;
    if (avcodec_parameters_to_context(dec, st->codecpar) < 0) {
        avcodec_free_context(&dec);
        return nullptr;
    }
    dec->pkt_timebase = st->time_base;
    dec->thread_count = threads > 0 ? threads : GlobalSettings::decoderThreads();
    // The way from the key frame may be long (a whole GOP): frame threads.
    dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    DemuxSource::limitDecoder(dec);
    if (avcodec_open2(dec, codec, nullptr) < 0)
        avcodec_free_context(&dec);
    return dec;
}

// Times count from the start of the file (its earliest stream), as players show them.
int64_t fileStart(const AVFormatContext* ctx, const AVStream* st)
{
    if (ctx->start_time != AV_NOPTS_VALUE)
        return av_rescale_q(ctx->start_time, AVRational{1, AV_TIME_BASE}, st->time_base);
    return st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
}

// Back to the first packet. Raw streams carry no timestamps to seek by
// (a seek by time lands at their end): they go back by byte.
void rewind(AVFormatContext* ctx)
{
    const bool timed = !(ctx->iformat->flags & AVFMT_NOTIMESTAMPS);
    const int64_t start = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time : 0;
    if (timed && avformat_seek_file(ctx, -1, INT64_MIN, start, start, AVSEEK_FLAG_BACKWARD) >= 0)
        return;
    if (!(ctx->iformat->flags & AVFMT_NO_BYTE_SEEK))
        av_seek_frame(ctx, -1, 0, AVSEEK_FLAG_BYTE);
}

// True when it went back to the start instead (no index, or time 0).
bool seekBefore(AVFormatContext* ctx, int streamIndex, int64_t timeUs)
{
    const AVStream* st = ctx->streams[streamIndex];
    if (timeUs <= 0 || (ctx->iformat->flags & AVFMT_NOTIMESTAMPS)) {
        rewind(ctx);
        return true;
    }
    const int64_t ts = av_rescale_q(timeUs, AVRational{1, AV_TIME_BASE}, st->time_base) + fileStart(ctx, st);
    if (avformat_seek_file(ctx, streamIndex, INT64_MIN, ts, ts, AVSEEK_FLAG_BACKWARD) >= 0)
        return false;
    rewind(ctx);
    return true;
}

// Runs the decoder over the stream's packets; onFrame returns true to stop.
template <typename OnFrame>
void decodeLoop(AVFormatContext* ctx, int streamIndex, AVCodecContext* dec, int maxFrames, OnFrame onFrame)
{
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (!pkt || !frame) {
        av_packet_free(&pkt);
        av_frame_free(&frame);
        return;
    }
    bool draining = false;
    int frames = 0;
    for (;;) {
        if (!draining) {
            const int rc = av_read_frame(ctx, pkt);
            if (rc == AVERROR_EXIT)
                break;
            if (rc < 0) {
                draining = true;
                avcodec_send_packet(dec, nullptr);
            } else {
                const bool ours = pkt->stream_index == streamIndex;
                if (ours)
                    avcodec_send_packet(dec, pkt);
                av_packet_unref(pkt);
                if (!ours)
                    continue;
            }
        }
        bool stop = false;
        int rc;
        while ((rc = avcodec_receive_frame(dec, frame)) >= 0) {
            ++frames;
            stop = onFrame(frame) || frames >= maxFrames;
            av_frame_unref(frame);
            if (stop)
                break;
        }
        if (stop || (draining && rc != AVERROR(EAGAIN)))
            break;
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
}

// Grabs in progress in the process (an import takes several at once).
std::atomic<int> g_running{0};

struct Running
{
    Running() { ++g_running; }
    ~Running() { --g_running; }
};

AVFrame* decodeFrom(AVFormatContext* ctx, int streamIndex, int64_t timeUs, bool seekNear)
{
    const AVStream* st = ctx->streams[streamIndex];
    const Running running;
    AVCodecContext* dec = openDecoder(st,
                                      FrameGrabber::pictureThreads(st->codecpar->width, st->codecpar->height,
                                                                   GlobalSettings::decoderThreads(), g_running.load()));
    if (!dec)
        return nullptr;
    const bool fromStart = seekBefore(ctx, streamIndex, seekNear ? timeUs : 0);

    const int64_t start = fileStart(ctx, st);
    const AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    int64_t decoded = 0;
    AVFrame* best = nullptr;
    decodeLoop(ctx, streamIndex, dec, kMaxFramesAfterSeek, [&](AVFrame* frame) {
        if (!best)
            best = av_frame_alloc();
        if (!best)
            return true;
        av_frame_unref(best);
        av_frame_ref(best, frame);
        const int64_t pts = frame->best_effort_timestamp;
        int64_t at;
        if (pts != AV_NOPTS_VALUE)
            at = av_rescale_q(pts - start, st->time_base, AVRational{1, AV_TIME_BASE});
        else if (fromStart && rate.num > 0 && rate.den > 0)
            at = av_rescale(decoded, int64_t(rate.den) * AV_TIME_BASE, rate.num); // counted from the first picture
        else
            return true;
        ++decoded;
        return at >= timeUs;
    });
    avcodec_free_context(&dec);
    if (best && !best->data[0])
        av_frame_free(&best);
    return best;
}

} // namespace

AVFrame* FrameGrabber::grab(AVFormatContext* ctx, int streamIndex, int64_t timeUs)
{
    if (!ctx || streamIndex < 0 || unsigned(streamIndex) >= ctx->nb_streams)
        return nullptr;
    if (timeUs < 0)
        timeUs = 0;
    AVFrame* picture = decodeFrom(ctx, streamIndex, timeUs, true);
    // Seeking in containers without an index (MPEG-TS, say) lands on any
    // packet; with no key frame after it the decoder gives nothing, so
    // decode the stream from its start instead.
    if (!picture && timeUs > 0)
        picture = decodeFrom(ctx, streamIndex, timeUs, false);
    // Upright, as players show it; a failed turn leaves the stored picture.
    if (picture) {
        UprightPicture upright;
        upright.setTurn(DisplayTurn::of(ctx->streams[streamIndex]));
        upright.process(picture);
    }
    return picture;
}

// Each frame thread allocates its own buffers at open: on a small picture
// that is most of a thumbnail's time (14 ms against 2 ms with one thread),
// so threads go only where the way from the key frame is long enough in
// pixels to pay for them.
int FrameGrabber::pictureThreads(int width, int height, int setting, int running)
{
    const int64_t pixels = int64_t(std::max(width, 0)) * std::max(height, 0);
    int threads = pixels < int64_t(1280) * 720 ? 1 : pixels < int64_t(1920) * 1080 ? 2 : 4;
    if (running > 1)
        threads = 1;
    if (setting > 0)
        threads = std::min(threads, setting);
    return threads;
}

bool FrameGrabber::hasClosedCaptions(AVFormatContext* ctx, int streamIndex, int maxFrames)
{
    if (!ctx || streamIndex < 0 || unsigned(streamIndex) >= ctx->nb_streams)
        return false;
    // A long sequential decode from the start: every thread pays here.
    AVCodecContext* dec = openDecoder(ctx->streams[streamIndex], 0);
    if (!dec)
        return false;
    rewind(ctx);
    bool found = false;
    decodeLoop(ctx, streamIndex, dec, maxFrames, [&](AVFrame* frame) {
        found = av_frame_get_side_data(frame, AV_FRAME_DATA_A53_CC) != nullptr;
        return found;
    });
    avcodec_free_context(&dec);
    return found;
}

} // namespace jx
