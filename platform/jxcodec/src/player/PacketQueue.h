// Packets from the player's demux thread to one decode thread. Each packet
// carries the seek serial it was read under, so a decoder drops what was
// read before a seek; a null packet marks the end of the stream.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <atomic>
#include <mutex>

struct AVPacket;

namespace jx {

class PacketQueue
{
public:
    explicit PacketQueue(size_t capacity = 64)
        : capacity_(capacity)
    {
    }
    ~PacketQueue();
    PacketQueue(const PacketQueue&) = delete;
    PacketQueue& operator=(const PacketQueue&) = delete;

    // Takes the packet (null: end marker). Waits while full; false when
    // aborted or when the serial moved on meanwhile (the packet is freed).
    bool push(AVPacket* packet, unsigned serial, const std::atomic<unsigned>* currentSerial = nullptr);
    // Never waits (while paused a queue nobody drains must not hold up the
    // other stream's decoder): grows past its capacity, and only past a far
    // larger bound (kKeepPackets, kKeepBytes) does the oldest packet make room.
    void pushKeeping(AVPacket* packet, unsigned serial);
    // Waits up to timeoutMs for a packet. False on timeout or abort.
    bool pop(AVPacket*& packet, unsigned& serial, int timeoutMs);
    void clear();
    void abort();
    void reset();
    // Wakes a waiting push so it rechecks the serial.
    void wake();

private:
    static constexpr size_t kKeepPackets = 4096;
    static constexpr size_t kKeepBytes = size_t(32) << 20;
    struct Item
    {
        AVPacket* packet;
        unsigned serial;
    };
    std::mutex mutex_;
    std::condition_variable cond_;
    std::deque<Item> items_;
    size_t bytes_ = 0;
    size_t capacity_;
    bool aborted_ = false;
};

} // namespace jx
