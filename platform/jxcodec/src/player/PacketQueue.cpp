#include "platform/jxcodec/src/player/PacketQueue.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <chrono>

namespace jx {

PacketQueue::~PacketQueue()
{
    clear();
}

bool PacketQueue::push(AVPacket* packet, unsigned serial, const std::atomic<unsigned>* currentSerial)
{
    std::unique_lock<std::mutex> lock(mutex_);
    cond_.wait(lock,
               [&] { return aborted_ || items_.size() < capacity_ || (currentSerial && *currentSerial != serial); });
    if (aborted_ || (currentSerial && *currentSerial != serial)) {
        av_packet_free(&packet);
        return false;
    }
    items_.push_back({packet, serial});
    cond_.notify_all();
    return true;
}

void PacketQueue::pushDroppingOldest(AVPacket* packet, unsigned serial)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (aborted_) {
        av_packet_free(&packet);
        return;
    }
    while (items_.size() >= capacity_) {
        av_packet_free(&items_.front().packet);
        items_.pop_front();
    }
    items_.push_back({packet, serial});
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
    clear();
    std::lock_guard<std::mutex> lock(mutex_);
    aborted_ = false;
}

void PacketQueue::wake()
{
    std::lock_guard<std::mutex> lock(mutex_);
    cond_.notify_all();
}

} // namespace jx
