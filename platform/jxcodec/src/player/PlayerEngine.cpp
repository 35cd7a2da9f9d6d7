/*
 * Plays one file or disc title on up to three threads: one reads packets into a queue per chosen
 * stream, one decodes and delivers pictures, one decodes, edits and writes sound. openMutex_ keeps
 * opening, closing and transport calls apart, while mutex_ guards the state, the current picture
 * and the pending seek, with cond_ to wake the threads. A seek gives a new serial, and whatever a
 * thread still holds for an older one is thrown away. Pictures and sound blocks wait for clock_.
 * The threads read source_ without a lock, so stopThreads has to join them before source_ changes.
 */
#include "platform/jxcodec/src/player/PlayerEngine.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/input/DiscSource.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/api/FrameHandle.h"
#include "platform/jxcodec/src/input/PictureEncoder.h"
#include "platform/jxcodec/src/player/PlayerAudioOutput.h"
#include "platform/jxcodec/src/player/PlayerSound.h"
#include "platform/jxcodec/src/convert/StreamDecoder.h"
#include "platform/jxcodec/src/player/TempoFilter.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <QThread>

#include <algorithm>
#include <chrono>
#include <deque>

namespace jx {

namespace {
constexpr uint32_t kMagic = 0x4A58504C; // "JXPL"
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

// Converts a time stamp from the stream's units to microseconds, rounded to the nearest: 90000 in
// a 1/90000 time base gives 1000000. AV_NOPTS_VALUE is not a time, so callers sort it out first.
int64_t streamTimeUs(int64_t ts, AVRational tb)
{
    return av_rescale_q(ts, tb, AVRational{1, AV_TIME_BASE});
}
} // namespace

// What one open holds: either file is open, or title with its discCtx, and ctx() picks the one in
// use. A new choice of program or stream builds a new Source instead of changing this one.
struct PlayerEngine::Source
{
    DemuxSource file;
    std::unique_ptr<DiscTitleStream> title;
    AVFormatContext* discCtx = nullptr;
    ProgramStreams streams;
    int video = -1, audio = -1; // context stream indexes, -1 none
    // Added to a seek target and taken off a time stamp, so the player's time begins at 0 even
    // when the stamps in the file begin at 1400000.
    int64_t start = 0;
    // In microseconds. 0 means unknown: the source is then reported as not seekable, and seek
    // targets have no upper limit.
    uint64_t duration = 0;

    // The body runs before the members are destroyed, so the disc's format context is closed while
    // the title that opened it still exists.
    ~Source() { DiscTitleStream::closeFormat(&discCtx); }
    AVFormatContext* ctx() const { return discCtx ? discCtx : file.context(); }
};

PlayerEngine::PlayerEngine()
    : magic_(kMagic)
{
}

PlayerEngine::~PlayerEngine()
{
    // The last release has already brought refs_ to 0, so close does not take its way out for
    // shared holders and really joins the threads.
    close();
    magic_ = 0;
}

// Null is answered before magic_ is read. Anything else is read through the pointer, so a handle
// has to point at memory that can be read.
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
    // fetch_sub gives the count from before: with two holders the first release sees 2 and keeps
    // the object, the second sees 1 and deletes it.
    if (refs_.fetch_sub(1) == 1)
        delete this;
}

// ---- Opening ----

bool PlayerEngine::open(const std::string& path, unsigned width, unsigned height, bool disc)
{
    // Held until the first picture has arrived or the open has failed, so transport calls wait
    // that long. close cancels through interrupt_ before it asks for this lock.
    std::lock_guard<std::mutex> guard(openMutex_);
    stopThreads();
    source_.reset();
    // Queries made while the new source is still opening find nothing open, not the size and
    // length of the old one.
    publishFacts();
    path_ = path;
    disc_ = disc;
    program_ = 0;
    // Embedded and side subtitles of a file are rendered from the file.
    videoFilter_.setSource(disc ? std::string() : path);
    {
        // capture uses captureFilter_ on its caller's thread, so it needs a lock. videoFilter_
        // belongs to the video thread, which is not running here.
        std::lock_guard<std::mutex> lock(captureMutex_);
        captureFilter_.setSource(disc ? std::string() : path);
    }
    videoChoice_ = 0;
    // -2 leaves the choice to openSource, -1 means no sound, and 0 or more is an index in the
    // program's audio list.
    audioChoice_ = -2;
    {
        // Written to both copies, so the size counts at once and does not wait for an endSettings.
        std::lock_guard<std::mutex> lock(settingsMutex_);
        pending_.base.width = active_.base.width = width;
        pending_.base.height = active_.base.height = height;
    }
    if (!openSource(0)) {
        source_.reset();
        publishFacts();
        return false;
    }
    {
        // A fixed size is for the picture as displayed, as a conversion takes it.
        const Facts f = facts();
        // The shape is known only after openSource has published the facts, and the size has to be
        // ready before startThreads, whose opening picture is rendered with it.
        std::lock_guard<std::mutex> lock(settingsMutex_);
        fitSizeToShape(&pending_.base.width, &pending_.base.height, f.aspectX, f.aspectY);
        active_.base.width = pending_.base.width;
        active_.base.height = pending_.base.height;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Stopped;
        clock_.pause();
    }
    startThreads(0);
    return true;
}

// Builds the new Source aside and moves it into source_ at the very end, so a false return leaves
// source_, program_ and the facts as they were. The caller holds openMutex_ and has joined the
// threads.
bool PlayerEngine::openSource(unsigned program)
{
    auto s = std::make_unique<Source>();
    const unsigned generation = interrupt_.generation();
    // Ties the blocking calls below to interrupt_, so that a cancel from close can end a slow
    // open.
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
        // The program is named after the last part of the path: /media/a.ts gives a.ts, and a path
        // without a slash is used whole.
        programs = ProgramList::of(s->file.context(), slash == std::string::npos ? path_ : path_.substr(slash + 1));
    }
    // A disc title is one program; the index chose the title.
    const size_t chosen = disc_ ? 0 : program;
    // Refuses a source without programs too, since 0 is then already out of range.
    if (chosen >= programs.size())
        return false;
    s->streams = programs[chosen];
    AVFormatContext* ctx = s->ctx();
    // An index out of range is clamped, not refused: with two video streams, 5 takes the second
    // one.
    if (!s->streams.video.empty())
        s->video = s->streams.video[size_t(std::clamp(videoChoice_, 0, int(s->streams.video.size()) - 1))];
    if (!s->streams.audio.empty() && audioChoice_ != -1) {
        int pick = audioChoice_;
        // An index this program does not have counts as no choice: the first stream marked as
        // default wins, and without one the first in the list.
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
    // Sound turned off by choice still lets a source without video open. What is refused is a
    // source with neither kind of stream.
    if (s->video < 0 && s->audio < 0 && s->streams.audio.empty())
        return false;
    s->start = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time : 0;
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0) {
        s->duration = uint64_t(ctx->duration);
    } else {
        // The container gives no length, so the longer of the chosen streams counts. If neither
        // has one, the duration stays 0.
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

// Needs source_ set, openMutex_ held and the old threads joined. The seek to position is requested
// before a thread exists, so the demuxer's first pass already finds it and moves the file there.
void PlayerEngine::startThreads(int64_t position)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = false;
        videoBroken_ = audioBroken_ = false;
        // stopThreads left the queues aborted, so they are reset before a thread pushes or reads.
        videoQueue_.reset();
        audioQueue_.reset();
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
        // The result is not looked at. When the wait runs out after five seconds, or the decoder
        // does not open, the start still counts, perhaps without a current picture.
        waitSeek(lock, seek_.requests());
    }
}

// Joins the threads and clears what they shared. mutex_ must not be held by the caller, since the
// threads take it on their way out. It also works when none is running, as in a first open.
void PlayerEngine::stopThreads()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under mutex_, so a thread that has just tested quit_ and is about to wait cannot
        // miss the wake-up.
        quit_ = true;
        cond_.notify_all();
    }
    // A thread inside a blocking read or a queue does not wait on cond_, so both are broken off
    // before the joins, which would otherwise hang.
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
    if (current_)
        current_->release();
    current_ = nullptr;
    currentPts_ = 0;
    // No thread is left to land a pending seek, and whoever asks seek_.done() would find it open
    // for good.
    seek_.complete();
    stepRequests_ = 0;
    refreshRequested_ = catchUpRequested_ = false;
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
    // Takes factsMutex_ alone, so queries are answered even while an open or a stream change holds
    // openMutex_.
    std::lock_guard<std::mutex> lock(factsMutex_);
    return facts_;
}

// Called with openMutex_ held after source_ has changed. The new facts are put together aside and
// exchanged in one step, so a reader does not see a mix of two sources. Without a source the
// defaults are published.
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
        // Takes a known length as well as an input that can seek. A context without a pb of its
        // own counts as able to.
        f.seekable = source_->duration > 0 && (!ctx->pb || (ctx->pb->seekable & AVIO_SEEKABLE_NORMAL));
        f.videos = unsigned(source_->streams.video.size());
        f.audios = unsigned(source_->streams.audio.size());
        f.subtitles = unsigned(source_->streams.subtitle.size());
        if (source_->video >= 0) {
            const AVStream* st = ctx->streams[source_->video];
            const AVCodecParameters* par = st->codecpar;
            f.width = unsigned(std::max(0, par->width));
            f.height = unsigned(std::max(0, par->height));
            // The stream's sample aspect goes before the codec's, and without a usable one the
            // samples count as square.
            AVRational sar = st->sample_aspect_ratio.num > 0 ? st->sample_aspect_ratio : par->sample_aspect_ratio;
            if (sar.num <= 0 || sar.den <= 0)
                sar = AVRational{1, 1};
            int num = 0, den = 0;
            // 720x576 with samples of 16:15 gives 11520:8640, reduced to 4:3. av_reduce returns 0
            // when it had to approximate, and then the aspect stays at its default.
            if (par->width > 0 && par->height > 0 &&
                av_reduce(&num, &den, int64_t(par->width) * sar.num, int64_t(par->height) * sar.den, 1 << 30) &&
                num > 0 && den > 0) {
                f.aspectX = unsigned(num);
                f.aspectY = unsigned(den);
            }
            // Size and aspect are given as displayed, to match the pictures, which the video
            // thread turns upright before it hands them out.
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

// Changes program or streams by opening the source again and putting position and state back. If
// the new choice does not open, the old one is opened again and the answer is still false. Only
// when that fails too is the player left without a source.
bool PlayerEngine::reconfigure(unsigned program, int video, int audio)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    const bool sameProgram = program == program_;
    const int64_t position = sameProgram ? int64_t(playTime()) : 0; // a new title starts at its beginning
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
            source_.reset();
            publishFacts();
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Playing becomes Paused for the restart and is put back below, once the first picture is
        // there. Completed becomes Paused for good, since the restart seeks. Stopped stays.
        state_ = state == State::Playing ? State::Paused : (state == State::Completed ? State::Paused : state);
        clock_.pause();
    }
    startThreads(position);
    if (state == State::Playing) {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Playing;
        // startThreads waited for the picture, but that wait can run out. completeSeek then starts
        // the clock when the seek lands.
        if (seek_.done())
            clock_.start();
        else
            resumeAfterSeek_ = true;
        cond_.notify_all();
    }
    return ok;
}

bool PlayerEngine::selectProgram(unsigned index)
{
    // Indexes chosen for one program mean nothing in another, so the choice goes back to the first
    // video stream and automatic sound.
    return reconfigure(index, 0, -2);
}

bool PlayerEngine::selectVideo(int index)
{
    unsigned program;
    int audio;
    {
        // Let go again before reconfigure, which locks openMutex_ itself: a std::mutex cannot be
        // locked twice by one thread.
        std::lock_guard<std::mutex> guard(openMutex_);
        if (!source_ || index < 0 || index >= int(source_->streams.video.size()))
            return false;
        program = program_;
        audio = audioChoice_;
    }
    return reconfigure(program, index, audio);
}

bool PlayerEngine::selectAudio(int index)
{
    unsigned program;
    int video;
    {
        std::lock_guard<std::mutex> guard(openMutex_);
        // -1 is accepted and turns the sound off. The automatic choice, -2, cannot be asked for
        // here.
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
    // Where both are needed, openMutex_ is locked before mutex_. The thread loops lock mutex_ but
    // not openMutex_, so stopThreads can join them while its caller holds openMutex_.
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Playing)
        return true;
    // Playing again after the end starts over from 0. With video, the clock then starts when that
    // picture lands.
    if (state_ == State::Completed)
        requestSeek(0, SeekMode::Exact);
    // A callback registered after the open has not seen the opening
    // picture: playback starts with it, not with the one after it.
    if (current_ && seek_.done())
        catchUpRequested_ = true;
    state_ = State::Playing;
    if (seek_.done())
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
        // A pending seek still lands and shows its picture, but it no longer starts the clock.
        resumeAfterSeek_ = false;
        cond_.notify_all();
    }
    return true;
}

// Leaves the source open and the threads running, and makes the first picture current through a
// seek to 0. state_ changes before requestSeek, which would otherwise note that playback is to
// resume.
bool PlayerEngine::stop()
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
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

// The clock runs at the transport speed times the rate of the sound settings: speed 200 with rate
// 50 gives 100. A rate of 0 or less counts as 100. The product is made in 64 bits, then limited to
// 1 to 100000, so the clock does not stand still through rounding down to 0.
void PlayerEngine::applySpeed()
{
    int rate;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        rate = active_.base.sound.rate > 0 ? active_.base.sound.rate : 100;
    }
    const int64_t percent = int64_t(speed_) * rate / 100;
    clock_.setSpeed(int(std::clamp<int64_t>(percent, 1, 100000)));
}

// ---- Seeking ----

void PlayerEngine::requestSeek(int64_t target, SeekMode mode)
{
    // Called with mutex_ held. This only records the request and wakes the threads. The demuxer
    // moves the file when it sees the new serial, and the video thread ends the seek when its
    // picture arrives.
    const int64_t length = source_ ? int64_t(source_->duration) : 0;
    // In a source of 10 seconds, a target of 12 seconds becomes 10. With an unknown length only
    // the lower limit of 0 applies.
    target = std::max<int64_t>(0, length > 0 ? std::min(target, length) : target);
    // True in the last argument says that no picture will come to end the seek: no source, no
    // video stream, or a decoder that did not open.
    seek_.request(target, mode, !source_ || source_->video < 0 || videoBroken_);
    // A stream whose decoder did not open stays at its end.
    videoEnded_ = videoBroken_;
    audioEnded_ = audioBroken_;
    // Steps not yet taken were counted from the old place.
    stepRequests_ = 0;
    clock_.set(target);
    if (state_ == State::Completed)
        state_ = State::Paused;
    // The clock waits for the picture at the target while playing, so that
    // playback goes on from it instead of dropping what the decode took.
    if (state_ == State::Playing && !seek_.done()) {
        clock_.pause();
        resumeAfterSeek_ = true;
    }
    wave_.clear();
    cond_.notify_all();
    // The demuxer may be waiting for room in a queue and a decoder for packets. Both have to wake
    // to see the new serial.
    videoQueue_.wake();
    audioQueue_.wake();
}

// Starts the pending seek over from an earlier place, or returns false when seek_ allows no
// further try. Called with mutex_ held. The end flags go back because the streams are read again.
// Unlike requestSeek it leaves the clock and the steps alone.
bool PlayerEngine::retrySeekEarlier()
{
    if (!seek_.retryEarlier())
        return false;
    videoEnded_ = videoBroken_;
    audioEnded_ = audioBroken_;
    cond_.notify_all();
    videoQueue_.wake();
    audioQueue_.wake();
    return true;
}

// True only if the given request is still the latest and has landed within five seconds. mutex_ is
// free during the wait, so the caller has to expect a changed state afterwards.
bool PlayerEngine::waitSeek(std::unique_lock<std::mutex>& lock, unsigned request)
{
    cond_.wait_for(lock, std::chrono::seconds(5), [&] { return quit_ || seek_.requests() != request || seek_.done(); });
    return seek_.done() && seek_.requests() == request;
}

// Called with mutex_ held. The clock starts only if the seek held it back and the player is still
// playing, so a pause made in the meantime wins.
void PlayerEngine::completeSeek()
{
    seek_.complete();
    if (resumeAfterSeek_ && state_ == State::Playing)
        clock_.start();
    resumeAfterSeek_ = false;
}

bool PlayerEngine::seek(uint64_t timeUs, SeekMode mode, bool wait)
{
    std::lock_guard<std::mutex> guard(openMutex_);
    if (!source_)
        return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (seek_.dragging()) {
        // A dragged slider: the latest target replaces those not yet reached.
        seek_.dragTo(timeUs);
        // A key frame can be shown without decoding up to the target, which suits a stream of drag
        // targets. The exact picture comes with endAsyncSeek. The cap at INT64_MAX keeps a huge
        // unsigned time from turning negative.
        requestSeek(int64_t(std::min<uint64_t>(timeUs, INT64_MAX)), SeekMode::KeyBefore);
        return true;
    }
    requestSeek(int64_t(std::min<uint64_t>(timeUs, INT64_MAX)), mode);
    // The outcome of the wait is not reported: true means that the seek was requested, not that
    // its picture arrived.
    if (wait)
        waitSeek(lock, seek_.requests());
    return true;
}

bool PlayerEngine::beginAsyncSeek(uint64_t)
{
    if (!isOpen())
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    seek_.beginDrag(uint64_t(std::max<int64_t>(0, clock_.now())));
    return true;
}

bool PlayerEngine::endAsyncSeek()
{
    uint64_t target;
    {
        // Let go before seek, which locks openMutex_ first and then mutex_ itself. With the drag
        // over, seek takes its ordinary path, exact and waiting.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!seek_.endDrag(target))
            return false;
    }
    return seek(target, SeekMode::Exact, true);
}

// A step forward asks the video thread for one more picture through stepRequests_ and waits for
// it. A step back is a seek to the picture before the current one. Both pause a playing player
// first and give up after five seconds.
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
    waitSeek(lock, seek_.requests());
    if (direction > 0) {
        if (videoEnded_)
            return false;
        if (state_ == State::Stopped || state_ == State::Completed)
            state_ = State::Paused;
        ++stepRequests_;
        cond_.notify_all();
        const unsigned serial = seek_.serial();
        cond_.wait_for(lock, std::chrono::seconds(5),
                       [&] { return quit_ || stepRequests_ == 0 || videoEnded_ || seek_.serial() != serial; });
        // The end of the stream clears stepRequests_ as well, so videoEnded_ is what tells it from
        // a step that was taken.
        return stepRequests_ == 0 && !videoEnded_;
    }
    const State before = state_;
    // With pictures 40000 apart and the current one at 2000000, this lands on the one at 1960000.
    requestSeek(currentPts_, SeekMode::Before);
    // requestSeek has already turned Completed into Paused. Stopped is left to this line.
    state_ = before == State::Stopped ? State::Paused : state_;
    return waitSeek(lock, seek_.requests());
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
    waitSeek(lock, seek_.requests());
    // Going back from 2000000 aims at 1998000, and landSeek counts key frames up to 1999000 as
    // before that, so the current one is not among them.
    if (direction > 0)
        requestSeek(currentPts_ + kTolerance, SeekMode::KeyAfter);
    else
        // Past the tolerance that counts a key frame as at the target.
        requestSeek(std::max<int64_t>(0, currentPts_ - 2 * kTolerance), SeekMode::KeyBefore);
    return waitSeek(lock, seek_.requests());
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

// The clock's time, which moves on between pictures; videoTime gives that of the current picture.
// It is kept from 0 to the duration, since the clock knows no end.
uint64_t PlayerEngine::playTime() const
{
    const Facts f = facts();
    if (!f.open)
        return 0;
    const int64_t t = std::max<int64_t>(0, clock_.now());
    return f.duration > 0 ? std::min<uint64_t>(uint64_t(t), f.duration) : uint64_t(t);
}

uint64_t PlayerEngine::videoTime() const
{
    std::lock_guard<std::mutex> lock(mutex_);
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

// Works from pending_, so a caller inside a settings batch already gets the aspect its changes
// will give. Both values stay 0 when there is no video or no aspect can be worked out.
void PlayerEngine::outputAspect(unsigned& x, unsigned& y) const
{
    x = y = 0;
    const Facts f = facts();
    if (!f.width || !f.height || !f.aspectX || !f.aspectY)
        return;
    PictureEdits edits;
    unsigned width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        edits = pending_.base.picture;
        width = pending_.base.width;
        height = pending_.base.height;
    }
    // The pictures arrive upright; their sample aspect gives the display aspect.
    AVRational sar{0, 1};
    // Takes the pixel counts out of the display aspect again: 4:3 at 720x576 gives 2304:2160,
    // which is 16:15.
    av_reduce(&sar.num, &sar.den, int64_t(f.aspectX) * f.height, int64_t(f.aspectY) * f.width, 1 << 30);
    PictureGraph graph;
    graph.setEdits(edits, width, height);
    const AVRational d = graph.displayAspect(sar, int(f.width), int(f.height));
    if (d.num > 0 && d.den > 0) {
        x = unsigned(d.num);
        y = unsigned(d.den);
    }
}

// ---- Frames ----

void PlayerEngine::setProcessedCallback(Callback cb, void* user)
{
    delivery_.setProcessed(cb, user);
}

void PlayerEngine::setOriginalCallback(Callback cb, void* user)
{
    delivery_.setOriginal(cb, user);
}

// Only asks and returns at once. The video thread renders current_ again with the settings of that
// moment. False while there is no current picture.
bool PlayerEngine::refresh()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!current_)
        return false;
    refreshRequested_ = true;
    cond_.notify_all();
    return true;
}

// A processor set here takes the place of the built-in step for playback and captures alike. An
// empty one brings the built-in step back.
void PlayerEngine::setFrameProcessor(FrameProcessor processor)
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    processor_ = std::move(processor);
}

// Batches can be nested. pending_ is copied to active_ when the outermost one ends, so the threads
// do not render with half of a change.
void PlayerEngine::beginSettings()
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    ++batch_;
}

void PlayerEngine::endSettings()
{
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        // An end without a begin leaves the count at 0 and still makes the pending settings
        // active.
        if (batch_ > 0)
            --batch_;
        if (batch_ > 0)
            return;
        active_ = pending_;
    }
    // Called after settingsMutex_ is free, because applySpeed locks it itself.
    settingsChanged();
}

void PlayerEngine::settingsChanged()
{
    // The audio thread compares this number with its own and fetches the sound settings when they
    // differ. The next picture of a playing player picks up the rest by itself, so only a still
    // one has to be drawn again.
    ++settingsGeneration_;
    applySpeed();
    if (showWhenSetting_ && state() != State::Playing)
        refresh();
}

OverlayBox PlayerEngine::overlayBox(int slot) const
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    // The box as last drawn for playback. A slot outside the list gives a default box.
    return slot >= 0 && size_t(slot) < boxes_.size() ? boxes_[size_t(slot)] : OverlayBox();
}

int PlayerEngine::overlaySlot() const
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return pending_.base.overlaySlot;
}

// Gives the caller a reference to release. When the processor or the step returns null, that is
// the input with one more reference. Settings and processor are copied under the lock and used
// without it, so settings can change during rendering. step is not locked here: it has to belong
// to the calling thread or be locked by the caller.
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
    if (!out)
        out = picture.addRef();
    // Captures pass false, so their boxes do not replace those of the picture on show.
    if (keepBoxes) {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        boxes_ = std::move(boxes);
    }
    return out;
}

// Called without mutex_, so that transport calls need not wait for rendering or callbacks. The
// caller keeps its own reference to picture and releases it afterwards.
void PlayerEngine::deliver(FrameHandle* picture, int64_t pts)
{
    delivery_.stamp();
    FrameHandle* processed = process(*picture, pts, videoFilter_, true);
    delivery_.deliver(processed, picture);
    processed->release();
}

// Renders current_ once more on the caller's thread with a filter of its own. Null when there is
// no current picture.
unsigned char* PlayerEngine::capture(unsigned width, unsigned height)
{
    FrameHandle* picture = nullptr;
    int64_t pts = 0;
    {
        // The reference taken here keeps the picture alive when the video thread makes another one
        // current during the rendering.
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

SoundEdits PlayerEngine::soundSettings() const
{
    SoundEdits s;
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        s = active_.base.sound;
    }
    s.volume = std::clamp(s.volume, 0, 200);
    return s;
}

// audioOpen reads the name once when the audio thread starts, so a change counts from the next
// open or stream change, not for sound already running.
void PlayerEngine::setAudioDevice(const std::string& name)
{
    std::lock_guard<std::mutex> lock(deviceMutex_);
    device_ = name;
}

// ---- Threads ----

int64_t PlayerEngine::mediaTime(const AVFrame* frame, const AVStream* st) const
{
    // The best effort time goes first, then pts, and a frame with neither counts as 0. A stamp of
    // 126000 in a 1/90000 time base is 1400000, and with a start of 1400000 the result is 0.
    int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE)
        ts = frame->pts;
    if (ts == AV_NOPTS_VALUE)
        return 0;
    return streamTimeUs(ts, st->time_base) - source_->start;
}

// Called with mutex_ held after an end flag was set. A stream that is not there counts as ended,
// so the longer of the two decides. Looping seeks back to 0 and stays Playing.
void PlayerEngine::checkEnd()
{
    if (state_ != State::Playing)
        return;
    const bool videoDone = source_->video < 0 || videoEnded_;
    const bool audioDone = source_->audio < 0 || audioEnded_;
    if (!videoDone || !audioDone)
        return;
    if (loop_) {
        requestSeek(0, SeekMode::Exact);
        return;
    }
    state_ = State::Completed;
    clock_.pause();
    cond_.notify_all();
}

// Reads packets and queues them under the serial they were read for. A serial unlike handled means
// a seek to carry out first. After the end of the file the thread stays and waits, so a later seek
// can start the reading again.
void PlayerEngine::demuxLoop()
{
    AVFormatContext* ctx = source_->ctx();
    const int video = source_->video, audio = source_->audio;
    const unsigned generation = interrupt_.generation();
    unsigned handled = 0; // never a live serial: the first pass seeks
    bool eof = false;
    AVPacket* pkt = av_packet_alloc();
    while (pkt && !quit_) {
        if (seek_.serial() != handled) {
            int64_t target;
            SeekMode mode;
            unsigned serial;
            {
                // Target, mode and serial are read under one lock, so they belong to one request.
                // If a newer one comes right after, its serial differs from handled and the next
                // pass seeks again.
                std::lock_guard<std::mutex> lock(mutex_);
                target = seek_.from();
                mode = seek_.mode();
                serial = seek_.serial();
            }
            videoQueue_.clear();
            audioQueue_.clear();
            int64_t ts = target + source_->start;
            // For a target of 2000000 that is itself a key frame, the search then ends at 1999000,
            // so the reading begins earlier and there is a picture before the target to find.
            if (mode == SeekMode::Before)
                ts -= kTolerance; // the key frame before a picture that is one itself
            Interrupt::Scope scope(interrupt_, generation);
            int r = -1;
            // Looks forward only. When that finds nothing, the search backward below takes over,
            // and the other modes go straight to it because r starts negative.
            if (mode == SeekMode::KeyAfter)
                r = avformat_seek_file(ctx, -1, ts, ts, INT64_MAX, 0);
            if (r < 0)
                r = avformat_seek_file(ctx, -1, INT64_MIN, ts, ts, 0);
            if (r < 0 && target <= 0)
                avformat_seek_file(ctx, -1, INT64_MIN, ts, INT64_MAX, AVSEEK_FLAG_BYTE);
            // Set even when the seeks failed: reading then goes on from where the file stands
            // instead of repeating the same seek for ever.
            handled = serial;
            eof = false;
            continue;
        }
        if (eof) {
            std::unique_lock<std::mutex> lock(mutex_);
            cond_.wait_for(lock, milliseconds(50), [&] { return quit_ || seek_.serial() != handled; });
            continue;
        }
        int r;
        {
            Interrupt::Scope scope(interrupt_, generation);
            r = av_read_frame(ctx, pkt);
        }
        if (r == AVERROR(EAGAIN)) {
            std::this_thread::sleep_for(milliseconds(5)); // nothing yet: do not spin
            continue;
        }
        // Any error but EAGAIN counts as the end of the file. A null packet tells each decoder so,
        // in line behind the packets still queued.
        if (r < 0) {
            if (quit_)
                break;
            if (video >= 0)
                videoQueue_.push(nullptr, handled, seek_.serialFlag());
            if (audio >= 0)
                audioQueue_.push(nullptr, handled, seek_.serialFlag());
            eof = true;
            continue;
        }
        // A stream that was not chosen is -1 here, which no packet's index equals.
        if (pkt->stream_index != video && pkt->stream_index != audio) {
            av_packet_unref(pkt);
            continue;
        }
        // The queue takes over a packet of its own. Moving the reference spares a copy of the data
        // and leaves pkt empty for the next read. If none can be allocated, this one packet is
        // left out.
        AVPacket* item = av_packet_alloc();
        if (!item) {
            av_packet_unref(pkt);
            continue;
        }
        av_packet_move_ref(item, pkt);
        if (item->stream_index == video) {
            videoQueue_.push(item, handled, seek_.serialFlag());
        } else {
            // Only a running clock drains the sound queue. While a seek
            // holds the clock for its picture, or while paused, a wait here
            // would keep the video packets that end the seek from ever being
            // read: the queue grows instead (the full video queue bounds how
            // far the reading goes), so that the sound read meanwhile plays.
            // Without video nothing waits for them.
            bool playing;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                playing = (state_ == State::Playing && clock_.running()) || video < 0;
            }
            if (playing)
                audioQueue_.push(item, handled, seek_.serialFlag());
            else
                audioQueue_.pushKeeping(item, handled);
        }
    }
    av_packet_free(&pkt);
}

// ---- The video thread ----

// A decoded picture on its way: shown, held for its time, or kept as the
// best one before a seek's target.
struct PlayerEngine::Picture
{
    // One counted reference. Copying the struct copies the pointer without counting, so after a
    // copy one side has to be emptied, as the assignments of Picture() below do. There is no
    // destructor: the holder has to call drop.
    FrameHandle* frame = nullptr;
    int64_t pts = 0;
    bool key = false;

    explicit operator bool() const { return frame != nullptr; }
    void drop()
    {
        if (frame)
            frame->release();
        frame = nullptr;
    }
    // Keeps p in place of what was held.
    void hold(Picture p)
    {
        drop();
        *this = p;
    }
    FrameHandle* take()
    {
        // The reference goes to the caller, so a later drop finds nothing to release.
        FrameHandle* f = frame;
        frame = nullptr;
        return f;
    }
};

// What the video thread keeps between pictures.
struct PlayerEngine::VideoRun
{
    explicit VideoRun(const AVStream* st)
        : stream(st)
        , frame(av_frame_alloc())
    {
        upright.setTurn(DisplayTurn::of(st));
    }
    ~VideoRun()
    {
        lookahead.drop();
        candidate.drop();
        av_frame_free(&frame);
    }
    // A new serial (a seek or its retry): what was held belongs to the old one.
    void follow(unsigned current)
    {
        // With the same serial what is held stays good, such as a lookahead kept over a pause.
        if (current == serial)
            return;
        lookahead.drop();
        candidate.drop();
        passedCandidate = false;
        serial = current;
    }

    const AVStream* stream;
    StreamDecoder decoder;
    // Pictures are turned upright as they are decoded: the original frames,
    // the processed ones and a capture all start from what the user sees.
    UprightPicture upright;
    AVFrame* frame;
    Picture lookahead;            // decoded, not yet due
    Picture candidate;            // the last picture before a seek's target
    bool passedCandidate = false; // pictures after the candidate were dropped
    unsigned serial = 0;
};

// Each pass settles under mutex_ what to do: deliver the current picture again, idle, or get a
// picture, from lookahead or the decoder. Back under the lock, that picture lands a seek, answers
// a step, waits for its time or is held. mutex_ is free during decoding and delivery.
void PlayerEngine::videoLoop()
{
    VideoRun run(source_->ctx()->streams[source_->video]);
    if (!run.decoder.open(run.stream, &videoQueue_)) {
        videoBroken();
        return;
    }
    while (run.frame && !quit_) {
        std::unique_lock<std::mutex> lock(mutex_);
        run.follow(seek_.serial());
        if (refreshRequested_ || catchUpRequested_) {
            deliverAgain(lock);
            continue;
        }
        const bool seeking = seek_.pendingFor(run.serial);
        // Pending seeks and steps are served in any state. Apart from them, pictures move on only
        // while playing and before the end of the stream.
        if (!seeking && stepRequests_ == 0 && (state_ != State::Playing || videoEnded_)) {
            idleVideo(lock);
            continue;
        }
        lock.unlock();

        Picture picture;
        unsigned pictureSerial = run.serial;
        if (seeking || !run.lookahead) {
            if (!decodePicture(run, picture))
                continue;
            // The decoder follows the serial live: a seek made since this
            // pass began may have given its first picture already.
            pictureSerial = run.decoder.serial();
        } else {
            picture = run.lookahead;
            run.lookahead = Picture();
        }

        lock.lock();
        // mutex_ was free during decoding. If a seek came in then, this picture belongs to the old
        // place.
        if (pictureSerial != seek_.serial() || quit_) {
            picture.drop();
            continue;
        }
        run.follow(pictureSerial);
        FrameHandle* shown = nullptr;
        int64_t shownPts = picture.pts;
        if (seek_.pendingFor(run.serial)) {
            shown = landSeek(run, picture, shownPts);
        } else if (stepRequests_ > 0) {
            shown = makeCurrent(picture.frame, picture.pts);
            // Playback started later goes on from the picture stepped to.
            clock_.set(picture.pts);
            --stepRequests_;
            cond_.notify_all();
        } else if (state_ == State::Playing) {
            shown = presentWhenDue(run, lock, picture);
        } else {
            // The player was paused during the decoding: the picture waits for the next play or
            // step and is not lost.
            run.lookahead.hold(picture);
        }
        lock.unlock();
        if (shown) {
            deliver(shown, shownPts);
            shown->release();
        }
    }
}

// The decoder did not open, so no picture will ever land a seek. Completing it here spares open
// its five seconds of waiting, and videoBroken_ tells later seeks not to wait for a picture
// either. The sound can still play.
void PlayerEngine::videoBroken()
{
    std::lock_guard<std::mutex> lock(mutex_);
    videoBroken_ = true;
    videoEnded_ = true;
    seek_.complete();
    cond_.notify_all();
}

void PlayerEngine::idleVideo(std::unique_lock<std::mutex>& lock)
{
    // Playing on with no new picture (the video ended before the sound):
    // the current one again at the interval.
    const int64_t interval = int64_t(intervalUs_.load());
    if (state_ == State::Playing && interval > 0 && current_ && delivery_.sinceLast() >= interval) {
        refreshRequested_ = true;
        return;
    }
    // At most 100 ms, so that the interval is looked at again even when nothing notifies.
    cond_.wait_for(lock, std::chrono::microseconds(interval > 0 ? std::min<int64_t>(interval, 100000) : 100000));
}

void PlayerEngine::deliverAgain(std::unique_lock<std::mutex>& lock)
{
    // A catch-up is for callbacks that never saw the current picture; this
    // thread's own delivery of it, if one was on its way, has ended by now.
    const bool wanted = refreshRequested_ || delivery_.unseen();
    // Cleared before the delivery, so a refresh asked for while it runs gets one of its own. The
    // function returns with the lock released, and the loop takes a new one.
    refreshRequested_ = catchUpRequested_ = false;
    FrameHandle* again = current_ && wanted ? current_->addRef() : nullptr;
    const int64_t pts = currentPts_;
    lock.unlock();
    if (again) {
        deliver(again, pts);
        again->release();
    }
}

// False means no picture in this pass: nothing ready yet, the end of the stream, or a frame from
// before a seek. Called without mutex_, which the handling of the end takes itself. On true, out
// holds one reference.
bool PlayerEngine::decodePicture(VideoRun& run, Picture& out)
{
    const StreamDecoder::Result r = run.decoder.next(run.frame, *seek_.serialFlag(), 20);
    if (r == StreamDecoder::Wait)
        return false;
    if (r == StreamDecoder::End) {
        std::unique_lock<std::mutex> lock(mutex_);
        videoStreamEnded(run, lock);
        return false;
    }
    if (run.decoder.serial() != seek_.serial()) {
        av_frame_unref(run.frame);
        return false;
    }
    out.pts = mediaTime(run.frame, run.stream);
    // An intra picture counts as a key frame even if the decoder did not flag it, so key frame
    // seeks can stop at it.
    out.key = run.frame->key_frame || run.frame->pict_type == AV_PICTURE_TYPE_I;
    run.upright.process(run.frame);
    out.frame = FrameHandle::fromPicture(run.frame);
    av_frame_unref(run.frame);
    return out.frame != nullptr;
}

void PlayerEngine::videoStreamEnded(VideoRun& run, std::unique_lock<std::mutex>& lock)
{
    // The end of the old place says nothing about the new one: both serials have to be the live
    // one.
    if (run.decoder.serial() != seek_.serial() || run.serial != seek_.serial())
        return;
    // Up to the end nothing was kept that could be shown, so reading starts over from an earlier
    // place, if seek_ still allows it.
    if (seek_.pendingFor(run.serial) && !run.candidate && retrySeekEarlier())
        return;
    if (seek_.pendingFor(run.serial)) {
        // A target past the last picture shows the last picture.
        FrameHandle* shown = nullptr;
        if (run.candidate) {
            clock_.set(run.candidate.pts);
            const int64_t pts = run.candidate.pts;
            shown = makeCurrent(run.candidate.take(), pts);
        }
        // Done even without a picture, since callers in waitSeek would otherwise sit out their
        // five seconds.
        completeSeek();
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
}

// Decides for one decoded picture whether it ends the pending seek. Returns the picture to
// deliver, or null to go on decoding, and takes over the reference either way. Called with mutex_
// held. shownPts changes when a picture held earlier is shown in place of the given one.
FrameHandle* PlayerEngine::landSeek(VideoRun& run, Picture picture, int64_t& shownPts)
{
    const SeekMode mode = seek_.mode();
    const int64_t target = seek_.target();
    shownPts = picture.pts;
    // Key frame seeks show key frames only: a demuxer may land anywhere.
    if (mode == SeekMode::KeyAfter && (!picture.key || picture.pts < target - kTolerance)) {
        picture.drop();
        return nullptr;
    }
    if (mode == SeekMode::KeyBefore) {
        if (picture.pts <= target + kTolerance) {
            if (!picture.key) {
                // Counts only from a held key frame on: pictures dropped before it would not be
                // shown after it anyway.
                run.passedCandidate = run.passedCandidate || bool(run.candidate);
                picture.drop();
                return nullptr;
            }
            // On the first try the key frame the demuxer landed on is taken as the nearest one
            // before the target and shown at once.
            if (seek_.retries() > 0) {
                // Landed early on purpose: the last key frame before the target counts.
                run.candidate.hold(picture);
                run.passedCandidate = false;
                return nullptr;
            }
        } else if (run.candidate && run.passedCandidate) {
            // The pictures between that key frame and the target went by
            // unshown: playing on from here would hold the key frame until
            // the clock reached this picture. Read them again, from the same
            // place, and land exactly on the key frame.
            const int64_t key = run.candidate.pts;
            // Example: key frames at 0 and 1000000, target 1500000. After a retry 1000000 is held,
            // the pictures behind it are dropped, and when the one at 1520000 arrives the seek
            // becomes one for 1000000.
            picture.drop();
            run.candidate.drop();
            seek_.narrowTo(key);
            clock_.set(key);
            videoEnded_ = videoBroken_;
            audioEnded_ = audioBroken_;
            cond_.notify_all();
            videoQueue_.wake();
            audioQueue_.wake();
            return nullptr;
        } else if (run.candidate) {
            picture.drop();
            picture = run.candidate;
            run.candidate = Picture();
            shownPts = picture.pts;
        } else if (retrySeekEarlier() || !picture.key) {
            // Reading began past the target with no key frame before it. An earlier start is tried
            // first. When none is left, pictures are dropped until a key frame comes, and that one
            // is shown.
            picture.drop();
            return nullptr;
        }
    }
    // With a target of 2000000, a first picture at 2150000 is too far past it and the seek starts
    // over earlier, while 2080000 is accepted. Once a candidate is held, a gap before the next
    // picture belongs to the stream and is no reason to retry.
    if (mode != SeekMode::KeyBefore && mode != SeekMode::KeyAfter && !run.candidate &&
        picture.pts > target + kLandedLate && retrySeekEarlier()) {
        picture.drop();
        return nullptr;
    }
    // For a target of 2000000 a picture at 1999500 already counts as reached, since rounding can
    // move a time stamp that little.
    const bool reached = picture.pts >= target - kTolerance;
    if ((mode == SeekMode::Exact || mode == SeekMode::Before) && !reached) {
        // Kept for two uses: Before shows it when the target is reached, and in both modes it is
        // what remains to show when the stream ends first.
        run.candidate.hold(picture);
        return nullptr;
    }
    // With nothing before the target, as at the very beginning, the picture at the target itself
    // is shown.
    if (mode == SeekMode::Before && run.candidate) {
        // The picture before the target is the one to show; the one at it comes next.
        run.lookahead.hold(picture);
        picture = run.candidate;
        run.candidate = Picture();
        shownPts = picture.pts;
    }
    run.candidate.drop();
    FrameHandle* shown = makeCurrent(picture.frame, shownPts);
    // An exact seek leaves the clock at the time asked for, where requestSeek put it. The other
    // modes may land elsewhere, so the clock moves to the picture.
    if (mode != SeekMode::Exact)
        clock_.set(shownPts);
    completeSeek();
    cond_.notify_all();
    return shown;
}

// Waits with mutex_ released until the clock reaches the picture, then makes it current. If a seek
// or quit comes first, the picture is dropped. On a pause or refresh it goes back to lookahead for
// a later pass. It takes over the picture's reference.
FrameHandle* PlayerEngine::presentWhenDue(VideoRun& run, std::unique_lock<std::mutex>& lock, Picture picture)
{
    while (!quit_ && run.serial == seek_.serial() && state_ == State::Playing && !refreshRequested_) {
        int64_t wait = clock_.wallUntil(picture.pts);
        if (wait <= 0)
            break;
        const int64_t interval = int64_t(intervalUs_.load());
        if (interval > 0 && current_) {
            // With an interval of 40000 and pictures a second apart, the wait ends after 40000 and
            // the current picture is delivered again while this one goes back to lookahead.
            const int64_t left = interval - delivery_.sinceLast();
            if (left <= 0) {
                refreshRequested_ = true;
                break;
            }
            wait = std::min(wait, left);
        }
        // Cut into pieces of at most 100 ms and worked out anew each time, because a change of
        // speed alters the clock without notifying cond_.
        cond_.wait_for(lock, std::chrono::microseconds(std::min<int64_t>(wait, 100000)));
    }
    if (quit_ || run.serial != seek_.serial()) {
        picture.drop();
        return nullptr;
    }
    if (state_ != State::Playing || refreshRequested_) {
        run.lookahead.hold(picture);
        return nullptr;
    }
    // A picture at 1000000 with the clock at 1250000 is late. It still becomes current, so
    // videoTime and captures keep up, but its rendering is left out, which lets the thread catch
    // up.
    const bool late = clock_.now() - picture.pts > kLate;
    FrameHandle* shown = makeCurrent(picture.frame, picture.pts);
    if (late) {
        shown->release();
        shown = nullptr;
    }
    return shown;
}

// Makes a picture current (taking its reference) and hands back one to deliver.
FrameHandle* PlayerEngine::makeCurrent(FrameHandle* picture, int64_t pts)
{
    // Called with mutex_ held. A capture still at work on the old picture has a reference of its
    // own.
    if (current_)
        current_->release();
    current_ = picture;
    currentPts_ = pts;
    return picture->addRef();
}

// ---- The audio thread ----

// What the audio thread keeps between sample blocks.
struct PlayerEngine::AudioRun
{
    explicit AudioRun(const AVStream* st)
        : stream(st)
        , frame(av_frame_alloc())
    {
    }
    ~AudioRun()
    {
        output.close();
        swr_free(&swr);
        av_frame_free(&frame);
        av_channel_layout_uninit(&outLayout);
    }
    // A new serial: the sound made for the old one goes.
    void follow(unsigned current)
    {
        if (current == serial)
            return;
        ready.clear();
        // sound is used without a check: audioOpen creates it before audioWaits first gets here.
        sound->restart();
        decoded = false;
        serial = current;
        tempo.reset();
    }

    const AVStream* stream;
    StreamDecoder decoder;
    AVFrame* frame;
    int rate = 48000, channels = 2;
    AVChannelLayout outLayout{};
    SwrContext* swr = nullptr;
    PlayerAudioOutput output;
    std::vector<int16_t> block, tempoBlock;
    TempoFilter tempo;
    bool tempoUsed = false;
    // Edited sound waiting for its time; emptied by a seek.
    std::deque<SoundBlock> ready;
    std::unique_ptr<PlayerSound> sound;
    unsigned generation = 0;
    bool decoded = false; // the decoder gave its last frame for this serial
    unsigned serial = 0;
};

// Decodes only when ready is empty and otherwise plays one block per pass. So little edited sound
// is waiting at a time, and new settings are heard after the blocks already made.
void PlayerEngine::audioLoop()
{
    AudioRun run(source_->ctx()->streams[source_->audio]);
    if (!audioOpen(run))
        return;
    while (run.frame && !quit_) {
        if (audioWaits(run))
            continue;
        if (settingsGeneration_ != run.generation) {
            // The number is taken before the settings: a change that falls between the two lines
            // shows up as a new number on the next pass and is not missed.
            run.generation = settingsGeneration_;
            run.sound->setSettings(soundSettings());
        }
        if (run.ready.empty())
            decodeSound(run);
        else
            playSound(run);
    }
}

bool PlayerEngine::audioOpen(AudioRun& run)
{
    if (!run.decoder.open(run.stream, &audioQueue_)) {
        std::lock_guard<std::mutex> lock(mutex_);
        // audioEnded_ lets the video alone decide when playback is complete, and audioBroken_
        // keeps it set through later seeks.
        audioBroken_ = true;
        audioEnded_ = true;
        checkEnd();
        return false;
    }
    AVCodecContext* dec = run.decoder.context();
    run.rate = dec->sample_rate > 0 ? dec->sample_rate : 48000;
    // Mono stays mono, and anything with more channels, such as 6, is converted to 2.
    run.channels = std::clamp(dec->ch_layout.nb_channels, 1, 2);
    av_channel_layout_default(&run.outLayout, run.channels);
    // The device opens now, not at the first play: finding it takes a while.
    std::string device;
    {
        std::lock_guard<std::mutex> d(deviceMutex_);
        device = device_;
    }
    run.output.open(run.rate, run.channels, device);
    run.sound = std::make_unique<PlayerSound>(run.rate, run.channels);
    // One off on purpose, so the first pass of audioLoop loads the settings.
    run.generation = settingsGeneration_ - 1;
    return true;
}

// Waits while the sound has nothing to do (paused, ended, the clock held
// by a seek); true when it waited.
bool PlayerEngine::audioWaits(AudioRun& run)
{
    std::unique_lock<std::mutex> lock(mutex_);
    run.follow(seek_.serial());
    if (state_ == State::Playing && !audioEnded_ && clock_.running()) {
        // resume and suspend run without mutex_, so the other threads need not wait for the
        // device.
        lock.unlock();
        run.output.resume();
        return false;
    }
    lock.unlock();
    run.output.suspend();
    lock.lock();
    // A notify that came while the lock was free is lost, so the wait is limited to 50 ms and the
    // loop then reads the state anew.
    cond_.wait_for(lock, milliseconds(50));
    return true;
}

// Decodes the next frame into edited sample blocks, or marks the end.
void PlayerEngine::decodeSound(AudioRun& run)
{
    // This is reached again only when ready has run empty, so the last blocks have been played or
    // dropped. Marking the end when the decoder finished would have cut them off.
    if (run.decoded) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (run.serial == seek_.serial()) {
            audioEnded_ = true;
            checkEnd();
            cond_.notify_all();
        }
        return;
    }
    const StreamDecoder::Result r = run.decoder.next(run.frame, *seek_.serialFlag(), 20);
    if (r == StreamDecoder::Wait)
        return;
    if (r == StreamDecoder::End) {
        if (run.decoder.serial() == seek_.serial() && run.serial == seek_.serial()) {
            // Moves what the editing still holds into ready. The pass that finds ready empty again
            // then marks the end.
            run.sound->flush(run.ready);
            run.decoded = true;
        }
        return;
    }
    AVFrame* frame = run.frame;
    if (run.decoder.serial() != seek_.serial() || frame->nb_samples <= 0) {
        av_frame_unref(frame);
        return;
    }
    const int64_t pts = mediaTime(frame, run.stream);
    // 1024 samples at 48000 last 21333 microseconds.
    const int64_t length = int64_t(frame->nb_samples) * AV_TIME_BASE / std::max(1, frame->sample_rate);
    int64_t skipUntil;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        skipUntil = seek_.skipUntil();
    }
    // A frame that reaches past skipUntil is kept whole: with a limit of 2000000, one from 1990000
    // to 2011333 plays.
    if (pts + length <= skipUntil) {
        av_frame_unref(frame);
        return;
    }
    const int frames = convertToS16(run.swr, frame, run.outLayout, run.rate, run.block);
    av_frame_unref(frame);
    // A failed conversion ends the sound until the source is opened again or its streams are
    // changed. The video goes on.
    if (frames < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        audioBroken_ = true;
        audioEnded_ = true;
        checkEnd();
        return;
    }
    run.sound->process(run.block.data(), frames, pts, run.ready);
}

// Waits for the first ready block's time and plays it (at the speed, through
// the tempo filter), or drops it when it is late.
void PlayerEngine::playSound(AudioRun& run)
{
    const int64_t blockPts = run.ready.front().ptsUs;
    int speed;
    bool late;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!quit_ && run.serial == seek_.serial() && state_ == State::Playing && clock_.running()) {
            // A block for 2000000 is due here when the clock reaches 1900000.
            const int64_t wait = clock_.wallUntil(blockPts - kAudioLead);
            if (wait <= 0)
                break;
            cond_.wait_for(lock, std::chrono::microseconds(std::min<int64_t>(wait, 50000)));
        }
        // The block stays at the front of ready: after a pause it is still played, and after a
        // seek follow clears it.
        if (quit_ || run.serial != seek_.serial() || state_ != State::Playing || !clock_.running())
            return;
        late = clock_.now() - blockPts > kLate;
        speed = clock_.speed();
    }
    SoundBlock current = std::move(run.ready.front());
    run.ready.pop_front();
    if (late)
        return;
    const int16_t* samples = current.samples.data();
    int count = current.frames;
    if (speed != 100) {
        run.tempo.process(current.samples.data(), current.frames, run.channels, run.rate, speed, run.tempoBlock);
        samples = run.tempoBlock.data();
        // The samples are interleaved: 2048 values in 2 channels are 1024 frames.
        count = int(run.tempoBlock.size() / size_t(run.channels));
    } else if (run.tempoUsed) {
        // Back at normal speed, what the filter kept from the last stretched block must not come
        // out at a later change of speed.
        run.tempo.reset();
    }
    run.tempoUsed = speed != 100;
    // The tempo filter can have nothing to give yet for a short block.
    if (count <= 0)
        return;
    run.output.write(samples, count);
    // Takes the samples as written, after edits and tempo, so it matches what is heard.
    wave_.append(samples, count, run.channels, run.rate);
}

} // namespace jx
