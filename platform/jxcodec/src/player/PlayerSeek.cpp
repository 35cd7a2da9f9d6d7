#include "platform/jxcodec/src/player/PlayerSeek.h"

#include <algorithm>

namespace jx {

void PlayerSeek::request(int64_t target, Mode mode, bool complete)
{
    serial_.fetch_add(1);
    target_ = from_ = target;
    retries_ = 0;
    ++requests_;
    mode_ = mode;
    videoSerial_ = serial_;
    done_ = complete;
    skipUntil_ = mode == Mode::Exact ? target : 0;
}

void PlayerSeek::narrowTo(int64_t target)
{
    serial_.fetch_add(1);
    target_ = skipUntil_ = target;
    mode_ = Mode::Exact;
    videoSerial_ = serial_;
    done_ = false;
}

bool PlayerSeek::retryEarlier()
{
    // Some demuxers (MPEG-TS, a disc's program stream) land at a time, not
    // at a key frame: the decoder then starts at the next key frame, after
    // the target, or finds none before the end. Start further back. The
    // last try starts before the start: a transport stream's first key
    // frame is stamped (by its decode time) before the time the file
    // starts at when B-frames follow it.
    if (from_ < 0 || mode_ == Mode::KeyAfter)
        return false;
    ++retries_;
    if (from_ == 0) {
        from_ = -kBeforeStart;
    } else {
        const int64_t back = retries_ >= 4 ? from_ : int64_t(1000000) << (retries_ - 1);
        from_ = std::max<int64_t>(0, from_ - back);
    }
    serial_.fetch_add(1);
    videoSerial_ = serial_;
    return true;
}

void PlayerSeek::beginDrag(uint64_t from)
{
    dragTarget_ = from;
    dragging_ = true;
}

bool PlayerSeek::endDrag(uint64_t& target)
{
    if (!dragging_)
        return false;
    dragging_ = false;
    target = dragTarget_;
    return true;
}

} // namespace jx
