// The object behind a Player_ handle: one opened source played by a demux
// thread, a video thread and an audio thread on a PlayerClock.
//
// The video thread decodes, keeps the current picture and hands it to the
// two registered callbacks (FrameDelivery): as decoded (original) and
// after the frame processor with the current settings (processed). Where a
// seek stands is PlayerSeek's; both live under the playback lock mutex_.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/player/FrameDelivery.h"
#include "platform/jxcodec/src/input/Interrupt.h"
#include "platform/jxcodec/src/edit/OverlayCompositor.h"
#include "platform/jxcodec/src/player/PacketQueue.h"
#include "platform/jxcodec/src/player/PlayerClock.h"
#include "platform/jxcodec/src/player/PlayerEditStep.h"
#include "platform/jxcodec/src/player/PlayerSeek.h"
#include "platform/jxcodec/src/player/PlayerSettings.h"
#include "platform/jxcodec/src/input/ProgramList.h"
#include "platform/jxcodec/src/player/WaveRecorder.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QThread;

namespace jx {

class DiscTitleStream;
class FrameHandle;

// The per-frame processing step: from a decoded picture (format 0 or 30)
// and the settings as they apply at its source time to the processed
// picture (a new reference), filling the boxes of the overlays it drew.
// Runs on the video thread, and on the caller's thread for a capture (the
// two may overlap: a step with state of its own guards it).
using FrameProcessor = std::function<FrameHandle*(FrameHandle& picture, const PlayerSettings& settings, uint64_t timeUs,
                                                  std::vector<OverlayBox>& boxes)>;

class PlayerEngine
{
public:
    using Callback = FrameDelivery::Callback;
    enum class State
    {
        Stopped,
        Playing,
        Paused,
        Completed
    };

    PlayerEngine();
    ~PlayerEngine();
    static PlayerEngine* fromHandle(void* handle);
    PlayerEngine* addRef();
    // Drops a reference; the last one closes and deletes.
    void release();

    bool open(const std::string& path, unsigned width, unsigned height, bool disc);
    void close();
    bool isOpen() const;
    std::string path() const;
    bool isDisc() const;
    unsigned program() const;

    bool selectProgram(unsigned index);
    bool selectVideo(int index);
    bool selectAudio(int index);
    int subtitleCount() const;

    bool play();
    bool pause();
    bool stop();
    State state() const;
    void setLoop(bool on) { loop_ = on; }
    void setSpeed(int percent);

    using SeekMode = PlayerSeek::Mode;
    bool seek(uint64_t timeUs, SeekMode mode, bool wait);
    bool beginAsyncSeek(uint64_t window);
    bool endAsyncSeek();
    bool frameStep(int direction);
    bool keyFrameStep(int direction);
    bool canSeek() const;

    bool hasVideo() const;
    bool hasAudio() const;
    uint64_t duration() const;
    uint64_t playTime() const;
    uint64_t videoTime() const;
    unsigned width() const;
    unsigned height() const;
    void aspect(unsigned& x, unsigned& y) const;
    // Display aspect of the processed pictures with the settings as set:
    // what a conversion with them and the open's size displays (0, 0 none).
    void outputAspect(unsigned& x, unsigned& y) const;

    void setProcessedCallback(Callback cb, void* user);
    void setOriginalCallback(Callback cb, void* user);
    void setTimeInterval(uint64_t us) { intervalUs_ = us; }
    // Hands the current picture to the callbacks again, with the current settings.
    bool refresh();
    void setShowWhenSetting(bool on) { showWhenSetting_ = on; }
    // A BMP of the processed current picture (ImageBuffer), or null.
    unsigned char* capture(unsigned width, unsigned height);
    void setFrameProcessor(FrameProcessor processor);

    // Runs f on the pending settings; they apply at once unless a batch is open.
    template <typename F>
    int edit(F f)
    {
        int r;
        bool applied;
        {
            std::lock_guard<std::mutex> lock(settingsMutex_);
            r = f(pending_);
            applied = batch_ == 0;
            if (applied)
                active_ = pending_;
        }
        if (applied)
            settingsChanged();
        return r;
    }
    void beginSettings();
    void endSettings();
    OverlayBox overlayBox(int slot) const;
    int overlaySlot() const;

    WaveRecorder& wave() { return wave_; }
    void setAudioDevice(const std::string& name);

private:
    struct Source;
    struct Picture;
    struct VideoRun;
    struct AudioRun;
    // What the getters read: kept apart from the source, so that polling
    // from another thread (or from a frame callback) never waits for an
    // open or a close.
    struct Facts
    {
        bool open = false, disc = false, seekable = false;
        std::string path;
        unsigned program = 0, width = 0, height = 0, aspectX = 0, aspectY = 0;
        unsigned videos = 0, audios = 0, subtitles = 0;
        uint64_t duration = 0;
    };
    Facts facts() const;
    void publishFacts();

    bool openSource(unsigned program);
    void startThreads(int64_t position);
    void stopThreads();
    void requestSeek(int64_t target, SeekMode mode); // under mutex_
    bool waitSeek(std::unique_lock<std::mutex>& lock, unsigned request);
    bool retrySeekEarlier(); // under mutex_
    void completeSeek();     // under mutex_
    void checkEnd();         // under mutex_
    bool reconfigure(unsigned program, int video, int audio);
    void settingsChanged();
    // The clock runs at the chosen speed times the edited rate, so the
    // preview plays as long as the conversion's output lasts.
    void applySpeed();
    // The sound settings the audio thread renders with (volume as clamped).
    SoundEdits soundSettings() const;

    void demuxLoop();

    // The video thread and its steps; "under lock" means under mutex_.
    void videoLoop();
    void videoBroken();
    void idleVideo(std::unique_lock<std::mutex>& lock);
    void deliverAgain(std::unique_lock<std::mutex>& lock);
    bool decodePicture(VideoRun& run, Picture& out);
    void videoStreamEnded(VideoRun& run, std::unique_lock<std::mutex>& lock);
    FrameHandle* landSeek(VideoRun& run, Picture picture, int64_t& shownPts); // under lock
    FrameHandle* presentWhenDue(VideoRun& run, std::unique_lock<std::mutex>& lock, Picture picture);
    FrameHandle* makeCurrent(FrameHandle* picture, int64_t pts); // under lock

    // The audio thread and its steps.
    void audioLoop();
    bool audioOpen(AudioRun& run);
    bool audioWaits(AudioRun& run);
    void decodeSound(AudioRun& run);
    void playSound(AudioRun& run);

    void deliver(FrameHandle* picture, int64_t pts);
    FrameHandle* process(FrameHandle& picture, int64_t pts, PlayerEditStep& step, bool keepBoxes);
    int64_t mediaTime(const AVFrame* frame, const AVStream* st) const;

    uint32_t magic_;
    std::atomic<int> refs_{1};

    // Open, close and reconfiguration, one at a time.
    mutable std::mutex openMutex_;
    std::unique_ptr<Source> source_;
    std::string path_;
    bool disc_ = false;
    unsigned program_ = 0;
    int videoChoice_ = 0;
    int audioChoice_ = -2; // -2: the source's main track
    mutable std::mutex factsMutex_;
    Facts facts_;

    // Playback state, shared with the threads.
    mutable std::mutex mutex_;
    std::condition_variable cond_;
    std::atomic<bool> quit_{false};
    State state_ = State::Stopped;
    PlayerSeek seek_;
    int stepRequests_ = 0;
    bool refreshRequested_ = false;
    // Play asks for the current picture again when a callback registered
    // after its delivery never saw it.
    bool catchUpRequested_ = false;
    bool videoEnded_ = false, audioEnded_ = false;
    bool resumeAfterSeek_ = false;
    bool videoBroken_ = false, audioBroken_ = false; // the decoder did not open
    FrameHandle* current_ = nullptr;
    int64_t currentPts_ = 0;
    std::atomic<bool> loop_{false};
    std::atomic<uint64_t> intervalUs_{0};
    std::atomic<bool> showWhenSetting_{true};
    PlayerClock clock_;
    Interrupt interrupt_;
    PacketQueue videoQueue_{48}, audioQueue_{96};
    std::thread demuxThread_, videoThread_;
    // A QThread: Qt's audio output starts timers on the thread that makes it.
    std::unique_ptr<QThread> audioThread_;

    FrameDelivery delivery_;

    mutable std::mutex settingsMutex_;
    PlayerSettings pending_, active_;
    int batch_ = 0;
    std::atomic<unsigned> settingsGeneration_{0}; // counts changes of active_
    std::atomic<int> speed_{100};
    FrameProcessor processor_;
    std::vector<OverlayBox> boxes_;
    PlayerEditStep videoFilter_;
    std::mutex captureMutex_;
    PlayerEditStep captureFilter_;

    WaveRecorder wave_;
    std::mutex deviceMutex_;
    std::string device_;
};

} // namespace jx
