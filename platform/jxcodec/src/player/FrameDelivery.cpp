/*
 * Passes pictures to two optional callbacks while holding one mutex, so a setter on another thread
 * waits until a running callback returns. Two counters tell whether a callback was registered
 * since the last delivery.
 */
#include "platform/jxcodec/src/player/FrameDelivery.h"

#include "platform/jxcodec/src/player/PlayerClock.h"

namespace jx {

void FrameDelivery::setProcessed(Callback cb, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    processed_ = cb;
    processedUser_ = user;
    if (cb)
        ++registered_;
}

void FrameDelivery::setOriginal(Callback cb, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    original_ = cb;
    originalUser_ = user;
    if (cb)
        ++registered_;
}

void FrameDelivery::deliver(FrameHandle* processed, FrameHandle* original)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Taken before the callbacks run, so one that registers a new callback from inside leaves
    // unseen() true.
    delivered_ = registered_.load();
    if (processed_ && processed)
        processed_(processed, processedUser_);
    if (original_ && original)
        original_(original, originalUser_);
}

void FrameDelivery::stamp()
{
    lastUs_ = PlayerClock::wallNow();
}

int64_t FrameDelivery::sinceLast() const
{
    return PlayerClock::wallNow() - lastUs_.load();
}

} // namespace jx
