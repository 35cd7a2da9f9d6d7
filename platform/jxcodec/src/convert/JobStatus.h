// What a conversion, merge or caller-fed job reports to its pollers; each
// value an atomic, read from any thread without a lock.
#pragma once

#include <atomic>
#include <cstdint>

namespace jx {

struct JobStatus
{
    enum Error
    {
        None = 0,
        Read = 1,
        Encode = 2,
        Write = 3
    };

    std::atomic<bool> running{false};
    std::atomic<bool> ended{false};
    std::atomic<bool> stopped{false};
    std::atomic<int> error{None};
    std::atomic<uint64_t> position{0};
    std::atomic<uint64_t> total{0};

    // The first error is the one reported.
    void fail(int code)
    {
        int none = None;
        error.compare_exchange_strong(none, code);
    }
};

} // namespace jx
