/*
 * Writes caller-fed packets to a muxer and finishes the output once all its tracks have ended.
 * open adds the streams, writes the head and then claims the tracks for their owner; write takes
 * packets for claimed tracks, and a packet without data ends its track. open, write, halt and
 * detach hold the same lock, so a write cannot overlap a detach.
 */
#include "platform/jxcodec/src/convert/TrackJob.h"

#include "platform/jxcodec/src/convert/CodecIds.h"
#include "platform/jxcodec/src/convert/OutputMuxer.h"
#include "platform/jxcodec/src/convert/TrackFeed.h"

#include <algorithm>
#include <cstring>

namespace jx {

namespace {
constexpr AVRational kMicro{1, 1000000};
}

TrackJob::TrackJob(OutputMuxer& mux, JobStatus& status, StreamCopy::Emit write)
    : mux_(mux)
    , status_(status)
    , write_(std::move(write))
{
}

bool TrackJob::open(MediaJob* owner, TrackFeed* const* tracks, int count)
{
    std::lock_guard<std::mutex> lock(lock_);
    tracks_.clear();
    for (int i = 0; i < count; ++i) {
        TrackFeed* t = tracks[i];
        // Null entries are skipped, but one track that cannot be added fails the whole open.
        if (t && !addStream(t)) {
            tracks_.clear();
            return false;
        }
    }
    // The streams must all exist before the head is written. A list of nothing but nulls fails
    // here.
    if (tracks_.empty() || !mux_.writeHead()) {
        tracks_.clear();
        return false;
    }
    // Claimed last, so a failed open leaves the tracks' owners as they were.
    for (TrackFeed* t : tracks_)
        t->job = owner;
    return true;
}

bool TrackJob::addStream(TrackFeed* t)
{
    const AVCodecID id = avCodecId(t->codec);
    AVStream* st = mux_.addStream();
    if (id == AV_CODEC_ID_NONE || !st)
        return false;
    AVCodecParameters* p = st->codecpar;
    p->codec_id = id;
    if (t->kind == 1) {
        p->codec_type = AVMEDIA_TYPE_VIDEO;
        p->width = int(t->width);
        p->height = int(t->height);
        // Pixel aspect is display shape over coded shape: 720x576 shown as 1024x576 gives 64/45.
        // The 64-bit products avoid overflow.
        if (t->width && t->height && t->displayWidth && t->displayHeight)
            av_reduce(&p->sample_aspect_ratio.num, &p->sample_aspect_ratio.den, int64_t(t->displayWidth) * t->height,
                      int64_t(t->displayHeight) * t->width, 1 << 30);
        st->sample_aspect_ratio = p->sample_aspect_ratio;
        if (t->rate && t->scale)
            st->avg_frame_rate = AVRational{int(t->rate), int(t->scale)};
    } else if (t->kind == 2) {
        p->codec_type = AVMEDIA_TYPE_AUDIO;
        p->sample_rate = int(t->sampleRate);
        av_channel_layout_default(&p->ch_layout, t->channels ? int(t->channels) : 2);
    } else {
        p->codec_type = AVMEDIA_TYPE_SUBTITLE;
    }
    if (!t->extra.empty()) {
        // FFmpeg needs zeroed padding after extradata, as its readers may run past the end. The
        // codec parameters own and free the buffer.
        p->extradata = static_cast<uint8_t*>(av_mallocz(t->extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!p->extradata)
            return false;
        std::memcpy(p->extradata, t->extra.data(), t->extra.size());
        p->extradata_size = int(t->extra.size());
    }
    // Rate 90000 with scale 1 gives 1/90000; without a rate, the stream counts microseconds.
    st->time_base = t->tbRate ? AVRational{int(t->tbScale ? t->tbScale : 1), int(t->tbRate)} : kMicro;
    t->outputIndex = st->index;
    t->ended = false;
    t->writtenUs = 0;
    tracks_.push_back(t);
    return true;
}

bool TrackJob::write(const MediaJob* owner, TrackFeed* track, const PacketData& packet, bool stopping)
{
    std::lock_guard<std::mutex> lock(lock_);
    // Checked under the lock, so neither a detach nor another track's end can come between this
    // test and the write.
    if (!active_ || !status_.running.load() || stopping || track->job.load() != owner || track->ended)
        return false;
    if (!packet.hasData) {
        trackEnded(track);
        return true;
    }
    AVPacket* pkt = av_packet_alloc();
    if (!pkt || av_new_packet(pkt, int(packet.data.size())) < 0) {
        av_packet_free(&pkt);
        return false;
    }
    std::memcpy(pkt->data, packet.data.data(), packet.data.size());
    pkt->pts = packet.pts;
    pkt->dts = packet.dts;
    pkt->duration = packet.duration;
    pkt->flags = (packet.flags & 1) ? AV_PKT_FLAG_KEY : 0;
    pkt->stream_index = track->outputIndex;
    const int64_t end = packet.pts + std::max<int64_t>(packet.duration, 0);
    // Packet times are passed as microseconds, whatever time base the stream was given.
    const bool ok = write_(pkt, kMicro);
    av_packet_free(&pkt);
    if (!ok) {
        // A failed write ends the whole job, not just this track. The outcome is recorded before
        // running is cleared.
        status_.fail(JobStatus::Write);
        status_.stopped = true;
        status_.ended = true;
        status_.running = false;
        return false;
    }
    // Only a later end moves this on, so reordered packets cannot set it back. The sign test keeps
    // a negative end from turning into a huge unsigned value.
    if (end > 0 && uint64_t(end) > track->writtenUs.load())
        track->writtenUs = uint64_t(end);
    return true;
}

// Under lock_: the last track's end finishes the output.
void TrackJob::trackEnded(TrackFeed* track)
{
    track->ended = true;
    for (const TrackFeed* t : tracks_)
        if (!t->ended)
            return;
    // Reached once, when no track is left open: write refuses tracks that have ended.
    if (!mux_.finish())
        status_.fail(JobStatus::Write);
    if (status_.error.load() != JobStatus::None)
        status_.stopped = true;
    // The total becomes the position reached, so the two agree at the end.
    status_.total.store(status_.position.load());
    status_.ended = true;
    status_.running = false;
}

void TrackJob::halt()
{
    std::lock_guard<std::mutex> lock(lock_);
    // Later writes are refused, but the tracks stay claimed until detach releases them.
    status_.running = false;
}

void TrackJob::detach()
{
    std::lock_guard<std::mutex> lock(lock_);
    for (TrackFeed* t : tracks_)
        t->job = nullptr;
    tracks_.clear();
    status_.running = false;
}

} // namespace jx
