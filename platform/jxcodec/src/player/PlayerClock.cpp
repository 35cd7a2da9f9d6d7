/*
 * Derives media time from an anchor pair, baseMedia_ and baseWall_, plus the wall time since then
 * scaled by the speed. Changes of state move the anchor so that the position does not jump.
 */
#include "platform/jxcodec/src/player/PlayerClock.h"

#include <chrono>

namespace jx {

int64_t PlayerClock::wallNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t PlayerClock::nowLocked() const
{
    if (!running_)
        return baseMedia_;
    // At speed 200, 1500000 us of wall time add 3000000 us of media time.
    return baseMedia_ + (wallNow() - baseWall_) * speed_ / 100;
}

int64_t PlayerClock::now() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return nowLocked();
}

bool PlayerClock::running() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

void PlayerClock::set(int64_t mediaUs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    baseMedia_ = mediaUs;
    baseWall_ = wallNow();
}

void PlayerClock::start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Moving the anchor of a running clock would lose the time passed since it was set.
    if (running_)
        return;
    baseWall_ = wallNow();
    running_ = true;
}

void PlayerClock::pause()
{
    std::lock_guard<std::mutex> lock(mutex_);
    baseMedia_ = nowLocked();
    running_ = false;
}

void PlayerClock::setSpeed(int percent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The elapsed part is settled at the old speed before the anchor and speed change.
    baseMedia_ = nowLocked();
    baseWall_ = wallNow();
    speed_ = percent < 10 ? 10 : percent > 1000 ? 1000 : percent;
}

int PlayerClock::speed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return speed_;
}

int64_t PlayerClock::wallUntil(int64_t mediaUs) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_)
        return INT64_MAX / 4;
    const int64_t ahead = mediaUs - nowLocked();
    // The inverse of nowLocked(): 3000000 us ahead at speed 200 is a wait of 1500000 us.
    return ahead <= 0 ? 0 : ahead * 100 / speed_;
}

} // namespace jx
