// The Track_ and Packet_ calls of the C interface.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/convert/MediaJob.h"
#include "platform/jxcodec/src/convert/TrackFeed.h"

#include <new>

using jx::PacketData;
using jx::TrackFeed;

namespace {
// Lets a caller exchange media packets with a job by hand. Setters fill a TrackFeed with the
// stream's description and a PacketData with bytes and times, and Track_WritePacket gives both to
// the MediaJob that the track points to. That job pointer is not set by these calls, so writing
// works once a job has taken the track. Handles are plain addresses cast back to their type, so a
// track must not be passed where a packet is wanted.
TrackFeed* trackOf(void* h)
{
    return static_cast<TrackFeed*>(h);
}
PacketData* packetOf(void* h)
{
    return static_cast<PacketData*>(h);
}
} // namespace

JX_API void* Track_Create(unsigned kind)
{
    // Other kinds are refused before anything is allocated.
    if (kind != 1 && kind != 2 && kind != 8)
        return nullptr;
    TrackFeed* t = jx::guarded<TrackFeed*>(__func__, nullptr, [] { return new (std::nothrow) TrackFeed; });
    if (t)
        t->kind = kind;
    return t;
}

JX_API int Track_Release(void* track)
{
    if (!track)
        return 0;
    // A converter still holding the track would write through a dead pointer.
    if (jx::MediaJob* job = trackOf(track)->job.load())
        job->close();
    delete trackOf(track);
    return 1;
}

JX_API int Track_SetCodec(void* track, unsigned codecId)
{
    if (!track)
        return 0;
    trackOf(track)->codec = codecId;
    return 1;
}

JX_API int Track_SetValueA(void* track, unsigned width, unsigned height)
{
    if (!track)
        return 0;
    trackOf(track)->width = width;
    trackOf(track)->height = height;
    return 1;
}

JX_API int Track_SetValueB(void* track, unsigned rate, unsigned scale)
{
    if (!track)
        return 0;
    trackOf(track)->rate = rate;
    // A scale of 0 is stored as 1, which keeps the fraction valid as a divisor: 25 and 0 become
    // 25/1. Track_SetTimeBase does the same.
    trackOf(track)->scale = scale ? scale : 1;
    return 1;
}

JX_API int Track_SetValueC(void* track, unsigned displayWidth, unsigned displayHeight)
{
    if (!track)
        return 0;
    trackOf(track)->displayWidth = displayWidth;
    trackOf(track)->displayHeight = displayHeight;
    return 1;
}

JX_API int Track_SetValueD(void* track, unsigned sampleRate)
{
    if (!track)
        return 0;
    trackOf(track)->sampleRate = sampleRate;
    return 1;
}

JX_API int Track_SetValueE(void* track, unsigned channels)
{
    if (!track)
        return 0;
    trackOf(track)->channels = channels;
    return 1;
}

JX_API int Track_SetValueF(void* track, const void* data, unsigned size)
{
    // Null data is fine with size 0 and empties the extra bytes. The limit is 67,108,864 bytes,
    // and exactly that many still pass.
    if (!track || (size && !data) || size > (64u << 20))
        return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    trackOf(track)->extra.assign(bytes, bytes + size);
    return 1;
}

JX_API int Track_SetTimeBase(void* track, unsigned rate, unsigned scale)
{
    if (!track)
        return 0;
    trackOf(track)->tbRate = rate;
    trackOf(track)->tbScale = scale ? scale : 1;
    return 1;
}

JX_API int Track_WritePacket(void* track, void* packet)
{
    if (!track || !packet)
        return 0;
    // Loaded once, so the null test and the call use the same pointer. The packet stays the
    // caller's to release.
    jx::MediaJob* job = trackOf(track)->job.load();
    return job && jx::guarded(__func__, false, [&] { return job->writeTrackPacket(trackOf(track), *packetOf(packet)); })
        ? 1
        : 0;
}

JX_API uint64_t Track_GetValueC(void* track)
{
    return track ? trackOf(track)->writtenUs.load() : 0;
}

JX_API void* Packet_Create(void)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) PacketData; });
}

JX_API int Packet_Release(void* packet)
{
    if (!packet)
        return 0;
    delete packetOf(packet);
    return 1;
}

JX_API int Packet_SetData(void* packet, const void* data, unsigned size)
{
    if (!packet || size > (256u << 20))
        return 0;
    PacketData* p = packetOf(packet);
    // Null data or size 0 empties the packet and counts as success; hasData tells that state from
    // a filled one.
    if (!data || !size) {
        p->data.clear();
        p->hasData = false;
        return 1;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // The bytes are copied, so the caller's buffer is free afterwards. Times and flags keep their
    // old values, so a reused packet needs them set again.
    p->data.assign(bytes, bytes + size);
    p->hasData = true;
    return 1;
}

JX_API int Packet_SetValueA(void* packet, int64_t pts)
{
    if (!packet)
        return 0;
    packetOf(packet)->pts = pts;
    return 1;
}

JX_API int Packet_SetValueB(void* packet, int64_t dts)
{
    if (!packet)
        return 0;
    packetOf(packet)->dts = dts;
    return 1;
}

JX_API int Packet_SetValueC(void* packet, int64_t duration)
{
    if (!packet)
        return 0;
    packetOf(packet)->duration = duration;
    return 1;
}

JX_API int Packet_SetValueD(void* packet, unsigned flags)
{
    if (!packet)
        return 0;
    packetOf(packet)->flags = flags;
    return 1;
}
