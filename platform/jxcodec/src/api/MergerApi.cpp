// The Merger_ calls of the C interface: a merger handle is a MediaJob in
// merge mode.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/api/JobHandle.h"

#include <new>

using jx::jobOf;
using jx::MediaJob;
using jx::settingsOf;

// Builds one output from sources added in turn: a job is created, opened on a target, given its
// sources one by one through Merger_AddTask, ended with Merger_Stop and then released. The calls
// turn the handle into a MediaJob pointer, and a null handle gives 0 without touching a job. The
// state, total and position calls read that same job, so a caller can poll it between the other
// steps.
JX_API void* Merger_Create(unsigned)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) MediaJob(false); });
}

JX_API void* Merger_CreateEx(unsigned)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) MediaJob(true); });
}

// The handle is the job's own address, so it must not be used again once this has returned 1.
JX_API int Merger_Release(void* merger)
{
    if (!merger)
        return 0;
    delete jobOf(merger);
    return 1;
}

JX_API int Merger_Open(void* merger, const char* target, const char* format, void* config)
{
    return merger &&
            jx::guarded(__func__, false, [&] { return jobOf(merger)->openMerge(target, format, settingsOf(config)); })
        ? 1
        : 0;
}

// Leaves the job as it is; 1 says no more than that the handle is not null.
JX_API int Merger_Start(void* merger)
{
    return merger ? 1 : 0;
}

JX_API int Merger_AddTask(void* merger, const char* source, uint64_t start, uint64_t duration, void* config)
{
    return merger &&
            jx::guarded(__func__, false,
                        [&] { return jobOf(merger)->addTask(source, start, duration, settingsOf(config)); })
        ? 1
        : 0;
}

JX_API int Merger_AddTaskEx(void* merger, const char* source, uint64_t start, uint64_t duration, void* config)
{
    return Merger_AddTask(merger, source, start, duration, config);
}

JX_API int Merger_IsEnded(void* merger)
{
    return merger && jobOf(merger)->ended() ? 1 : 0;
}

JX_API int Merger_IsStopped(void* merger)
{
    return merger && jobOf(merger)->stopped() ? 1 : 0;
}

JX_API uint64_t Merger_GetTotal(void* merger)
{
    return merger ? jobOf(merger)->total() : 0;
}

JX_API uint64_t Merger_GetPosition(void* merger)
{
    return merger ? jobOf(merger)->position() : 0;
}

JX_API int Merger_Stop(void* merger)
{
    if (!merger)
        return 0;
    MediaJob* job = jobOf(merger);
    // Between tasks a stop ends the output; during one it cancels.
    if (!job->taskRunning())
        return job->finishMerge() ? 1 : 0;
    return job->stop() ? 1 : 0;
}

JX_API int Merger_Close(void* merger)
{
    return merger && jobOf(merger)->close() ? 1 : 0;
}

// A null handle gives 0, the same answer as a job whose error() is 0.
JX_API int Merger_GetError(void* merger)
{
    return merger ? jobOf(merger)->error() : 0;
}
