// The two frame callbacks of a player (processed and original pictures)
// and the lock they run under. The rule it keeps: once a call that changes
// or unregisters a callback returns, the old callback runs no more.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace jx {

class FrameHandle;

class FrameDelivery
{
public:
    using Callback = unsigned (*)(void* frame, void* user);

    void setProcessed(Callback cb, void* user);
    void setOriginal(Callback cb, void* user);

    // Hands the pictures to the registered callbacks; either may be null.
    void deliver(FrameHandle* processed, FrameHandle* original);

    // A callback was registered after the last delivery: the picture on
    // show is one it was never handed.
    bool unseen() const { return delivered_.load() != registered_.load(); }

    // Wall microseconds since the last delivery began (stamped by stamp()).
    void stamp();
    int64_t sinceLast() const;

private:
    // Recursive: a callback may change the callbacks from inside.
    std::recursive_mutex mutex_;
    Callback processed_ = nullptr, original_ = nullptr;
    void* processedUser_ = nullptr;
    void* originalUser_ = nullptr;
    std::atomic<unsigned> registered_{0}, delivered_{0};
    std::atomic<int64_t> lastUs_{0};
};

} // namespace jx
