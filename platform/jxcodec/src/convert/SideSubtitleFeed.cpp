/*
 * Holds one subtitle stream of a side file in memory and hands its packets to a StreamCopy as the
 * caller's source time advances. open must succeed first: without a copy, writeUntil reports
 * success and writes nothing. next_ marks the first packet not yet handed on and moves only
 * forward until clear.
 */
#include "platform/jxcodec/src/convert/SideSubtitleFeed.h"

#include "platform/jxcodec/src/convert/OutputMuxer.h"

namespace jx {

namespace {
constexpr AVRational kMicro{1, 1000000};
// A bound on what a side file may hold in memory.
constexpr size_t kMaxPackets = 4096 * 16;
} // namespace

bool SideSubtitleFeed::open(const std::string& path, AVIOInterruptCB interrupt, OutputMuxer& mux, StreamCopy::Emit emit,
                            const CodecFor& codecFor)
{
    clear();
    if (!input_.open(path, 0, interrupt) || input_.subtitleStreams().empty()) {
        clear();
        return false;
    }
    const AVStream* in = input_.context()->streams[input_.subtitleStreams()[0]];
    auto copy = std::make_unique<StreamCopy>(std::move(emit));
    if (!copy->open(in, mux, codecFor(in))) {
        clear();
        return false;
    }
    AVPacket* pkt = av_packet_alloc();
    while (pkt && packets_.size() < kMaxPackets && input_.read(pkt) >= 0) {
        // A kept packet now belongs to packets_, so the loop needs a fresh one; packets of other
        // streams are emptied and reused.
        if (pkt->stream_index == in->index) {
            packets_.push_back(pkt);
            pkt = av_packet_alloc();
        } else {
            av_packet_unref(pkt);
        }
    }
    av_packet_free(&pkt);
    copy_ = std::move(copy);
    return true;
}

void SideSubtitleFeed::setRange(int64_t zeroUs, int64_t dropUs, int64_t endUs)
{
    if (copy_)
        copy_->setRange(zeroUs, dropUs, endUs);
}

bool SideSubtitleFeed::writeUntil(int64_t sourceUs)
{
    if (!copy_)
        return true;
    const AVStream* st = input_.context()->streams[input_.subtitleStreams()[0]];
    while (next_ < packets_.size()) {
        const AVPacket* p = packets_[next_];
        const int64_t ts = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
        // Compared in microseconds: with a 1/1000 time base, ts 2500 becomes 2500000 and waits
        // while sourceUs is 2000000. A packet without any time is not held back.
        if (ts != AV_NOPTS_VALUE && av_rescale_q(ts, st->time_base, kMicro) > sourceUs)
            break;
        ++next_;
        if (!copy_->push(p))
            return false;
    }
    return true;
}

bool SideSubtitleFeed::failed() const
{
    return copy_ && copy_->error();
}

void SideSubtitleFeed::clear()
{
    for (AVPacket*& p : packets_)
        av_packet_free(&p);
    packets_.clear();
    next_ = 0;
    // The copy points at a stream owned by input_, so it goes before the input closes.
    copy_.reset();
    input_.close();
}

} // namespace jx
