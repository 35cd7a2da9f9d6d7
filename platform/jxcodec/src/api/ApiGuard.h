// The C interface's one exception guard: no C++ exception leaves a call of
// libJXCodec.h. A call that meets one (most likely bad_alloc) says so on the
// debug stream and returns its failure value.
#pragma once

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include <exception>

namespace jx {

template <typename R, typename F>
R guarded(const char* call, R failure, F&& f) noexcept
{
    try {
        return f();
    } catch (const std::exception& e) {
        debugSay("%s: %s", call, e.what());
    } catch (...) {
        debugSay("%s: an unexpected failure", call);
    }
    return failure;
}

} // namespace jx
