// Where a player's seek stands: the target and the mode, the serial that
// marks the packets and frames read for it, the earlier starts tried when
// a demuxer lands after the target, the sound to skip up to the target,
// and the target of a dragged slider (async seeks coalesce into it).
//
// The engine holds it under its playback lock; only the serial is read
// without it (the threads and the packet queues poll it).
#pragma once

#include <atomic>
#include <cstdint>

namespace jx {

class PlayerSeek
{
public:
    enum class Mode
    {
        Exact,
        KeyBefore,
        KeyAfter,
        Before
    };

    // A new request for target (>= 0). complete: no picture has to land
    // for it (no video, or its decoder did not open).
    void request(int64_t target, Mode mode, bool complete);
    // Starts the current request again further back (1, 2, 4 s, then from
    // the start, then from before it); false when it cannot go back.
    bool retryEarlier();
    // The current request lands exactly at target instead, read from where
    // it reads now (a key frame found there, with the pictures after it).
    void narrowTo(int64_t target);
    // The picture of the current request is shown.
    void complete() { done_ = true; }

    unsigned serial() const { return serial_.load(); }
    const std::atomic<unsigned>* serialFlag() const { return &serial_; }
    // Counts requests, not their retries.
    unsigned requests() const { return requests_; }
    bool done() const { return done_; }
    // A picture of this serial would complete the request.
    bool pendingFor(unsigned serial) const { return !done_ && videoSerial_ == serial; }
    int64_t target() const { return target_; }
    // Where the demuxer seeks for it (earlier after a retry; below 0 when
    // the last retry starts before the start).
    int64_t from() const { return from_; }
    Mode mode() const { return mode_; }
    int retries() const { return retries_; }
    // Sound before this is dropped (an exact seek's target).
    int64_t skipUntil() const { return skipUntil_; }

    // A dragged slider: seeks go to the latest target, the end lands there exactly.
    void beginDrag(uint64_t from);
    bool dragging() const { return dragging_; }
    void dragTo(uint64_t target) { dragTarget_ = target; }
    // False when no drag was going on.
    bool endDrag(uint64_t& target);

private:
    static constexpr int64_t kBeforeStart = 1000000;
    std::atomic<unsigned> serial_{0};
    unsigned requests_ = 0;
    unsigned videoSerial_ = 0; // the serial whose first picture completes the request
    bool done_ = true;
    int64_t target_ = 0, from_ = 0, skipUntil_ = 0;
    int retries_ = 0;
    Mode mode_ = Mode::Exact;
    bool dragging_ = false;
    uint64_t dragTarget_ = 0;
};

} // namespace jx
