// One decoder of the player, fed from its packet queue. Packets of an older
// seek serial are dropped; the first packet of a new serial flushes the
// decoder, so frames after a seek never mix with frames from before it.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <atomic>

namespace jx {

class PacketQueue;

class StreamDecoder
{
public:
    StreamDecoder() = default;
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    bool open(const AVStream* stream, PacketQueue* queue);
    void close();
    AVCodecContext* context() const { return ctx_; }

    enum Result
    {
        Frame,
        Wait,
        End
    };
    // Frame: out holds a frame of serial(); End: the stream of serial() has
    // no more frames; Wait: nothing within timeoutMs.
    Result next(AVFrame* out, const std::atomic<unsigned>& current, int timeoutMs);
    // current is read live while waiting: a snapshot would drop the packets of a newer seek.
    Result next(AVFrame* out, const std::atomic<unsigned>&& current, int timeoutMs) = delete;
    unsigned serial() const { return serial_; }

private:
    AVCodecContext* ctx_ = nullptr;
    PacketQueue* queue_ = nullptr;
    unsigned serial_ = 0;
    bool started_ = false;
};

} // namespace jx
