// Ways out of a blocking FFmpeg open or read.
//
// Every AVFormatContext the library opens gets Interrupt::callback(): it
// fires on its owner's cancel() (a close from another thread) and after
// the block timeout of Global_SetIntPair. The process-wide break
// (Global_SetBreak) is for conversions only: MediaJob has its own hook. Modules that open or read media (demux source,
// converter, merger, player) keep one Interrupt per handle and wrap each
// blocking step in an Interrupt::Scope.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/jxcodec/src/input/AvHeaders.h"

namespace jx {

void setGlobalBreak(bool on);
bool globalBreak();

class Interrupt
{
public:
    // FFmpeg's hook; this object must outlive the context that holds it.
    AVIOInterruptCB callback();

    // Any thread: makes the step that runs now (and none started later) fail.
    void cancel() { generation_.fetch_add(1); }
    // Read on entry to a call, before taking the handle's lock, so that a
    // cancel() arriving while the call waits or runs still stops it.
    unsigned generation() const { return generation_.load(); }

    // One blocking step: the timeout counts from here; a cancel after
    // `generation` was read interrupts it.
    class Scope
    {
    public:
        Scope(Interrupt& owner, unsigned generation);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Interrupt& owner_;
    };

    bool interrupted() const;

private:
    static int onCheck(void* self);

    std::atomic<unsigned> generation_{0};
    std::atomic<unsigned> scopeGeneration_{0};
    std::atomic<bool> active_{false};
    std::atomic<int64_t> deadlineUs_{0}; // 0: no timeout
};

} // namespace jx
