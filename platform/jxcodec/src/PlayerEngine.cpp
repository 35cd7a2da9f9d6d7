/*
 * Plays a file or disc title with up to three threads: one reads packets into two queues, one
 * decodes and delivers pictures, one sends sound to the device. They share the transport state
 * under mutex_ and wake each other through cond_. A seek is a request with a new serial: the
 * demuxer repositions, and the loops drop whatever they hold from an older serial. Opening and
 * stream changes hold openMutex_, join the threads, replace source_ and start again with a seek.
 * Where both are needed, openMutex_ is locked before mutex_.
 */
#include "PlayerEngine.h"

#include "GlobalSettings.h"

#include "DemuxSource.h"
#include "DiscSource.h"
#include "DisplayTurn.h"
#include "FrameHandle.h"
#include "PictureEncoder.h"
#include "PlayerAudioOutput.h"
#include "PlayerSound.h"
#include "StreamDecoder.h"
#include "TempoFilter.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <QThread>

#include <algorithm>
#include <chrono>
#include <deque>

namespace jx {

namespace {
constexpr uint32_t kMagic = 0x4A58504C;  // "JXPL"
// Pictures and sample blocks within this of a target count as at it
// (time stamps rounded to microseconds).
constexpr int64_t kTolerance = 1000;
// Later than this behind the clock, a picture is not shown and a sample
// block not played.
constexpr int64_t kLate = 200000;
// A first picture after a seek later than this past the target means the
// demuxer did not land on a key frame at or before it.
constexpr int64_t kLandedLate = 100000;
// Sample blocks go to the device this much ahead of the clock.
constexpr int64_t kAudioLead = 100000;
using std::chrono::milliseconds;

// Converts a stream time stamp to microseconds: 180000 in units of 1/90000 s becomes 2000000.
int64_t streamTimeUs(int64_t ts, AVRational tb)
{
    return av_rescale_q(ts, tb, AVRational{1, AV_TIME_BASE});
}
}  // namespace

// What one open file or disc title needs. Either discCtx or the context inside file is in use, and
// ctx() gives the right one. The loops read it without a lock, so it may only be replaced while no
// thread runs.
struct PlayerEngine::Source {
    DemuxSource file;
    std::unique_ptr<DiscTitleStream> title;
    AVFormatContext* discCtx = nullptr;
    ProgramStreams streams;
    int video = -1, audio = -1;  // context stream indexes, -1 none
    // Container start time in microseconds. mediaTime() subtracts it and demuxLoop() adds it back
    // to seek targets, so positions in the rest of the engine count from 0.
    int64_t start = 0;
    // Microseconds; 0 when neither the container nor the chosen streams state a length. Seek
    // targets then have no upper limit and the source counts as not seekable.
    uint64_t duration = 0;

    // The body runs before the members are destroyed, so the disc context is closed while the
    // title it was opened from still exists.
    ~Source() { DiscTitleStream::closeFormat(&discCtx); }
    AVFormatContext* ctx() const { return discCtx ? discCtx : file.context(); }
};

PlayerEngine::PlayerEngine() : magic_(kMagic) {}

PlayerEngine::~PlayerEngine()
{
    // When release() deletes the object refs_ is already 0, so close() does not leave early as it
    // does for a shared player, and the threads are joined before the members go.
    close();
    magic_ = 0;
}

// Gives null for a null handle or one whose magic_ does not match. No reference is added.
PlayerEngine* PlayerEngine::fromHandle(void* handle)
{
    auto* p = static_cast<PlayerEngine*>(handle);
    return p && p->magic_ == kMagic ? p : nullptr;
}

PlayerEngine* PlayerEngine::addRef()
{
    refs_.fetch_add(1);
    return this;
}

void PlayerEngine::release()
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    if (refs_.fetch_sub(1) == 1)
        delete this;
}

// ---- Opening ----

bool PlayerEngine::open(const std::string& path, unsigned width, unsigned height, bool disc)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    // The loops use source_ unlocked, so they must have ended before it is reset. Publishing right
    // after shows the player as closed while a slow open is still running.
    stopThreads();
    source_.reset();
    publishFacts();
    path_ = path;
    disc_ = disc;
    program_ = 0;
    // Embedded and side subtitles of a file are rendered from the file.
    videoFilter_.setSource(disc ? std::string() : path);
    {
        std::lock_guard<std::mutex> lock(captureMutex_);
        captureFilter_.setSource(disc ? std::string() : path);
    }
    videoChoice_ = 0;
    // -2 lets openSource() take the stream marked as default, or else the first. -1 means no
    // sound, and 0 or more is an index into the program's audio streams.
    audioChoice_ = -2;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        // Written to both records, so the size applies at once, without an endSettings() to copy
        // pending_ over.
        pending_.base.width = active_.base.width = width;
        pending_.base.height = active_.base.height = height;
    }
    if (!openSource(0)) {
        source_.reset();
        publishFacts();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Stopped;
        clock_.pause();
    }
    // Returns once the first picture has landed or the wait for it has run out, so this call can
    // block for some seconds.
    startThreads(0);
    return true;
}

// Builds the new Source in a local pointer and moves it into source_ as the last step. On failure
// source_, program_ and the published facts stay as they were, which reconfigure() has to allow
// for. The caller holds openMutex_ and has stopped the threads.
bool PlayerEngine::openSource(unsigned program)
{
    auto s = std::make_unique<Source>();
    const unsigned generation = interrupt_.generation();
    Interrupt::Scope scope(interrupt_, generation);
    std::vector<ProgramStreams> programs;
    if (disc_) {
        s->title = DiscTitleStream::open(path_, int(program), interrupt_.callback());
        if (!s->title || !(s->discCtx = s->title->openFormat())) {
            debugSay("playing: title %u of the disc %s did not open", program, path_.c_str());
            return false;
        }
        programs = ProgramList::of(s->discCtx, s->title->title().name);
    } else {
        if (!s->file.openFile(path_, interrupt_))
            return false;
        const size_t slash = path_.find_last_of('/');
        programs = ProgramList::of(s->file.context(), slash == std::string::npos ? path_ : path_.substr(slash + 1));
    }
    // A disc title is one program; the index chose the title.
    const size_t chosen = disc_ ? 0 : program;
    if (chosen >= programs.size())
        return false;
    s->streams = programs[chosen];
    AVFormatContext* ctx = s->ctx();
    // An index beyond the last stream takes the last one: with two video streams, a choice of 5
    // gives index 1.
    if (!s->streams.video.empty())
        s->video = s->streams.video[size_t(std::clamp(videoChoice_, 0, int(s->streams.video.size()) - 1))];
    if (!s->streams.audio.empty() && audioChoice_ != -1) {
        int pick = audioChoice_;
        // Reached with -2 as well as with an index the program does not have, for instance after
        // falling back to another title.
        if (pick < 0 || pick >= int(s->streams.audio.size())) {
            pick = 0;
            for (size_t i = 0; i < s->streams.audio.size(); ++i)
                if (ctx->streams[s->streams.audio[i]]->disposition & AV_DISPOSITION_DEFAULT) {
                    pick = int(i);
                    break;
                }
        }
        s->audio = s->streams.audio[size_t(pick)];
    }
    // A program whose sound was switched off with -1 still opens, since it has audio streams to go
    // back to. Only one without any video or audio stream is refused.
    if (s->video < 0 && s->audio < 0 && s->streams.audio.empty())
        return false;
    s->start = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time : 0;
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0) {
        s->duration = uint64_t(ctx->duration);
    } else {
        // The container states no length, so the longer of the chosen streams counts. An
        // unselected stream (-1) adds nothing.
        for (int i : {s->video, s->audio})
            if (i >= 0 && ctx->streams[i]->duration != AV_NOPTS_VALUE)
                s->duration = std::max<uint64_t>(
                    s->duration, uint64_t(streamTimeUs(ctx->streams[i]->duration, ctx->streams[i]->time_base)));
    }
    program_ = program;
    source_ = std::move(s);
    publishFacts();
    return true;
}

void PlayerEngine::startThreads(int64_t position)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = false;
        // Cleared before requestSeek(), which derives the ended flags and videoSeekDone_ from
        // them. A decoder that failed in an earlier run would otherwise mark the new stream as
        // ended.
        videoBroken_ = audioBroken_ = false;
        videoQueue_.reset();
        audioQueue_.reset();
        // Recorded before the threads exist: the raised serial makes the demuxer's first pass a
        // seek to this position.
        requestSeek(position, SeekMode::Exact);
    }
    demuxThread_ = std::thread([this] { demuxLoop(); });
    if (source_->video >= 0)
        videoThread_ = std::thread([this] { videoLoop(); });
    if (source_->audio >= 0) {
        audioThread_.reset(QThread::create([this] { audioLoop(); }));
        audioThread_->start();
    }
    if (source_->video >= 0) {
        // The first picture is there when the open returns (for a still
        // refresh, a capture and the video time).
        std::unique_lock<std::mutex> lock(mutex_);
        // The result is not used: after five seconds without a picture the open goes on, and the
        // seek completes later in the video loop.
        waitSeek(lock, seekRequest_);
    }
}

// Ends the threads and clears what belongs to one run. A thread may be blocked on cond_, in a read
// or in a queue, so all three are woken before the joins. The caller must not hold mutex_, which
// the loops need to finish, and must not be one of these threads, so a frame callback cannot lead
// here.
void PlayerEngine::stopThreads()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        cond_.notify_all();
    }
    interrupt_.cancel();
    videoQueue_.abort();
    audioQueue_.abort();
    for (std::thread* t : {&demuxThread_, &videoThread_})
        if (t->joinable())
            t->join();
    if (audioThread_) {
        audioThread_->wait();
        audioThread_.reset();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = false;
    // The player's own reference. With the threads joined nothing else replaces current_, and from
    // here videoTime() gives 0 and capture() null.
    if (current_)
        current_->release();
    current_ = nullptr;
    currentPts_ = 0;
    videoSeekDone_ = true;
    stepRequests_ = 0;
    refreshRequested_ = false;
}

void PlayerEngine::close()
{
    // A holder that is not the last (Player_AddRef) closes nothing for the
    // others: its release sequence (stop, close, release) leaves the
    // source open for them.
    // Its frame callbacks go, since no callback may run once close returns;
    // a sharer that wants pictures registers its own.
    if (refs_.load() > 1) {
        setProcessedCallback(nullptr, nullptr);
        setOriginalCallback(nullptr, nullptr);
        return;
    }
    // An open that blocks (a silent pipe, a slow disc) gives up first, so
    // the caller does not wait for it.
    interrupt_.cancel();
    std::lock_guard<std::mutex> guard(openMutex_);
    stopThreads();
    source_.reset();
    publishFacts();
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = State::Stopped;
    clock_.pause();
    clock_.set(0);
    wave_.clear();
}

PlayerEngine::Facts PlayerEngine::facts() const
{
    std::lock_guard<std::mutex> lock(factsMutex_);
    return facts_;
}

// Copies what callers may ask about source_ into facts_. The getters then need factsMutex_ alone
// and do not wait behind an open that holds openMutex_. It has to be called after each change of
// source_; without a source it publishes the closed defaults.
void PlayerEngine::publishFacts()
{
    Facts f;
    if (source_) {
        const AVFormatContext* ctx = source_->ctx();
        f.open = true;
        f.disc = disc_;
        f.path = path_;
        f.program = program_;
        f.duration = source_->duration;
        // Needs a known duration and, where the context has a byte stream, one that can be
        // repositioned. A pipe therefore counts as not seekable.
        f.seekable = source_->duration > 0 && (!ctx->pb || (ctx->pb->seekable & AVIO_SEEKABLE_NORMAL));
        f.videos = unsigned(source_->streams.video.size());
        f.audios = unsigned(source_->streams.audio.size());
        f.subtitles = unsigned(source_->streams.subtitle.size());
        if (source_->video >= 0) {
            const AVStream* st = ctx->streams[source_->video];
            const AVCodecParameters* par = st->codecpar;
            f.width = unsigned(std::max(0, par->width));
            f.height = unsigned(std::max(0, par->height));
            // The stream's own pixel aspect goes before the codec's; if neither is usable, pixels
            // count as square.
            AVRational sar = st->sample_aspect_ratio.num > 0 ? st->sample_aspect_ratio : par->sample_aspect_ratio;
            if (sar.num <= 0 || sar.den <= 0)
                sar = AVRational{1, 1};
            int num = 0, den = 0;
            // Display aspect is the size times the pixel aspect, reduced: 720x576 with 16:15
            // pixels gives 11520:8640, which is 4:3. If it cannot be reduced exactly within the
            // limit, the aspect keeps its default.
            if (par->width > 0 && par->height > 0
                && av_reduce(&num, &den, int64_t(par->width) * sar.num, int64_t(par->height) * sar.den, 1 << 30)
                && num > 0 && den > 0) {
                f.aspectX = unsigned(num);
                f.aspectY = unsigned(den);
            }
            // The video loop turns its pictures by the same DisplayTurn, so size and aspect go
            // through it too and match what is delivered.
            const DisplayTurn turn = DisplayTurn::of(st);
            turn.upright(&f.width, &f.height);
            turn.upright(&f.aspectX, &f.aspectY);
        }
    }
    std::lock_guard<std::mutex> lock(factsMutex_);
    facts_ = f;
}

bool PlayerEngine::isOpen() const
{
    return facts().open;
}

std::string PlayerEngine::path() const
{
    return facts().path;
}

bool PlayerEngine::isDisc() const
{
    return facts().disc;
}

unsigned PlayerEngine::program() const
{
    return facts().program;
}

// Changes program or streams by stopping the threads, opening the source anew and seeking back to
// the old position. If the new choice does not open, the old one is opened again and plays on, but
// the result is still false.
bool PlayerEngine::reconfigure(unsigned program, int video, int audio)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    const bool sameProgram = program == program_;
    const int64_t position = sameProgram ? int64_t(playTime()) : 0;  // a new title starts at its beginning
    State state;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state = state_;
    }
    const unsigned oldProgram = program_;
    const int oldVideo = videoChoice_, oldAudio = audioChoice_;
    stopThreads();
    videoChoice_ = video;
    audioChoice_ = audio;
    bool ok = openSource(program);
    if (!ok) {
        // Keep playing what played before.
        videoChoice_ = oldVideo;
        audioChoice_ = oldAudio;
        if (!openSource(oldProgram)) {
            // A failed openSource() leaves the earlier Source in place, so it is dropped here for
            // the player to count as closed.
            source_.reset();
            publishFacts();
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Playing is held at Paused while startThreads() waits for the first picture, then
        // restored below. Completed also becomes Paused, as the seek leaves the end.
        state_ = state == State::Playing ? State::Paused : (state == State::Completed ? State::Paused : state);
        clock_.pause();
    }
    startThreads(position);
    if (state == State::Playing) {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Playing;
        // If the wait ran out before the picture landed, the video loop starts the clock when it
        // does.
        if (videoSeekDone_)
            clock_.start();
        else
            resumeAfterSeek_ = true;
        cond_.notify_all();
    }
    return ok;
}

bool PlayerEngine::selectProgram(unsigned index)
{
    // Stream indexes belong to a program, so a new one begins with its first video and its default
    // audio.
    return reconfigure(index, 0, -2);
}

bool PlayerEngine::selectVideo(int index)
{
    unsigned program;
    int audio;
    {
        std::lock_guard<std::mutex> guard(openMutex_);
        if (!source_ || index < 0 || index >= int(source_->streams.video.size()))
            return false;
        program = program_;
        audio = audioChoice_;
    }
    // reconfigure() locks openMutex_ itself and the mutex is not recursive, so the block above has
    // to release it first.
    return reconfigure(program, index, audio);
}

bool PlayerEngine::selectAudio(int index)
{
    unsigned program;
    int video;
    {
        std::lock_guard<std::mutex> guard(openMutex_);
        // -1 is a valid choice here and switches the sound off.
        if (!source_ || index < -1 || index >= int(source_->streams.audio.size()))
            return false;
        program = program_;
        video = videoChoice_;
    }
    return reconfigure(program, video, index);
}

int PlayerEngine::subtitleCount() const
{
    return int(facts().subtitles);
}

// ---- Transport ----

bool PlayerEngine::play()
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Playing)
        return true;
    // Playing a finished source starts over. The seek turns Completed into Paused, so Playing is
    // set after it.
    if (state_ == State::Completed)
        requestSeek(0, SeekMode::Exact);
    state_ = State::Playing;
    // While a seek is pending the clock stays put and the video loop starts it with the picture.
    // Started now, it would run ahead during the decode and the first pictures would count as
    // late. Without video a seek is done at once and the clock starts here.
    if (videoSeekDone_)
        clock_.start();
    else
        resumeAfterSeek_ = true;
    cond_.notify_all();
    return true;
}

bool PlayerEngine::pause()
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Playing) {
        state_ = State::Paused;
        clock_.pause();
        resumeAfterSeek_ = false;
        cond_.notify_all();
    }
    return true;
}

bool PlayerEngine::stop()
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Set before the seek, so that requestSeek() does not see Playing and arrange a resume. The
    // source stays open and the picture at 0 is still decoded and delivered.
    state_ = State::Stopped;
    clock_.pause();
    resumeAfterSeek_ = false;
    requestSeek(0, SeekMode::Exact);
    return true;
}

PlayerEngine::State PlayerEngine::state() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

void PlayerEngine::setSpeed(int percent)
{
    speed_ = percent;
    applySpeed();
}

// Combines the transport speed with the rate from the settings, both in percent: speed 200 with
// rate 50 gives 100. A rate of 0 or less counts as 100, and the result stays within 1 to 100000.
void PlayerEngine::applySpeed()
{
    int rate;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        rate = active_.base.rate > 0 ? active_.base.rate : 100;
    }
    const int64_t percent = int64_t(speed_) * rate / 100;
    clock_.setSpeed(int(std::clamp<int64_t>(percent, 1, 100000)));
}

// ---- Seeking ----

void PlayerEngine::requestSeek(int64_t target, SeekMode mode)
{
    // Records a request and returns; the demuxer does the seek and the video loop completes it.
    // The caller holds mutex_. Targets are kept between 0 and the length: with a length of 10 s,
    // 12 s becomes 10 s. A length of 0 means unknown and sets no upper limit.
    const int64_t length = source_ ? int64_t(source_->duration) : 0;
    target = std::max<int64_t>(0, length > 0 ? std::min(target, length) : target);
    serial_.fetch_add(1);
    seekTarget_ = seekFrom_ = target;
    seekRetries_ = 0;
    // Counts requests, whereas serial_ also rises when retrySeekEarlier() starts the same request
    // again. waitSeek() compares this number, so a retry does not end its wait.
    ++seekRequest_;
    seekMode_ = mode;
    videoSeekSerial_ = serial_;
    // Without a working video stream there is no picture to wait for, so the seek counts as done
    // at once.
    videoSeekDone_ = !source_ || source_->video < 0 || videoBroken_;
    // Sound that ends before an exact target is skipped. The other modes settle on the time of a
    // picture not known yet, possibly before the target, so nothing is skipped for them.
    audioSkipUntil_ = mode == SeekMode::Exact ? target : 0;
    // A stream whose decoder did not open stays at its end.
    videoEnded_ = videoBroken_;
    audioEnded_ = audioBroken_;
    stepRequests_ = 0;
    // Set at once, so playTime() reports the target before its picture is there.
    clock_.set(target);
    if (state_ == State::Completed)
        state_ = State::Paused;
    // The clock waits for the picture at the target while playing, so that
    // playback goes on from it instead of dropping what the decode took.
    if (state_ == State::Playing && !videoSeekDone_) {
        clock_.pause();
        resumeAfterSeek_ = true;
    }
    wave_.clear();
    cond_.notify_all();
    // cond_ reaches the waits on mutex_ alone; a thread blocked inside a queue has to be woken
    // there to notice the new serial.
    videoQueue_.wake();
    audioQueue_.wake();
}

bool PlayerEngine::retrySeekEarlier()
{
    // Some demuxers (MPEG-TS, a disc's program stream) land at a time, not
    // at a key frame: the decoder then starts at the next key frame, after
    // the target, or finds none before the end. Start further back.
    if (seekFrom_ <= 0 || seekMode_ == SeekMode::KeyAfter)
        return false;
    // Steps back 1, 2 and 4 seconds, then all the way: a target of 20 s starts from 19, 17, 13 and
    // finally 0. After that seekFrom_ is 0 and the test above ends the retries. seekTarget_ does
    // not move, so the pictures are still judged against the position asked for.
    ++seekRetries_;
    const int64_t back = seekRetries_ >= 4 ? seekFrom_ : int64_t(AV_TIME_BASE) << (seekRetries_ - 1);
    seekFrom_ = std::max<int64_t>(0, seekFrom_ - back);
    // A new serial sends the demuxer back and makes the loops drop what they hold. seekRequest_
    // stays the same, so callers in waitSeek() keep waiting for this seek.
    serial_.fetch_add(1);
    videoSeekSerial_ = serial_;
    videoEnded_ = videoBroken_;
    audioEnded_ = audioBroken_;
    cond_.notify_all();
    videoQueue_.wake();
    audioQueue_.wake();
    return true;
}

// The lock must hold mutex_ and is released during the wait. False means that five seconds passed,
// the threads are stopping or a newer seek took over; the request itself is not withdrawn by the
// timeout.
bool PlayerEngine::waitSeek(std::unique_lock<std::mutex>& lock, unsigned request)
{
    cond_.wait_for(lock, std::chrono::seconds(5),
                   [&] { return quit_ || seekRequest_ != request || videoSeekDone_; });
    return videoSeekDone_ && seekRequest_ == request;
}

bool PlayerEngine::seek(uint64_t timeUs, SeekMode mode, bool wait)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (asyncSeek_) {
        // A dragged slider: the latest target replaces those not yet reached.
        asyncTarget_ = timeUs;
        // During a drag the mode and wait arguments are ignored: key frames are quick to reach,
        // and endAsyncSeek() goes exactly to the last target. The cap keeps a huge unsigned time
        // from turning negative, which would seek to 0.
        requestSeek(int64_t(std::min<uint64_t>(timeUs, INT64_MAX)), SeekMode::KeyBefore);
        return true;
    }
    requestSeek(int64_t(std::min<uint64_t>(timeUs, INT64_MAX)), mode);
    if (wait)
        waitSeek(lock, seekRequest_);
    return true;
}

bool PlayerEngine::beginAsyncSeek(uint64_t)
{
    if (!isOpen())
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Begins at the present position, so ending a drag without any seek in between stays where it
    // was.
    asyncTarget_ = uint64_t(std::max<int64_t>(0, clock_.now()));
    asyncSeek_ = true;
    return true;
}

bool PlayerEngine::endAsyncSeek()
{
    uint64_t target;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!asyncSeek_)
            return false;
        // Cleared first, since seek() would otherwise take the drag path again. The lock ends with
        // this block because seek() locks openMutex_ and then mutex_.
        asyncSeek_ = false;
        target = asyncTarget_;
    }
    return seek(target, SeekMode::Exact, true);
}

bool PlayerEngine::frameStep(int direction)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_ || source_->video < 0 || direction == 0)
        return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_ == State::Playing) {
        state_ = State::Paused;
        clock_.pause();
        cond_.notify_all();
    }
    // A pending seek lands first.
    waitSeek(lock, seekRequest_);
    // Forward, the video loop shows one more picture for each count in stepRequests_. Backward is
    // a seek to the last picture before the current one, which means decoding again from a key
    // frame.
    if (direction > 0) {
        if (videoEnded_)
            return false;
        if (state_ == State::Stopped || state_ == State::Completed)
            state_ = State::Paused;
        ++stepRequests_;
        cond_.notify_all();
        const unsigned serial = serial_;
        cond_.wait_for(lock, std::chrono::seconds(5),
                       [&] { return quit_ || stepRequests_ == 0 || videoEnded_ || serial_ != serial; });
        // Reaching the end also sets stepRequests_ to 0, so videoEnded_ tells a picture that was
        // shown from one that was not there.
        return stepRequests_ == 0 && !videoEnded_;
    }
    const State before = state_;
    requestSeek(currentPts_, SeekMode::Before);
    // The seek moves Completed to Paused by itself but leaves Stopped alone, so that case is
    // handled here.
    state_ = before == State::Stopped ? State::Paused : state_;
    return waitSeek(lock, seekRequest_);
}

bool PlayerEngine::keyFrameStep(int direction)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_ || source_->video < 0 || direction == 0)
        return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_ == State::Playing) {
        state_ = State::Paused;
        clock_.pause();
    }
    waitSeek(lock, seekRequest_);
    // Going back from 5000000 asks for 4998000. The video loop accepts key frames up to 1000 past
    // the target, that is 4999000, so a current picture that is a key frame does not match itself.
    if (direction > 0)
        requestSeek(currentPts_ + kTolerance, SeekMode::KeyAfter);
    else
        // Past the tolerance that counts a key frame as at the target.
        requestSeek(std::max<int64_t>(0, currentPts_ - 2 * kTolerance), SeekMode::KeyBefore);
    return waitSeek(lock, seekRequest_);
}

bool PlayerEngine::canSeek() const
{
    return facts().seekable;
}

// ---- Queries ----

bool PlayerEngine::hasVideo() const
{
    return facts().videos > 0;
}

bool PlayerEngine::hasAudio() const
{
    return facts().audios > 0;
}

uint64_t PlayerEngine::duration() const
{
    return facts().duration;
}

uint64_t PlayerEngine::playTime() const
{
    const Facts f = facts();
    if (!f.open)
        return 0;
    // The clock can run past the end, so the time given out is limited to the range from 0 to the
    // duration, when that is known.
    const int64_t t = std::max<int64_t>(0, clock_.now());
    return f.duration > 0 ? std::min<uint64_t>(uint64_t(t), f.duration) : uint64_t(t);
}

uint64_t PlayerEngine::videoTime() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The time of the picture on show rather than of the clock. The two differ, for example,
    // between a seek request and its picture.
    return current_ ? uint64_t(std::max<int64_t>(0, currentPts_)) : 0;
}

unsigned PlayerEngine::width() const
{
    return facts().width;
}

unsigned PlayerEngine::height() const
{
    return facts().height;
}

void PlayerEngine::aspect(unsigned& x, unsigned& y) const
{
    const Facts f = facts();
    x = f.aspectX;
    y = f.aspectY;
}

// ---- Frames ----

void PlayerEngine::setProcessedCallback(Callback cb, void* user)
{
    // deliver() holds this mutex during the calls, so a change waits for a callback running on
    // another thread, and the old one is not called after this returns. The mutex is recursive so
    // that a callback may itself set callbacks.
    std::lock_guard<std::recursive_mutex> lock(callbackMutex_);
    processedCb_ = cb;
    processedUser_ = user;
}

void PlayerEngine::setOriginalCallback(Callback cb, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(callbackMutex_);
    originalCb_ = cb;
    originalUser_ = user;
}

bool PlayerEngine::refresh()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!current_)
        return false;
    // Leaves the work to the video loop, the one caller of deliver(), so that callbacks come from
    // a single thread. False means there is no picture yet.
    refreshRequested_ = true;
    cond_.notify_all();
    return true;
}

void PlayerEngine::setFrameProcessor(FrameProcessor processor)
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    // process() copies it for each picture, so a change applies from the next one. While set, it
    // takes the place of the built-in edit step.
    processor_ = std::move(processor);
}

void PlayerEngine::beginSettings()
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    ++batch_;
}

void PlayerEngine::endSettings()
{
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        // Batches nest, and the pending settings become active when the outermost ends. An end
        // without a begin leaves the count at 0 and still applies them.
        if (batch_ > 0)
            --batch_;
        if (batch_ > 0)
            return;
        active_ = pending_;
    }
    settingsChanged();
}

// Must be called with neither settingsMutex_ nor mutex_ held, as the calls below lock them. The
// raised generation makes the audio loop load its settings again. During playback the next picture
// shows the change; otherwise the current one is delivered again if showWhenSetting_ is on.
void PlayerEngine::settingsChanged()
{
    ++settingsGeneration_;
    applySpeed();
    if (showWhenSetting_ && state() != State::Playing)
        refresh();
}

OverlayBox PlayerEngine::overlayBox(int slot) const
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return slot >= 0 && size_t(slot) < boxes_.size() ? boxes_[size_t(slot)] : OverlayBox();
}

int PlayerEngine::overlaySlot() const
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return pending_.base.overlaySlot;
}

// Edits a picture and returns a reference the caller must release. Settings and processor are
// copied under the lock so that the slow part runs without it.
FrameHandle* PlayerEngine::process(FrameHandle& picture, int64_t pts, PlayerEditStep& step, bool keepBoxes)
{
    PlayerSettings settings;
    FrameProcessor processor;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        settings = active_.at(uint64_t(std::max<int64_t>(0, pts)));
        processor = processor_;
    }
    std::vector<OverlayBox> boxes(settings.base.overlays.size());
    const uint64_t t = uint64_t(std::max<int64_t>(0, pts));
    FrameHandle* out = processor ? processor(picture, settings, t, boxes) : step.apply(picture, settings, t, boxes);
    // No edited picture: the input itself is returned with a reference added, so the caller
    // releases the result the same way in both cases.
    if (!out)
        out = picture.addRef();
    // Deliveries store where the overlays landed; a capture passes false so that the boxes keep
    // describing the picture on show.
    if (keepBoxes) {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        boxes_ = std::move(boxes);
    }
    return out;
}

int64_t PlayerEngine::sinceDelivery() const
{
    return PlayerClock::wallNow() - lastDeliveryUs_.load();
}

// Must run without mutex_: editing takes time, and a callback may call something like videoTime()
// that locks it. The caller keeps its own reference to the picture, and the processed one is
// released here, so a callback that needs a picture for longer has to hold its own reference.
void PlayerEngine::deliver(FrameHandle* picture, int64_t pts)
{
    // Taken before the edit, so the repeat interval is counted from the start of one delivery to
    // the start of the next.
    lastDeliveryUs_ = PlayerClock::wallNow();
    FrameHandle* processed = process(*picture, pts, videoFilter_, true);
    {
        std::lock_guard<std::recursive_mutex> lock(callbackMutex_);
        if (processedCb_)
            processedCb_(processed, processedUser_);
        if (originalCb_)
            originalCb_(picture, originalUser_);
    }
    processed->release();
}

// Encodes the current picture as a BMP, or gives null when there is none. The reference taken
// under mutex_ keeps the picture alive if the video loop moves on. Captures have their own filter
// and mutex, because videoFilter_ is in use on the video thread.
unsigned char* PlayerEngine::capture(unsigned width, unsigned height)
{
    FrameHandle* picture = nullptr;
    int64_t pts = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (current_)
            picture = current_->addRef();
        pts = currentPts_;
    }
    if (!picture)
        return nullptr;
    unsigned char* image = nullptr;
    {
        std::lock_guard<std::mutex> lock(captureMutex_);
        FrameHandle* processed = process(*picture, pts, captureFilter_, false);
        image = PictureEncoder::toBmp(processed->picture(), int(width), int(height));
        processed->release();
    }
    picture->release();
    return image;
}

// ---- Audio settings ----

ConvertSettings PlayerEngine::soundSettings() const
{
    ConvertSettings s;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        s = active_.base;
    }
    s.volume = std::clamp(s.volume, 0, 200);
    return s;
}

void PlayerEngine::setAudioDevice(const std::string& name)
{
    std::lock_guard<std::mutex> lock(deviceMutex_);
    // Read when the audio loop starts, so a change takes effect at the next open or stream change,
    // not in a running loop.
    device_ = name;
}

// ---- Threads ----

int64_t PlayerEngine::mediaTime(const AVFrame* frame, const AVStream* st) const
{
    // Falls back from the best-effort time to the plain one, and to 0 without either. A stamp of
    // 126000 in 1/90000 s is 1400000; with a container start of 1400000 the picture is at 0.
    int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE)
        ts = frame->pts;
    if (ts == AV_NOPTS_VALUE)
        return 0;
    return streamTimeUs(ts, st->time_base) - source_->start;
}

// Called with mutex_ held whenever a stream ends. Playback is over when both have ended, and a
// stream that is not selected counts as ended.
void PlayerEngine::checkEnd()
{
    if (state_ != State::Playing)
        return;
    const bool videoDone = source_->video < 0 || videoEnded_;
    const bool audioDone = source_->audio < 0 || audioEnded_;
    if (!videoDone || !audioDone)
        return;
    // The seek clears the ended flags while the state stays Playing, so both loops simply carry on
    // from the start.
    if (loop_) {
        requestSeek(0, SeekMode::Exact);
        return;
    }
    state_ = State::Completed;
    clock_.pause();
    cond_.notify_all();
}

void PlayerEngine::demuxLoop()
{
    AVFormatContext* ctx = source_->ctx();
    const int video = source_->video, audio = source_->audio;
    const unsigned generation = interrupt_.generation();
    unsigned handled = 0;  // never a live serial: the first pass seeks
    bool eof = false;
    AVPacket* pkt = av_packet_alloc();
    while (pkt && !quit_) {
        if (serial_ != handled) {
            int64_t target;
            SeekMode mode;
            unsigned serial;
            {
                // Target, mode and serial are read under one lock so that they belong to the same
                // request.
                std::lock_guard<std::mutex> lock(mutex_);
                target = seekFrom_;
                mode = seekMode_;
                serial = serial_;
            }
            videoQueue_.clear();
            audioQueue_.clear();
            int64_t ts = target + source_->start;
            if (mode == SeekMode::Before)
                ts -= kTolerance;  // the key frame before a picture that is one itself
            Interrupt::Scope scope(interrupt_, generation);
            int r = -1;
            // Forward, nothing before ts is acceptable; if that fails, the general seek below
            // lands at or before ts and the video loop skips to a fitting key frame.
            if (mode == SeekMode::KeyAfter)
                r = avformat_seek_file(ctx, -1, ts, ts, INT64_MAX, 0);
            if (r < 0)
                r = avformat_seek_file(ctx, -1, INT64_MIN, ts, ts, 0);
            // Last attempt, for a target of 0. A failure is ignored and reading goes on from where
            // the context stands, so a source that cannot seek still plays from its opening.
            if (r < 0 && target <= 0)
                avformat_seek_file(ctx, -1, INT64_MIN, ts, INT64_MAX, AVSEEK_FLAG_BYTE);
            // The serial read with the target, not the present serial_: if another seek came in
            // meanwhile, the next pass handles it.
            handled = serial;
            eof = false;
            continue;
        }
        // The thread stays alive at the end of the source, because a later seek or a loop needs it
        // to read again.
        if (eof) {
            std::unique_lock<std::mutex> lock(mutex_);
            cond_.wait_for(lock, milliseconds(50), [&] { return quit_ || serial_ != handled; });
            continue;
        }
        int r;
        {
            Interrupt::Scope scope(interrupt_, generation);
            r = av_read_frame(ctx, pkt);
        }
        if (r == AVERROR(EAGAIN)) {
            std::this_thread::sleep_for(milliseconds(5));  // nothing yet: do not spin
            continue;
        }
        if (r < 0) {
            if (quit_)
                break;
            // Any other read error is treated as the end. The null packet tells each decoder that
            // nothing more follows for this serial.
            if (video >= 0)
                videoQueue_.push(nullptr, handled, &serial_);
            if (audio >= 0)
                audioQueue_.push(nullptr, handled, &serial_);
            eof = true;
            continue;
        }
        if (pkt->stream_index != video && pkt->stream_index != audio) {
            av_packet_unref(pkt);
            continue;
        }
        // Every queued packet is a new one that the queue takes over. Moving the reference leaves
        // pkt empty for the next read. Without memory this one packet is lost and reading goes on.
        AVPacket* item = av_packet_alloc();
        if (!item) {
            av_packet_unref(pkt);
            continue;
        }
        av_packet_move_ref(item, pkt);
        if (item->stream_index == video) {
            videoQueue_.push(item, handled, &serial_);
        } else {
            // Only a running clock drains the sound queue. While a seek
            // holds the clock for its picture, a wait here would keep the
            // video packets that end the seek from ever being read. Without
            // video nothing waits for them: dropping there would throw away
            // the sound read between the open and the first play.
            bool playing;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                playing = (state_ == State::Playing && clock_.running()) || video < 0;
            }
            if (playing)
                audioQueue_.push(item, handled, &serial_);
            else
                audioQueue_.pushDroppingOldest(item, handled);
        }
    }
    av_packet_free(&pkt);
}

// Each pass takes up a new serial or a refresh, waits if no picture is wanted, and otherwise gets
// one and decides under mutex_ whether to show, keep or drop it. picture, lookahead and candidate
// each own a reference, so every way out of a pass has to hand it on or release it.
void PlayerEngine::videoLoop()
{
    const AVStream* st = source_->ctx()->streams[source_->video];
    StreamDecoder decoder;
    // Pictures are turned upright as they are decoded: the original frames,
    // the processed ones and a capture all start from what the user sees.
    UprightPicture upright;
    upright.setTurn(DisplayTurn::of(st));
    if (!decoder.open(st, &videoQueue_)) {
        std::lock_guard<std::mutex> lock(mutex_);
        // A seek may be waiting for a picture that will not come, so it is marked as done and the
        // waiters are woken. videoBroken_ keeps the stream ended through later seeks, and the
        // sound can play alone.
        videoBroken_ = true;
        videoEnded_ = true;
        videoSeekDone_ = true;
        cond_.notify_all();
        return;
    }
    AVFrame* frame = av_frame_alloc();
    FrameHandle* lookahead = nullptr;
    int64_t lookaheadPts = 0;
    FrameHandle* candidate = nullptr;  // the last picture before a seek's target
    int64_t candidatePts = 0;
    unsigned serial = 0;
    auto drop = [](FrameHandle*& f) {
        if (f)
            f->release();
        f = nullptr;
    };
    // Makes a picture current (under mutex_) and hands back a reference to deliver.
    auto makeCurrent = [&](FrameHandle* picture, int64_t pts) {
        // current_ takes over the caller's reference. The added one is for the delivery, which
        // runs after the lock is released.
        if (current_)
            current_->release();
        current_ = picture;
        currentPts_ = pts;
        return picture->addRef();
    };
    while (frame && !quit_) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (serial_ != serial) {
            drop(lookahead);
            drop(candidate);
            serial = serial_;
        }
        if (refreshRequested_) {
            refreshRequested_ = false;
            FrameHandle* again = current_ ? current_->addRef() : nullptr;
            const int64_t pts = currentPts_;
            lock.unlock();
            if (again) {
                deliver(again, pts);
                again->release();
            }
            continue;
        }
        bool seeking = !videoSeekDone_ && videoSeekSerial_ == serial;
        // A paused or stopped player decodes only for a seek or a step; otherwise the loop sleeps
        // below.
        const bool wanted = seeking || stepRequests_ > 0 || (state_ == State::Playing && !videoEnded_);
        if (!wanted) {
            // Playing on with no new picture (the video ended before the
            // sound): the current one again at the interval.
            const int64_t interval = int64_t(intervalUs_.load());
            if (state_ == State::Playing && interval > 0 && current_ && sinceDelivery() >= interval) {
                refreshRequested_ = true;
                continue;
            }
            cond_.wait_for(lock, std::chrono::microseconds(interval > 0 ? std::min<int64_t>(interval, 100000)
                                                                        : 100000));
            continue;
        }
        lock.unlock();

        FrameHandle* picture = nullptr;
        int64_t pts = 0;
        bool keyFrame = false;
        if (lookahead && !seeking) {
            picture = lookahead;
            pts = lookaheadPts;
            lookahead = nullptr;
        } else {
            const StreamDecoder::Result r = decoder.next(frame, serial_, 20);
            if (r == StreamDecoder::Wait)
                continue;
            if (r == StreamDecoder::End) {
                lock.lock();
                // An end reported for an older serial says nothing about the present position.
                if (decoder.serial() != serial_ || serial != serial_)
                    continue;
                // The data ended without a single usable picture before the target, so the decode
                // starts again further back if it still can.
                if (!videoSeekDone_ && videoSeekSerial_ == serial && !candidate && retrySeekEarlier())
                    continue;
                if (!videoSeekDone_ && videoSeekSerial_ == serial) {
                    // A target past the last picture shows the last picture.
                    FrameHandle* shown = nullptr;
                    if (candidate) {
                        // For a target of 10 s with the last picture at 9.96 s, that picture is
                        // shown and the clock moves back to 9.96 s.
                        shown = makeCurrent(candidate, candidatePts);
                        clock_.set(candidatePts);
                        candidate = nullptr;
                    }
                    videoSeekDone_ = true;
                    if (resumeAfterSeek_ && state_ == State::Playing)
                        clock_.start();
                    resumeAfterSeek_ = false;
                    if (shown) {
                        const int64_t shownPts = currentPts_;
                        lock.unlock();
                        deliver(shown, shownPts);
                        shown->release();
                        lock.lock();
                    }
                }
                videoEnded_ = true;
                stepRequests_ = 0;
                checkEnd();
                cond_.notify_all();
                continue;
            }
            if (decoder.serial() != serial_) {
                av_frame_unref(frame);
                continue;
            }
            pts = mediaTime(frame, st);
            keyFrame = frame->key_frame || frame->pict_type == AV_PICTURE_TYPE_I;
            upright.process(frame);
            picture = FrameHandle::fromPicture(frame);
            av_frame_unref(frame);
            if (!picture)
                continue;
        }

        lock.lock();
        // The lock was open during the decode, so a seek may have come in. The picture then
        // belongs to the old position.
        if (serial != serial_ || quit_) {
            picture->release();
            continue;
        }
        seeking = !videoSeekDone_ && videoSeekSerial_ == serial;
        FrameHandle* shown = nullptr;
        int64_t shownPts = pts;
        // Key frame seeks show key frames only: a demuxer may land anywhere.
        if (seeking && seekMode_ == SeekMode::KeyAfter && (!keyFrame || pts < seekTarget_ - kTolerance)) {
            picture->release();
            continue;
        }
        if (seeking && seekMode_ == SeekMode::KeyBefore) {
            // Without retries, the key frame the demuxer landed on is shown at once. After one,
            // the newest is kept until a picture passes the target: for 10 s, a first picture at
            // 10.5 s restarts from 9 s, key frames at 9.2 and 9.8 s are kept in turn, and a
            // picture at 10.04 s makes 9.8 s the one shown.
            if (pts <= seekTarget_ + kTolerance) {
                if (!keyFrame) {
                    picture->release();
                    continue;
                }
                if (seekRetries_ > 0) {
                    // Landed early on purpose: the last key frame before the target counts.
                    drop(candidate);
                    candidate = picture;
                    candidatePts = pts;
                    continue;
                }
            } else if (candidate) {
                picture->release();
                picture = candidate;
                pts = shownPts = candidatePts;
                candidate = nullptr;
            } else if (retrySeekEarlier() || !keyFrame) {
                picture->release();
                continue;
            }
        }
        // Tests the first picture of an exact or backward seek. For a target of 5000000, one at
        // 5100000 is accepted and a later one starts the decode further back. When no retry is
        // left, it is shown as it is.
        if (seeking && seekMode_ != SeekMode::KeyBefore && seekMode_ != SeekMode::KeyAfter && !candidate
            && pts > seekTarget_ + kLandedLate && retrySeekEarlier()) {
            picture->release();
            continue;
        }
        if (seeking) {
            // With a target of 1000000, pictures from 999000 on count as reached. For an exact
            // seek the earlier ones are decoded but not shown, and the last is kept in case the
            // stream ends first.
            const bool reached = pts >= seekTarget_ - kTolerance;
            if (seekMode_ == SeekMode::Exact && !reached) {
                drop(candidate);
                candidate = picture;
                candidatePts = pts;
                continue;
            }
            // Stepping back from 1000000 at 25 pictures a second, 960000 is kept until 1000000
            // arrives. Then 960000 is shown and 1000000 becomes the lookahead, ready for the next
            // step or play. If nothing comes before the target, the picture that reached it is
            // shown.
            if (seekMode_ == SeekMode::Before) {
                if (!reached) {
                    drop(candidate);
                    candidate = picture;
                    candidatePts = pts;
                    continue;
                }
                if (candidate) {
                    lookahead = picture;
                    lookaheadPts = pts;
                    picture = candidate;
                    shownPts = candidatePts;
                    candidate = nullptr;
                }
            }
            drop(candidate);
            // An exact seek leaves the clock on the target; the other modes move it to the time of
            // the picture shown.
            shown = makeCurrent(picture, shownPts);
            if (seekMode_ != SeekMode::Exact)
                clock_.set(shownPts);
            videoSeekDone_ = true;
            if (resumeAfterSeek_ && state_ == State::Playing)
                clock_.start();
            resumeAfterSeek_ = false;
            cond_.notify_all();
        } else if (stepRequests_ > 0) {
            shown = makeCurrent(picture, pts);
            clock_.set(pts);
            --stepRequests_;
            cond_.notify_all();
        } else if (state_ == State::Playing) {
            // Waits for the picture's time in slices of at most 100 ms, and leaves early on a
            // seek, a pause or a refresh.
            while (!quit_ && serial == serial_ && state_ == State::Playing && !refreshRequested_) {
                int64_t wait = clock_.wallUntil(pts);
                if (wait <= 0)
                    break;
                const int64_t interval = int64_t(intervalUs_.load());
                if (interval > 0 && current_) {
                    // With an interval of 40000, a last delivery 30000 ago and the next picture
                    // due in 25000, the wait is 10000. Then the current picture is delivered again
                    // and the new one waits as lookahead.
                    const int64_t left = interval - sinceDelivery();
                    if (left <= 0) {
                        refreshRequested_ = true;
                        break;
                    }
                    wait = std::min(wait, left);
                }
                cond_.wait_for(lock, std::chrono::microseconds(std::min<int64_t>(wait, 100000)));
            }
            if (quit_ || serial != serial_) {
                picture->release();
                continue;
            }
            // Paused or interrupted by a refresh before its time: the picture is kept, so that
            // going on does not skip it.
            if (state_ != State::Playing || refreshRequested_) {
                lookahead = picture;
                lookaheadPts = pts;
                continue;
            }
            // At clock 5250000 a picture for 5000000 is 250000 behind and is not delivered. It
            // still becomes the current one, so videoTime() and capture() keep up.
            const bool late = clock_.now() - pts > kLate;
            shown = makeCurrent(picture, pts);
            if (late) {
                shown->release();
                shown = nullptr;
            }
        } else {
            // The state changed while the picture was being decoded, so it is kept for the next
            // step or play.
            lookahead = picture;
            lookaheadPts = pts;
            continue;
        }
        lock.unlock();
        if (shown) {
            deliver(shown, shownPts);
            shown->release();
        }
    }
    drop(lookahead);
    drop(candidate);
    av_frame_free(&frame);
}

// Decoded frames are converted to 16-bit samples, edited by PlayerSound into the ready blocks and
// written to the device shortly before their time. A pass either fills ready or handles its first
// block. Device calls are made without mutex_, so they do not hold up the other threads.
void PlayerEngine::audioLoop()
{
    const AVStream* st = source_->ctx()->streams[source_->audio];
    StreamDecoder decoder;
    if (!decoder.open(st, &audioQueue_)) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The sound counts as ended, now and after later seeks, so that the video alone decides
        // when playback is over.
        audioBroken_ = true;
        audioEnded_ = true;
        checkEnd();
        return;
    }
    AVCodecContext* dec = decoder.context();
    const int rate = dec->sample_rate > 0 ? dec->sample_rate : 48000;
    // Mono stays mono, and anything with more than two channels is converted to stereo.
    const int channels = std::clamp(dec->ch_layout.nb_channels, 1, 2);
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* swr = nullptr;
    AVFrame* frame = av_frame_alloc();
    // The device opens now, not at the first play: finding it takes a while.
    PlayerAudioOutput output;
    {
        std::string device;
        {
            std::lock_guard<std::mutex> d(deviceMutex_);
            device = device_;
        }
        output.open(rate, channels, device);
    }
    std::vector<int16_t> block, tempoBlock;
    TempoFilter tempo;
    bool tempoUsed = false;
    // Edited sound waiting for its time; emptied by a seek.
    std::deque<SoundBlock> ready;
    PlayerSound sound(rate, channels);
    // Differs from the present generation, so the first playing pass loads the settings.
    unsigned generation = settingsGeneration_ - 1;
    bool decoded = false;  // the decoder gave its last frame for this serial
    unsigned serial = 0;

    while (frame && !quit_) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (serial_ != serial) {
            ready.clear();
            sound.restart();
            decoded = false;
            serial = serial_;
            tempo.reset();
        }
        // The sound follows the clock, which also stands still while a seek waits for its picture.
        // The lock is open during suspend() and a wake-up may be missed then; the 50 ms limit
        // keeps that delay short.
        if (state_ != State::Playing || audioEnded_ || !clock_.running()) {
            lock.unlock();
            output.suspend();
            lock.lock();
            cond_.wait_for(lock, milliseconds(50));
            continue;
        }
        lock.unlock();
        output.resume();
        if (settingsGeneration_ != generation) {
            generation = settingsGeneration_;
            sound.setSettings(soundSettings());
        }
        if (ready.empty()) {
            // The stream ends when the last ready block has been taken out, not when the decoder
            // runs dry, so the tail is still played.
            if (decoded) {
                lock.lock();
                if (serial == serial_) {
                    audioEnded_ = true;
                    checkEnd();
                    cond_.notify_all();
                }
                continue;
            }
            const StreamDecoder::Result r = decoder.next(frame, serial_, 20);
            if (r == StreamDecoder::Wait)
                continue;
            if (r == StreamDecoder::End) {
                if (decoder.serial() == serial_ && serial == serial_) {
                    // Collects what PlayerSound still holds back; the blocks go through ready like
                    // the others.
                    sound.flush(ready);
                    decoded = true;
                }
                continue;
            }
            if (decoder.serial() != serial_ || frame->nb_samples <= 0) {
                av_frame_unref(frame);
                continue;
            }
            const int64_t pts = mediaTime(frame, st);
            // Length in microseconds: 1024 samples at 48000 Hz last 21333.
            const int64_t length = int64_t(frame->nb_samples) * AV_TIME_BASE / std::max(1, frame->sample_rate);
            int64_t skipUntil;
            {
                std::lock_guard<std::mutex> l(mutex_);
                skipUntil = audioSkipUntil_;
            }
            // With a target of 1000000, a frame from 970000 to 991333 is skipped, while one from
            // 990000 to 1011333 is kept whole.
            if (pts + length <= skipUntil) {
                av_frame_unref(frame);
                continue;
            }
            const int frames = convertToS16(swr, frame, outLayout, rate, block);
            av_frame_unref(frame);
            if (frames < 0) {
                lock.lock();
                // A failed conversion ends the sound for good, as a decoder that does not open
                // does; the video goes on.
                audioBroken_ = true;
                audioEnded_ = true;
                checkEnd();
                continue;
            }
            sound.process(block.data(), frames, pts, ready);
            continue;
        }
        const int64_t blockPts = ready.front().ptsUs;
        lock.lock();
        while (!quit_ && serial == serial_ && state_ == State::Playing && clock_.running()) {
            // A block for 2000000 is written once the clock is 100000 short of it, so the device
            // has sound in hand.
            const int64_t wait = clock_.wallUntil(blockPts - kAudioLead);
            if (wait <= 0)
                break;
            cond_.wait_for(lock, std::chrono::microseconds(std::min<int64_t>(wait, 50000)));
        }
        // The block is still at the front of ready, so after a pause it is played on resuming;
        // after a seek the next pass clears it.
        if (quit_ || serial != serial_ || state_ != State::Playing || !clock_.running())
            continue;
        const bool late = clock_.now() - blockPts > kLate;
        const int speed = clock_.speed();
        lock.unlock();
        SoundBlock current = std::move(ready.front());
        ready.pop_front();
        if (late)
            continue;
        const int16_t* samples = current.samples.data();
        int count = current.frames;
        // Away from normal speed the block goes through the tempo filter, and the sample count is
        // taken from what it returned. Back at 100 percent the filter is reset once, so nothing
        // from before is mixed in when the speed changes again.
        if (speed != 100) {
            tempo.process(current.samples.data(), current.frames, channels, rate, speed, tempoBlock);
            samples = tempoBlock.data();
            count = int(tempoBlock.size() / size_t(channels));
        } else if (tempoUsed) {
            tempo.reset();
        }
        tempoUsed = speed != 100;
        // The filter may return nothing for a block; there is then nothing to write.
        if (count <= 0)
            continue;
        output.write(samples, count);
        // Gets the samples as written, after edits and tempo, so it matches what is heard.
        wave_.append(samples, count, channels, rate);
    }
    output.close();
    swr_free(&swr);
    av_frame_free(&frame);
    av_channel_layout_uninit(&outLayout);
}

}  // namespace jx
