/*
 * Decides when a blocking FFmpeg call gives up. A Scope stores the deadline and the caller's
 * generation, then switches the check on; FFmpeg polls onCheck(), which asks interrupted().
 */
#include "platform/jxcodec/src/input/Interrupt.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

namespace jx {

namespace {
std::atomic<bool> g_break{false};
}

void setGlobalBreak(bool on)
{
    g_break.store(on);
}

bool globalBreak()
{
    return g_break.load();
}

AVIOInterruptCB Interrupt::callback()
{
    AVIOInterruptCB cb;
    cb.callback = &Interrupt::onCheck;
    cb.opaque = this;
    return cb;
}

int Interrupt::onCheck(void* self)
{
    return static_cast<Interrupt*>(self)->interrupted() ? 1 : 0;
}

bool Interrupt::interrupted() const
{
    // The break is the conversions' own (MediaJob): a probe or a preview
    // beside a stopped analysis goes on.
    if (!active_.load())
        return false;
    // A cancel before the scope began counts too: 5 read, 6 now, and the first check fails.
    if (generation_.load() != scopeGeneration_.load())
        return true;
    const int64_t deadline = deadlineUs_.load();
    return deadline != 0 && av_gettime_relative() > deadline;
}

Interrupt::Scope::Scope(Interrupt& owner, unsigned generation)
    : owner_(owner)
{
    const int seconds = GlobalSettings::blockTimeoutSeconds();
    owner_.deadlineUs_.store(seconds > 0 ? av_gettime_relative() + int64_t(seconds) * 1000000 : 0);
    owner_.scopeGeneration_.store(generation);
    owner_.active_.store(true);
}

// Scopes of one Interrupt must not nest: the inner one's end would switch off the outer one's
// check.
Interrupt::Scope::~Scope()
{
    owner_.active_.store(false);
}

} // namespace jx
