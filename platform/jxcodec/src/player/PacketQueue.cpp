/*
 * Hands packets from a producer to a consumer through a deque guarded by one mutex and one
 * condition variable. push() blocks at capacity, pushKeeping() drops old packets instead, and both
 * take ownership of the packet even when they refuse it; pop() passes ownership to the caller.
 * After abort() nothing goes in or out until reset().
 */
#include "platform/jxcodec/src/player/PacketQueue.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <algorithm>
#include <chrono>

namespace jx {

namespace {
template <class Item>
size_t sizeOf(const Item& i)
{
    return i.packet ? size_t(std::max(0, i.packet->size)) : 0;
}
} // namespace

PacketQueue::~PacketQueue()
{
    clear();
}

bool PacketQueue::push(AVPacket* packet, unsigned serial, const std::atomic<unsigned>* currentSerial)
{
    std::unique_lock<std::mutex> lock(mutex_);
    cond_.wait(lock,
               [&] { return aborted_ || items_.size() < capacity_ || (currentSerial && *currentSerial != serial); });
    // Checked again after the wait, since room may appear just as a seek changes the serial, and a
    // stale packet must not get in.
    if (aborted_ || (currentSerial && *currentSerial != serial)) {
        av_packet_free(&packet);
        return false;
    }
    items_.push_back({packet, serial});
    bytes_ += sizeOf(items_.back());
    cond_.notify_all();
    return true;
}

void PacketQueue::pushKeeping(AVPacket* packet, unsigned serial)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (aborted_) {
        av_packet_free(&packet);
        return;
    }
    const size_t size = packet ? size_t(std::max(0, packet->size)) : 0;
    // With the default capacity of 64 the limit is 4096 packets. The loop ends at an empty queue,
    // so a single packet above kKeepBytes is still accepted.
    while (!items_.empty() && (items_.size() >= std::max(capacity_, kKeepPackets) || bytes_ + size > kKeepBytes)) {
        bytes_ -= sizeOf(items_.front());
        av_packet_free(&items_.front().packet);
        items_.pop_front();
    }
    items_.push_back({packet, serial});
    bytes_ += size;
    cond_.notify_all();
}

bool PacketQueue::pop(AVPacket*& packet, unsigned& serial, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!cond_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return aborted_ || !items_.empty(); }) ||
        aborted_)
        return false;
    packet = items_.front().packet;
    serial = items_.front().serial;
    bytes_ -= sizeOf(items_.front());
    items_.pop_front();
    cond_.notify_all();
    return true;
}

void PacketQueue::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (Item& i : items_)
        av_packet_free(&i.packet);
    items_.clear();
    bytes_ = 0;
    cond_.notify_all();
}

void PacketQueue::abort()
{
    std::lock_guard<std::mutex> lock(mutex_);
    aborted_ = true;
    cond_.notify_all();
}

void PacketQueue::reset()
{
    // clear() locks the mutex itself and the mutex is not recursive, so it must run before the
    // lock below.
    clear();
    std::lock_guard<std::mutex> lock(mutex_);
    aborted_ = false;
}

void PacketQueue::wake()
{
    // Taking the lock keeps the notification from falling between a waiter's check of the serial
    // and its sleep, where it would be lost. The serial has to be changed before this call.
    std::lock_guard<std::mutex> lock(mutex_);
    cond_.notify_all();
}

} // namespace jx
