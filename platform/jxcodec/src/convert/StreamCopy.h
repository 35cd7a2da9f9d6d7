// One stream copied packet by packet (lossless), or a text subtitle stream
// re-coded into the codec the container takes. Times move by the source's
// start point and the output offset; the bytes of copied packets stay.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"

#include <cstdint>
#include <functional>

namespace jx {

class OutputMuxer;

class StreamCopy
{
public:
    using Emit = std::function<bool(AVPacket*, AVRational tb)>;

    explicit StreamCopy(Emit emit);
    ~StreamCopy();
    StreamCopy(const StreamCopy&) = delete;
    StreamCopy& operator=(const StreamCopy&) = delete;

    // Adds the output stream. recodeTo: a subtitle codec to re-code text
    // into (AV_CODEC_ID_NONE copies). False when the container refuses it.
    bool open(const AVStream* in, OutputMuxer& mux, AVCodecID recodeTo);
    // Whether a stream of a later source can follow in the same output.
    bool compatible(const AVStream* in) const;
    // zeroUs: source time that becomes offsetUs in the output; packets
    // before dropUs (other than the leading video) are dropped.
    void attach(const AVStream* in, int64_t zeroUs, int64_t dropUs, int64_t endUs, int64_t offsetUs);
    void setRange(int64_t zeroUs, int64_t dropUs, int64_t endUs);

    bool push(const AVPacket* pkt);
    void detach() { in_ = nullptr; }
    bool attached() const { return in_ != nullptr; }
    int sourceIndex() const { return in_ ? in_->index : -1; }
    int outputIndex() const { return outputIndex_; }
    AVMediaType kind() const { return params_ ? params_->codec_type : AVMEDIA_TYPE_UNKNOWN; }
    bool done() const { return done_; }
    int error() const { return error_; }
    int64_t endUs() const { return endUs_; }

private:
    bool recode(const AVPacket* pkt, int64_t ptsUs, int64_t durUs);

    Emit emit_;
    const AVStream* in_ = nullptr;
    AVCodecParameters* params_ = nullptr; // of the first source
    DisplayTurn turn_;                    // of the first source
    AVCodecContext* dec_ = nullptr;
    AVCodecContext* enc_ = nullptr;
    AVPacket* out_ = nullptr;
    AVRational tb0_{1, 1000000};
    int outputIndex_ = -1;
    int64_t zeroUs_ = 0, dropUs_ = 0, endLimitUs_ = INT64_MAX, offsetUs_ = 0;
    int64_t endUs_ = 0;
    int64_t lastDts_ = INT64_MIN;
    bool waitKey_ = false;
    bool done_ = false;
    int error_ = 0;
};

} // namespace jx
