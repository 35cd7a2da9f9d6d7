// The playback position: media time that runs on the wall clock at the
// playback speed while running, and stands still while paused.
#pragma once

#include <cstdint>
#include <mutex>

namespace jx {

class PlayerClock
{
public:
    // Media time in microseconds.
    int64_t now() const;
    bool running() const;

    void set(int64_t mediaUs);
    void start();
    void pause();
    // Percent; 100 is real time. Kept between 10 and 1000.
    void setSpeed(int percent);
    int speed() const;

    // Wall-clock microseconds until the media time reaches mediaUs (0 when
    // already there; a large value while paused).
    int64_t wallUntil(int64_t mediaUs) const;

    // Monotonic wall-clock microseconds.
    static int64_t wallNow();

private:
    int64_t nowLocked() const;

    mutable std::mutex mutex_;
    bool running_ = false;
    int64_t baseMedia_ = 0;
    int64_t baseWall_ = 0;
    int speed_ = 100;
};

} // namespace jx
