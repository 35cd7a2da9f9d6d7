// The Converter_ calls of the C interface: a converter handle is a MediaJob.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/api/JobHandle.h"
#include "platform/jxcodec/src/convert/TrackFeed.h"

#include <new>

using jx::jobOf;
using jx::MediaJob;
using jx::settingsOf;

// The argument is unnamed and has no effect. The caller owns the job until Converter_Release.
JX_API void* Converter_Create(unsigned)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) MediaJob(false); });
}

// Differs from Converter_Create just in the true given to the constructor; the handle is the same
// type and goes to the same calls.
JX_API void* Converter_CreateEx(unsigned)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) MediaJob(true); });
}

JX_API int Converter_Release(void* converter)
{
    if (!converter)
        return 0;
    // Deleting needs the typed pointer so that the destructor of MediaJob runs. The handle is dead
    // afterwards.
    delete jobOf(converter);
    return 1;
}

JX_API int Converter_Open(void* converter, const char* source, const char* target, const char* format, void* config)
{
    // The null test short-circuits before the job is touched. A false from openConvert and a
    // caught exception both come out as 0, so the result alone does not tell them apart.
    return converter &&
            jx::guarded(__func__, false,
                        [&] { return jobOf(converter)->openConvert(source, target, format, settingsOf(config)); })
        ? 1
        : 0;
}

JX_API int Converter_OpenEx(void* converter, const char* source, const char* target, const char* format, void* config)
{
    // Disc titles reach FFmpeg through the disc reader; a plain path (a
    // title already on disk) opens like any file.
    return Converter_Open(converter, source, target, format, config);
}

JX_API int Converter_OpenTracks(void* converter, void* videoTrack, void* audioTrack, void* subtitleTrack,
                                const char* target, const char* format, void*)
{
    // The settings argument is unnamed and ignored, so a configuration passed here changes
    // nothing.
    if (!converter)
        return 0;
    // The order is fixed as video, audio, subtitle. A missing track stays in its place as null, so
    // the position still tells the kind.
    jx::TrackFeed* tracks[3] = {static_cast<jx::TrackFeed*>(videoTrack), static_cast<jx::TrackFeed*>(audioTrack),
                                static_cast<jx::TrackFeed*>(subtitleTrack)};
    // A track already fed into another open converter cannot serve two.
    for (jx::TrackFeed* t : tracks)
        if (t && t->job.load())
            return 0;
    return jx::guarded(__func__, false, [&] { return jobOf(converter)->openTracks(tracks, 3, target, format); }) ? 1
                                                                                                                 : 0;
}

JX_API int Converter_SetTimeRange(void* converter, uint64_t start, uint64_t duration)
{
    return converter && jobOf(converter)->setRange(start, duration) ? 1 : 0;
}

JX_API int Converter_Start(void* converter)
{
    return converter && jx::guarded(__func__, false, [&] { return jobOf(converter)->start(); }) ? 1 : 0;
}

JX_API int Converter_Stop(void* converter)
{
    return converter && jobOf(converter)->stop() ? 1 : 0;
}

// Closing does not delete the job; the handle still has to go to Converter_Release.
JX_API int Converter_Close(void* converter)
{
    return converter && jobOf(converter)->close() ? 1 : 0;
}

// A 0 means not ended, but also a null handle.
JX_API int Converter_GetValueA(void* converter)
{
    return converter && jobOf(converter)->ended() ? 1 : 0;
}

JX_API uint64_t Converter_GetValueB(void* converter)
{
    return converter ? jobOf(converter)->position() : 0;
}

// Can be 0, at least for a null handle, so test it before dividing a position by it.
JX_API uint64_t Converter_GetValueF(void* converter)
{
    return converter ? jobOf(converter)->total() : 0;
}

JX_API int Converter_IsStopped(void* converter)
{
    return converter && jobOf(converter)->stopped() ? 1 : 0;
}

// The job's error number is passed on unchanged, not reduced to 1 or 0. A null handle also gives
// 0.
JX_API int Converter_GetError(void* converter)
{
    return converter ? jobOf(converter)->error() : 0;
}
