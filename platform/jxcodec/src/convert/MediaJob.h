// One output file and the work that fills it: a conversion (one source),
// a merge (one source after another) or caller-fed tracks. Encoding and
// lossless copy share it; the work runs on the job's own thread, and the
// counters read by pollers are atomics.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"
#include "platform/jxcodec/src/convert/EncoderPipeline.h"
#include "platform/jxcodec/src/convert/JobStatus.h"
#include "platform/jxcodec/src/input/MediaInput.h"
#include "platform/jxcodec/src/convert/OutputMuxer.h"
#include "platform/jxcodec/src/convert/SideSubtitleFeed.h"
#include "platform/jxcodec/src/convert/StreamCopy.h"
#include "platform/jxcodec/src/convert/TrackJob.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace jx {

struct PacketData;
struct TrackFeed;

class MediaJob
{
public:
    using Error = JobStatus::Error;
    static constexpr Error None = JobStatus::None, Read = JobStatus::Read, Encode = JobStatus::Encode,
                           Write = JobStatus::Write;

    explicit MediaJob(bool lossless);
    ~MediaJob();
    MediaJob(const MediaJob&) = delete;
    MediaJob& operator=(const MediaJob&) = delete;

    // Conversion: source to target, then the range, then start.
    bool openConvert(const char* source, const char* target, const char* format, const ConvertSettings* s);
    bool setRange(uint64_t startUs, uint64_t durationUs);
    bool start();

    // Merge: the output now, the sources one by one.
    bool openMerge(const char* target, const char* format, const ConvertSettings* s);
    bool addTask(const char* source, uint64_t startUs, uint64_t durationUs, const ConvertSettings* s);

    // Caller-fed tracks.
    bool openTracks(TrackFeed* const* tracks, int count, const char* target, const char* format);
    bool writeTrackPacket(TrackFeed* track, const PacketData& packet);

    // Any thread, any time.
    bool stop();
    // For a merge whose task has ended: writes the tail.
    bool finishMerge();
    bool close();

    bool ended() const { return status_.ended.load(); }
    bool stopped() const { return status_.stopped.load(); }
    int error() const { return status_.error.load(); }
    uint64_t position() const { return status_.position.load(); }
    uint64_t total() const { return status_.total.load(); }
    // A task runs, or is being added: a stop now cancels rather than finishes.
    bool taskRunning() const { return status_.running.load() || adding_.load(); }

private:
    // FFmpeg's interrupt hook: a stop ends any open or read; the global
    // break ends opens only, never the reads of a job already running (a
    // break meant for another handle must not fail this one).
    // The block timeout of Global_SetIntPair also ends them, counted from
    // the start of the open (a FIFO nobody writes).
    static int onInterrupt(void* self);
    AVIOInterruptCB interrupt();
    class OpenDeadline
    {
    public:
        explicit OpenDeadline(MediaJob& job);
        ~OpenDeadline();
        OpenDeadline(const OpenDeadline&) = delete;
        OpenDeadline& operator=(const OpenDeadline&) = delete;

    private:
        MediaJob& job_;
    };
    bool openSource(const char* source, const ConvertSettings& s);
    bool addTaskLocked(const char* source, uint64_t startUs, uint64_t durationUs, const ConvertSettings* s);
    bool buildOutput(const ConvertSettings& s);
    bool wantsVideo(const ConvertSettings& s) const;
    bool addCopy(const AVStream* in, AVCodecID recodeTo);
    bool addStreamCopies(const ConvertSettings& s, const std::vector<int>& audios);
    bool addEncoders(const ConvertSettings& s, const std::vector<int>& audios);
    bool addSubtitleCopies(const ConvertSettings& s);
    bool addSideSubtitles(const ConvertSettings& s);
    bool attachSource(const ConvertSettings& s);
    std::vector<int> chosenAudio(const ConvertSettings& s) const;
    std::vector<int> chosenSubtitles(const ConvertSettings& s) const;
    AVCodecID subtitleCodecFor(const AVStream* in, const ConvertSettings& s) const;
    void applyRange();
    bool launch();
    void run();
    bool findKeyStart(std::vector<AVPacket*>& held);
    bool dispatch(const AVPacket* pkt);
    bool allDone() const;
    int pipelineError() const;
    bool writeOut(AVPacket* pkt, AVRational tb);
    void joinWorker();
    void resetOutput();

    const bool lossless_;
    bool merge_ = false;

    std::mutex opLock_;     // open, add, close, finish
    std::mutex threadLock_; // the worker's start and join
    std::thread worker_;

    std::string target_, format_;
    std::string sourcePath_; // what an edit's embedded subtitle is read from
    ConvertSettings outSettings_;
    OutputMuxer mux_;
    MediaInput input_;
    std::unique_ptr<EncoderPipeline> video_, audio_;
    std::vector<std::unique_ptr<StreamCopy>> copies_;
    bool outputReady_ = false;

    SideSubtitleFeed side_;

    // The range of the attached source, its own microseconds.
    uint64_t rangeStart_ = 0, rangeDuration_ = 0;
    int64_t originUs_ = 0;
    int64_t offsetUs_ = 0;         // where the attached source starts in the output
    int64_t outputEndUs_ = 0;      // end of what was written
    uint64_t expectedUs_ = 0;      // output length the source's index promises
    bool lengthEstimated_ = false; // the source's length is a guess from its bit rate
    uint64_t pictureUs_ = 0;       // one source picture's length in the output

    std::atomic<bool> stop_{false};
    std::atomic<int64_t> openDeadlineUs_{0}; // 0: no open under way, or no timeout
    std::atomic<bool> adding_{false};
    JobStatus status_;
    // Declared after what it writes into and reports through.
    TrackJob tracks_{mux_, status_, [this](AVPacket* p, AVRational tb) { return writeOut(p, tb); }};
};

} // namespace jx
