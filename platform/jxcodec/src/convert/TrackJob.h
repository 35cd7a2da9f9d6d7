// The caller-fed mode of a converter (Converter_OpenTracks): tracks
// described by TrackFeeds, packets written as the caller hands them over
// (Track_WritePacket, from any thread), the output finished when every
// track has said its end. Writes go through the owner's muxer and report
// through its JobStatus.
#pragma once

#include "platform/jxcodec/src/convert/JobStatus.h"
#include "platform/jxcodec/src/convert/StreamCopy.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace jx {

class MediaJob;
class OutputMuxer;
struct PacketData;
struct TrackFeed;

class TrackJob
{
public:
    // write: the owner's way of writing a packet (it keeps the position).
    TrackJob(OutputMuxer& mux, JobStatus& status, StreamCopy::Emit write);

    // Whether the owner is in this mode; set by the owner's opens (under
    // its open lock), read by stop() from any thread without it.
    bool active() const { return active_.load(); }
    void setActive(bool on) { active_ = on; }

    // Adds a stream per track (the muxer is created) and writes the
    // header; the tracks point at owner until detach().
    bool open(MediaJob* owner, TrackFeed* const* tracks, int count);
    // A packet, or a track's end (no data); stopping: the owner was stopped.
    bool write(const MediaJob* owner, TrackFeed* track, const PacketData& packet, bool stopping);
    // No packet is taken any more.
    void halt();
    // The tracks forget the owner (a released track must not write into it).
    void detach();

private:
    bool addStream(TrackFeed* t);
    void trackEnded(TrackFeed* track);

    OutputMuxer& mux_;
    JobStatus& status_;
    StreamCopy::Emit write_;
    std::atomic<bool> active_{false};
    std::mutex lock_;
    std::vector<TrackFeed*> tracks_;
};

} // namespace jx
