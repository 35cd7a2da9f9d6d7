#include "platform/jxcodec/src/convert/MediaJob.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include <sys/stat.h>

#include "platform/jxcodec/src/convert/CodecIds.h"
#include "platform/jxcodec/src/convert/EncoderChoice.h"
#include "platform/jxcodec/src/input/Interrupt.h"
#include "platform/jxcodec/src/convert/TrackFeed.h"

#include <algorithm>
#include <cstring>

namespace jx {

namespace {
constexpr AVRational kMicro{1, 1000000};
constexpr size_t kMaxHeldPackets = 4096;

// Track choice comes from each task's settings, codecs from the output's.
ConvertSettings withTracks(const ConvertSettings& base, const ConvertSettings& task)
{
    ConvertSettings s = base;
    s.tracks = task.tracks;
    return s;
}

// A task with a record of its own renders that record's edits.
ConvertSettings withEdits(const ConvertSettings& base, const ConvertSettings& task)
{
    ConvertSettings s = base;
    s.picture = task.picture;
    s.overlays = task.overlays;
    s.subtitleLook = task.subtitleLook;
    s.sound = task.sound;
    return s;
}
} // namespace

MediaJob::MediaJob(bool lossless)
    : lossless_(lossless)
{
}

MediaJob::~MediaJob()
{
    stop();
    close();
}

void MediaJob::joinWorker()
{
    std::lock_guard<std::mutex> lock(threadLock_);
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
        worker_.join();
}

void MediaJob::resetOutput()
{
    side_.clear();
    video_.reset();
    audio_.reset();
    copies_.clear();
    input_.close();
    if (outputReady_ || mux_.context())
        mux_.discard();
    outputReady_ = false;
    offsetUs_ = outputEndUs_ = 0;
}

int MediaJob::onInterrupt(void* self)
{
    const MediaJob* job = static_cast<const MediaJob*>(self);
    if (job->stop_.load() || (!job->status_.running.load() && globalBreak()))
        return 1;
    const int64_t deadline = job->openDeadlineUs_.load();
    return deadline != 0 && av_gettime_relative() > deadline ? 1 : 0;
}

MediaJob::OpenDeadline::OpenDeadline(MediaJob& job)
    : job_(job)
{
    const int seconds = GlobalSettings::blockTimeoutSeconds();
    job_.openDeadlineUs_.store(seconds > 0 ? av_gettime_relative() + int64_t(seconds) * 1000000 : 0);
}

MediaJob::OpenDeadline::~OpenDeadline()
{
    job_.openDeadlineUs_.store(0);
}

AVIOInterruptCB MediaJob::interrupt()
{
    AVIOInterruptCB cb;
    cb.callback = &MediaJob::onInterrupt;
    cb.opaque = this;
    return cb;
}

bool MediaJob::openSource(const char* source, const ConvertSettings& s)
{
    if (!source || !*source)
        return false;
    if (!input_.open(source, s.tracks.program, interrupt()) || stop_.load())
        return false;
    sourcePath_ = source;
    const AVFormatContext* ic = input_.context();
    originUs_ = ic->start_time != AV_NOPTS_VALUE ? ic->start_time : 0;
    return true;
}

std::vector<int> MediaJob::chosenAudio(const ConvertSettings& s) const
{
    const std::vector<int>& list = input_.audioStreams();
    std::vector<int> picked;
    if (!s.audioEnabled || s.audioCodec == ConvertSettings::kNoStream || list.empty())
        return picked;
    std::vector<int> wanted;
    if (lossless_)
        wanted = ConvertSettings::chosenTracks(s.tracks.audioTracks, s.tracks.audioMask, s.tracks.audioIndex);
    else if (s.tracks.audioIndex >= 0)
        wanted.push_back(s.tracks.audioIndex);
    // "No Audio" is an index of -1 set on purpose, with no track of a list
    // or mask: the output has no sound at all.
    if (wanted.empty() && s.tracks.audioIndexSet && s.tracks.audioIndex < 0)
        return picked;
    for (int i : wanted)
        if (i >= 0 && size_t(i) < list.size())
            picked.push_back(list[size_t(i)]);
    if (picked.empty())
        picked.push_back(list[size_t(input_.defaultAudio())]);
    return picked;
}

std::vector<int> MediaJob::chosenSubtitles(const ConvertSettings& s) const
{
    const std::vector<int>& list = input_.subtitleStreams();
    std::vector<int> picked;
    // An encode burns the chosen subtitle into the picture; only a copy
    // carries subtitle tracks (a track as well would show it twice).
    if (!lossless_)
        return picked;
    const std::vector<int> wanted =
        ConvertSettings::chosenTracks(s.tracks.subtitleTracks, s.tracks.subtitleMask, s.tracks.subtitleIndex);
    for (int i : wanted)
        if (i >= 0 && size_t(i) < list.size())
            picked.push_back(list[size_t(i)]);
    return picked;
}

AVCodecID MediaJob::subtitleCodecFor(const AVStream* in, const ConvertSettings& s) const
{
    const AVCodecID id = in->codecpar->codec_id;
    const AVCodecDescriptor* desc = avcodec_descriptor_get(id);
    const bool text = desc && (desc->props & AV_CODEC_PROP_TEXT_SUB);
    if (text && s.tracks.subtitleCodec) {
        const AVCodecID wanted = avCodecId(s.tracks.subtitleCodec);
        if (wanted != AV_CODEC_ID_NONE && mux_.accepts(wanted) != 0)
            return wanted;
    }
    if (mux_.accepts(id) != 0)
        return AV_CODEC_ID_NONE; // as it is
    if (text) {
        // The text codec the container does take.
        const AVCodecID candidates[] = {mux_.isMovFamily() ? AV_CODEC_ID_MOV_TEXT : AV_CODEC_ID_NONE,
                                        AV_CODEC_ID_WEBVTT, AV_CODEC_ID_SUBRIP, AV_CODEC_ID_ASS};
        for (AVCodecID c : candidates)
            if (c != AV_CODEC_ID_NONE && mux_.accepts(c) > 0)
                return c;
    }
    return id; // refused: open() will say so
}

// The output's streams: copies or encoders for the picture and the sound,
// copies of the chosen subtitles, then the chapters and the metadata.
bool MediaJob::buildOutput(const ConvertSettings& s)
{
    const std::vector<int> audios = chosenAudio(s);
    const bool built = lossless_ ? addStreamCopies(s, audios) : addEncoders(s, audios);
    if (!built || !addSubtitleCopies(s))
        return false;
    if (!video_ && !audio_ && copies_.empty())
        return false;
    mux_.addChapters(s.chapters);
    av_dict_copy(&mux_.context()->metadata, input_.context()->metadata, 0);
    return true;
}

bool MediaJob::wantsVideo(const ConvertSettings& s) const
{
    if (!s.videoEnabled || s.videoCodec == ConvertSettings::kNoStream || input_.videoStreams().empty())
        return false;
    // A picture stream of unknown size (a TS whose video never came) has
    // nothing to encode: the sound converts alone, as with ffmpeg.
    const AVCodecParameters* par = input_.context()->streams[input_.videoStreams()[0]]->codecpar;
    if (!lossless_ && (par->width <= 0 || par->height <= 0)) {
        debugSay("the video of %s has no picture size: it is left out", sourcePath_.c_str());
        return false;
    }
    return true;
}

bool MediaJob::addCopy(const AVStream* in, AVCodecID recodeTo)
{
    auto c = std::make_unique<StreamCopy>([this](AVPacket* p, AVRational tb) { return writeOut(p, tb); });
    if (!c->open(in, mux_, recodeTo))
        return false;
    copies_.push_back(std::move(c));
    return true;
}

bool MediaJob::addStreamCopies(const ConvertSettings& s, const std::vector<int>& audios)
{
    AVFormatContext* ic = input_.context();
    if (wantsVideo(s) && !addCopy(ic->streams[input_.videoStreams()[0]], AV_CODEC_ID_NONE))
        return false;
    for (int i : audios)
        if (!addCopy(ic->streams[i], AV_CODEC_ID_NONE))
            return false;
    return true;
}

bool MediaJob::addEncoders(const ConvertSettings& s, const std::vector<int>& audios)
{
    auto emit = [this](AVPacket* p, AVRational tb) { return writeOut(p, tb); };
    const AVOutputFormat* of = mux_.format();
    AVFormatContext* ic = input_.context();
    if (wantsVideo(s) && (s.videoCodec != 0 || of->video_codec != AV_CODEC_ID_NONE)) {
        const AVCodec* codec = EncoderChoice::video(s.videoCodec, of);
        if (!codec)
            return false;
        video_ = std::make_unique<EncoderPipeline>(AVMEDIA_TYPE_VIDEO, emit);
        video_->setEditSource(sourcePath_);
        if (!video_->open(codec, s, ic->streams[input_.videoStreams()[0]], originUs_, INT64_MAX, mux_))
            return false;
    }
    if (!audios.empty() && (s.audioCodec != 0 || of->audio_codec != AV_CODEC_ID_NONE)) {
        const AVCodec* codec = EncoderChoice::audio(s.audioCodec, of);
        if (!codec)
            return false;
        audio_ = std::make_unique<EncoderPipeline>(AVMEDIA_TYPE_AUDIO, emit);
        if (!audio_->open(codec, s, ic->streams[audios[0]], originUs_, INT64_MAX, mux_))
            return false;
    }
    return true;
}

// Only a copy has subtitle tracks (see chosenSubtitles). It must say when
// the container refuses one, so the caller can retry without.
bool MediaJob::addSubtitleCopies(const ConvertSettings& s)
{
    for (int i : chosenSubtitles(s)) {
        const AVStream* in = input_.context()->streams[i];
        if (!addCopy(in, subtitleCodecFor(in, s)))
            return false;
    }
    return true;
}

bool MediaJob::addSideSubtitles(const ConvertSettings& s)
{
    // An encode burns a side file in (see chosenSubtitles).
    if (s.tracks.subtitleFile.empty() || !lossless_)
        return true;
    // An unreadable or refused side file fails the copy (the caller
    // retries without it).
    return side_.open(
        s.tracks.subtitleFile, interrupt(), mux_, [this](AVPacket* p, AVRational tb) { return writeOut(p, tb); },
        [&](const AVStream* in) { return subtitleCodecFor(in, s); });
}

bool MediaJob::attachSource(const ConvertSettings& s)
{
    AVFormatContext* ic = input_.context();
    const std::vector<int>& videos = input_.videoStreams();
    const std::vector<int> audios = chosenAudio(s);
    const std::vector<int> subs = chosenSubtitles(s);
    if (lossless_) {
        size_t a = 0, t = 0;
        for (auto& c : copies_) {
            const AVStream* in = nullptr;
            if (c->kind() == AVMEDIA_TYPE_VIDEO)
                in = videos.empty() ? nullptr : ic->streams[videos[0]];
            else if (c->kind() == AVMEDIA_TYPE_AUDIO)
                in = a < audios.size() ? ic->streams[audios[a++]] : nullptr;
            else if (t < subs.size())
                in = ic->streams[subs[t++]];
            if (c->kind() == AVMEDIA_TYPE_SUBTITLE && (!in || !c->compatible(in))) {
                c->detach();
                continue;
            }
            // A copied merge only splices streams that decode on as one.
            if (!in || !c->compatible(in))
                return false;
            c->attach(in, originUs_, INT64_MIN, INT64_MAX, offsetUs_);
        }
        return true;
    }
    bool any = false;
    if (video_ && !videos.empty()) {
        video_->setEditSource(sourcePath_);
        video_->setEdits(s);
        if (!video_->attach(ic->streams[videos[0]], originUs_, INT64_MAX, offsetUs_))
            return false;
        any = true;
    }
    if (audio_ && !audios.empty()) {
        audio_->setEdits(s);
        if (!audio_->attach(ic->streams[audios[0]], originUs_, INT64_MAX, offsetUs_))
            return false;
        any = true;
    }
    for (auto& c : copies_)
        c->detach();
    return any;
}

void MediaJob::applyRange()
{
    const int64_t s = originUs_ + int64_t(rangeStart_);
    const int64_t e = rangeDuration_ ? s + int64_t(rangeDuration_) : INT64_MAX;
    if (video_)
        video_->setRange(s, e);
    if (audio_)
        audio_->setRange(s, e);
    for (auto& c : copies_)
        if (c->attached())
            c->setRange(rangeStart_ ? s : originUs_, rangeStart_ ? s : INT64_MIN, e);
    side_.setRange(int64_t(rangeStart_), rangeStart_ ? int64_t(rangeStart_) : INT64_MIN,
                   rangeDuration_ ? int64_t(rangeStart_ + rangeDuration_) : INT64_MAX);
    const uint64_t length = input_.durationUs();
    const uint64_t avail = length > rangeStart_ ? length - rangeStart_ : 0;
    const uint64_t length100 = rangeDuration_ ? (avail ? std::min(rangeDuration_, avail) : rangeDuration_) : avail;
    // The audio rate retimes the output: its length is length x 100 / rate.
    const int rate = !lossless_ && outSettings_.sound.rate > 0 ? outSettings_.sound.rate : 100;
    status_.total.store(length100 * 100 / uint64_t(rate));
    status_.position.store(0);
    // What the read must reach: the end of the longest stream used, where
    // every used stream declares its length (a clip whose picture is
    // shorter than its sound, converted without the sound, ends early by
    // right), else the container's length.
    expectedUs_ = status_.total.load();
    const AVFormatContext* ic = input_.context();
    int64_t streamsEnd = 0;
    bool known = ic != nullptr;
    auto add = [&](int index) {
        if (!known || index < 0 || index >= int(ic->nb_streams))
            return;
        const AVStream* st = ic->streams[index];
        if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) {
            known = false;
            return;
        }
        const int64_t start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        streamsEnd = std::max(streamsEnd, av_rescale_q(start + st->duration, st->time_base, AVRational{1, 1000000}));
    };
    if (video_)
        add(video_->sourceIndex());
    if (audio_)
        add(audio_->sourceIndex());
    for (auto& c : copies_)
        if (c->attached() && c->kind() != AVMEDIA_TYPE_SUBTITLE)
            add(c->sourceIndex());
    if (known && streamsEnd > 0) {
        const int64_t from = originUs_ + int64_t(rangeStart_);
        const uint64_t avail = streamsEnd > from ? uint64_t(streamsEnd - from) : 0;
        const uint64_t kept = rangeDuration_ ? std::min(rangeDuration_, avail) : avail;
        expectedUs_ = std::min(expectedUs_, kept * 100 / uint64_t(rate));
    }
    // A length worked out from the file size and the bit rate (an MP3
    // without a frame count, say) promises nothing: trailing bytes that are
    // no sound make it longer. Where the read ends is the real end.
    lengthEstimated_ = ic && ic->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
    if (lengthEstimated_)
        expectedUs_ = 0;
    // The container's length may run past the last picture's end by up to a
    // picture (a sound a little longer, left out): the check allows one.
    int picture = video_ ? video_->sourceIndex() : -1;
    for (auto& c : copies_)
        if (picture < 0 && c->attached() && c->kind() == AVMEDIA_TYPE_VIDEO)
            picture = c->sourceIndex();
    pictureUs_ = 0;
    if (ic && picture >= 0 && picture < int(ic->nb_streams)) {
        const AVRational fps = av_guess_frame_rate(const_cast<AVFormatContext*>(ic), ic->streams[picture], nullptr);
        if (fps.num > 0 && fps.den > 0)
            pictureUs_ = uint64_t(av_rescale_q(1, av_inv_q(fps), kMicro)) * 100 / uint64_t(rate);
    }
}

bool MediaJob::openConvert(const char* source, const char* target, const char* format, const ConvertSettings* s)
{
    std::lock_guard<std::mutex> lock(opLock_);
    if (stop_.load() || status_.running.load() || !target || !*target)
        return false;
    joinWorker();
    resetOutput();
    merge_ = false;
    tracks_.setActive(false);
    outSettings_ = s ? *s : ConvertSettings();
    target_ = target;
    format_ = format ? format : "";
    status_.ended = false;
    status_.error = None;
    const OpenDeadline deadline(*this);
    if (!openSource(source, outSettings_))
        return false; // the open said why
    // A DVD title's own container is the MPEG-2 program stream; FFmpeg's
    // "mpeg" muxer would write MPEG-1 system packs.
    std::string muxer = format_;
    if (lossless_ && input_.isDvdTitle() && (muxer.empty() || muxer == "Original" || muxer == "mpeg"))
        muxer = "vob";
    const bool created = mux_.create(target_, muxer, input_.context()->iformat->name);
    const bool built = created && buildOutput(outSettings_);
    const bool side = built && addSideSubtitles(outSettings_);
    if (!side || !mux_.writeHead()) {
        debugSay("converting %s: the output %s (%s) did not open at its %s", source, target_.c_str(), format_.c_str(),
                 !created     ? "muxer"
                     : !built ? "encoders or copies"
                     : !side  ? "side subtitles"
                              : "header");
        resetOutput();
        return false;
    }
    outputReady_ = true;
    rangeStart_ = rangeDuration_ = 0;
    applyRange();
    return true;
}

bool MediaJob::setRange(uint64_t startUs, uint64_t durationUs)
{
    std::lock_guard<std::mutex> lock(opLock_);
    if (!outputReady_ || status_.running.load() || tracks_.active())
        return false;
    rangeStart_ = startUs;
    rangeDuration_ = durationUs;
    applyRange();
    return true;
}

bool MediaJob::start()
{
    std::lock_guard<std::mutex> lock(opLock_);
    if (!outputReady_ || stop_.load() || status_.running.load() || status_.ended.load())
        return false;
    if (tracks_.active()) {
        status_.running = true;
        return true;
    }
    if (merge_)
        return true; // the tasks start the work
    if (rangeStart_ && !input_.seek(rangeStart_))
        return false;
    return launch();
}

bool MediaJob::launch()
{
    std::lock_guard<std::mutex> lock(threadLock_);
    if (worker_.joinable())
        worker_.join();
    status_.running = true;
    try {
        worker_ = std::thread(&MediaJob::run, this);
    } catch (...) {
        status_.running = false;
        return false;
    }
    return true;
}

bool MediaJob::openMerge(const char* target, const char* format, const ConvertSettings* s)
{
    std::lock_guard<std::mutex> lock(opLock_);
    // Once a task has written to the output, opening again would lose it.
    if (!target || !*target || status_.running.load() || outputEndUs_ > 0 || stop_.load())
        return false;
    joinWorker();
    resetOutput();
    merge_ = true;
    tracks_.setActive(false);
    outSettings_ = s ? *s : ConvertSettings();
    target_ = target;
    format_ = format ? format : "";
    return true;
}

bool MediaJob::addTask(const char* source, uint64_t startUs, uint64_t durationUs, const ConvertSettings* s)
{
    adding_ = true;
    const bool ok = addTaskLocked(source, startUs, durationUs, s);
    adding_ = false;
    return ok;
}

bool MediaJob::addTaskLocked(const char* source, uint64_t startUs, uint64_t durationUs, const ConvertSettings* s)
{
    std::lock_guard<std::mutex> lock(opLock_);
    if (!merge_ || stop_.load() || status_.running.load())
        return false;
    joinWorker();
    ConvertSettings task = withTracks(outSettings_, s ? *s : ConvertSettings());
    if (s)
        task = withEdits(task, *s);
    const OpenDeadline deadline(*this);
    if (!openSource(source, task)) {
        input_.close();
        return false;
    }
    // Encoders still hold frames that are not muxed yet: the next source
    // starts after everything that went in.
    offsetUs_ = outputEndUs_;
    if (video_)
        offsetUs_ = std::max(offsetUs_, video_->endUs());
    if (audio_)
        offsetUs_ = std::max(offsetUs_, audio_->endUs());
    for (auto& c : copies_)
        offsetUs_ = std::max(offsetUs_, c->endUs());
    if (!outputReady_) {
        if (!mux_.create(target_, format_, input_.context()->iformat->name) || !buildOutput(task) ||
            !mux_.writeHead()) {
            resetOutput();
            return false;
        }
        outputReady_ = true;
    } else if (!attachSource(task)) {
        return false;
    }
    status_.ended = false;
    status_.error = None;
    rangeStart_ = startUs;
    rangeDuration_ = durationUs;
    applyRange();
    if (rangeStart_ && !input_.seek(rangeStart_))
        return false;
    // The reads of the task have no deadline.
    openDeadlineUs_.store(0);
    return launch();
}

bool MediaJob::findKeyStart(std::vector<AVPacket*>& held)
{
    StreamCopy* primary = nullptr;
    for (auto& c : copies_)
        if (c->attached() && c->kind() == AVMEDIA_TYPE_VIDEO) {
            primary = c.get();
            break;
        }
    const int64_t s = originUs_ + int64_t(rangeStart_);
    int64_t key = s;
    if (primary) {
        const AVStream* st = input_.context()->streams[primary->sourceIndex()];
        while (!stop_.load() && held.size() < kMaxHeldPackets) {
            AVPacket* pkt = av_packet_alloc();
            if (!pkt)
                return false;
            const int r = input_.read(pkt);
            if (r < 0) {
                av_packet_free(&pkt);
                if (r != AVERROR_EOF && !stop_.load())
                    status_.fail(Read);
                break;
            }
            held.push_back(pkt);
            if (pkt->stream_index == st->index && (pkt->flags & AV_PKT_FLAG_KEY)) {
                const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
                if (ts != AV_NOPTS_VALUE)
                    key = std::min(s, av_rescale_q(ts, st->time_base, kMicro));
                break;
            }
        }
    }
    const int64_t e = rangeDuration_ ? s + int64_t(rangeDuration_) : INT64_MAX;
    for (auto& c : copies_)
        if (c->attached())
            c->setRange(key, key, e);
    side_.setRange(key - originUs_, key - originUs_, e == INT64_MAX ? e : e - originUs_);
    const uint64_t length = input_.durationUs();
    const int64_t endAbs = rangeDuration_ ? e : originUs_ + int64_t(length);
    if (endAbs > key && (rangeDuration_ || length))
        status_.total.store(uint64_t(endAbs - key));
    return status_.error.load() == None;
}

bool MediaJob::dispatch(const AVPacket* pkt)
{
    if (side_.active()) {
        const AVStream* st = input_.context()->streams[pkt->stream_index];
        const int64_t ts = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
        if (ts != AV_NOPTS_VALUE && !side_.writeUntil(av_rescale_q(ts, st->time_base, kMicro) - originUs_))
            return false;
    }
    if (video_ && video_->sourceIndex() == pkt->stream_index)
        return video_->push(pkt);
    if (audio_ && audio_->sourceIndex() == pkt->stream_index)
        return audio_->push(pkt);
    for (auto& c : copies_)
        if (c->sourceIndex() == pkt->stream_index && !c->push(pkt))
            return false;
    return true;
}

bool MediaJob::allDone() const
{
    if (video_ && video_->sourceIndex() >= 0 && !video_->done())
        return false;
    if (audio_ && audio_->sourceIndex() >= 0 && !audio_->done())
        return false;
    for (auto& c : copies_)
        if (c->attached() && !c->done() && c->kind() != AVMEDIA_TYPE_SUBTITLE)
            return false;
    return true;
}

int MediaJob::pipelineError() const
{
    auto map = [](int e) { return e == EncoderPipeline::Decode ? Read : e; };
    if (video_ && video_->error())
        return map(video_->error());
    if (audio_ && audio_->error())
        return map(audio_->error());
    for (auto& c : copies_)
        if (c->error())
            return Write;
    if (side_.failed())
        return Write;
    return mux_.failed() ? Write : None;
}

void MediaJob::run()
{
    std::vector<AVPacket*> held;
    // A range that starts past the end has nothing to give; a copy would
    // otherwise start at the last key frame.
    if (rangeStart_ && input_.durationUs() && rangeStart_ >= input_.durationUs())
        status_.fail(Read);
    else if (lossless_ && rangeStart_)
        findKeyStart(held);
    AVPacket* pkt = av_packet_alloc();
    bool ok = pkt && status_.error.load() == None;
    for (AVPacket* p : held) {
        if (ok && !stop_.load() && !dispatch(p))
            ok = false;
        av_packet_free(&p);
    }
    held.clear();
    while (ok && !stop_.load() && !allDone()) {
        const int r = input_.read(pkt);
        if (r == AVERROR(EAGAIN))
            continue;
        if (r == AVERROR_EOF)
            break;
        if (r < 0) {
            if (!stop_.load())
                status_.fail(Read);
            ok = false;
            break;
        }
        ok = dispatch(pkt);
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    if (ok && !stop_.load()) {
        ok = side_.writeUntil(INT64_MAX) && (!video_ || video_->endSource()) && (!audio_ || audio_->endSource());
        // A merged source with less sound than picture is padded with
        // silence, one without picture with black, so the next stays in step.
        if (ok && merge_ && video_ && audio_)
            ok = audio_->fillSilence(video_->endUs()) && video_->fillBlack(audio_->endUs());
        if (ok && !merge_) {
            ok = (!video_ || video_->finish()) && (!audio_ || audio_->finish());
            ok = mux_.finish() && ok;
            // A folder removed meanwhile takes the written file with it
            // while every write still succeeds.
            struct stat st;
            if (ok && ::stat(target_.c_str(), &st) != 0) {
                debugSay("the output %s is gone: its folder was removed or renamed", target_.c_str());
                status_.fail(Write);
                ok = false;
            }
        }
    }
    if (!ok)
        status_.fail(pipelineError() != None ? pipelineError() : Read);
    // Nothing of the source came through. Encoders may still hold what
    // they were given (a short merge task), so that counts too.
    int64_t reached = outputEndUs_;
    if (video_)
        reached = std::max(reached, video_->endUs());
    if (audio_)
        reached = std::max(reached, audio_->endUs());
    if (ok && !stop_.load() && reached <= offsetUs_)
        status_.fail(Read);
    const uint64_t done = uint64_t(std::max<int64_t>(0, outputEndUs_ - offsetUs_));
    // A read that ends far short of the length the source's index gave is
    // a damaged or cut file, not a whole conversion.
    const uint64_t declared = status_.total.load();
    if (!merge_ && !stop_.load() && status_.error.load() == None && expectedUs_ > 0 &&
        done + std::max<uint64_t>(1000000, expectedUs_ / 10) + pictureUs_ < expectedUs_) {
        debugSay("reading %s ended at %.3f s of %.3f s", sourcePath_.c_str(), done / 1e6, expectedUs_ / 1e6);
        status_.fail(Read);
    }
    // The counters first, the flags last: a poller that sees a flag reads
    // the end as it is.
    if (stop_.load() && status_.error.load() == None) {
        status_.stopped = true;
    } else {
        const int error = status_.error.load();
        if (error != None) {
            debugSay("converting %s to %s failed (%s error) at %.3f s", sourcePath_.c_str(), target_.c_str(),
                     error == Read         ? "read"
                         : error == Encode ? "encode"
                                           : "write",
                     done / 1e6);
            status_.position.store(std::min(done, declared ? declared : done));
        } else {
            if (status_.total.load() == 0 || (lengthEstimated_ && !merge_))
                status_.total.store(done);
            status_.position.store(status_.total.load());
        }
        status_.ended = true;
        if (error != None)
            status_.stopped = true;
    }
    status_.running = false;
}

bool MediaJob::writeOut(AVPacket* pkt, AVRational tb)
{
    int64_t end = AV_NOPTS_VALUE;
    if (pkt->pts != AV_NOPTS_VALUE) {
        int64_t length = std::max<int64_t>(pkt->duration, 0);
        // A picture lasts until the next: encoders leave its length unset,
        // and at one picture a second the last one is a whole second.
        const AVFormatContext* oc = mux_.context();
        if (length == 0 && oc && pkt->stream_index >= 0 && unsigned(pkt->stream_index) < oc->nb_streams) {
            const AVStream* os = oc->streams[pkt->stream_index];
            if (os->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && os->avg_frame_rate.num > 0 &&
                os->avg_frame_rate.den > 0)
                length = av_rescale_q(1, av_inv_q(os->avg_frame_rate), tb);
        }
        end = av_rescale_q(pkt->pts + length, tb, kMicro);
    }
    if (!mux_.write(pkt, tb))
        return false;
    if (end != AV_NOPTS_VALUE && end > outputEndUs_) {
        outputEndUs_ = end;
        uint64_t pos = uint64_t(std::max<int64_t>(0, end - offsetUs_));
        const uint64_t total = status_.total.load();
        if (total && pos > total)
            pos = total;
        if (pos > status_.position.load())
            status_.position.store(pos);
    }
    return true;
}

bool MediaJob::openTracks(TrackFeed* const* tracks, int count, const char* target, const char* format)
{
    std::lock_guard<std::mutex> lock(opLock_);
    if (stop_.load() || status_.running.load() || !target || !*target)
        return false;
    joinWorker();
    resetOutput();
    merge_ = false;
    tracks_.setActive(true);
    status_.ended = false;
    status_.error = None;
    if (!mux_.create(target, format ? format : "", ""))
        return false;
    if (!tracks_.open(this, tracks, count)) {
        resetOutput();
        return false;
    }
    outputReady_ = true;
    status_.total = 0;
    status_.position = 0;
    return true;
}

bool MediaJob::writeTrackPacket(TrackFeed* track, const PacketData& packet)
{
    return tracks_.write(this, track, packet, stop_.load());
}

bool MediaJob::stop()
{
    stop_ = true;
    if (tracks_.active())
        tracks_.halt();
    joinWorker();
    if (!status_.ended.load() || status_.error.load() != None)
        status_.stopped = true;
    return true;
}

bool MediaJob::finishMerge()
{
    // Whatever comes of it, no task may follow a stop.
    stop_ = true;
    std::lock_guard<std::mutex> lock(opLock_);
    joinWorker();
    if (!merge_ || !outputReady_) {
        // Nothing was merged: the job is over without an output, and a
        // caller waiting for the end must see it.
        status_.stopped = true;
        return true;
    }
    const bool ok = (!video_ || video_->finish()) && (!audio_ || audio_->finish());
    return mux_.finish() && ok;
}

bool MediaJob::close()
{
    if (status_.running.load() && !tracks_.active())
        stop_ = true;
    joinWorker();
    std::lock_guard<std::mutex> lock(opLock_);
    tracks_.detach();
    if (outputReady_)
        mux_.finish();
    side_.clear();
    video_.reset();
    audio_.reset();
    copies_.clear();
    input_.close();
    outputReady_ = false;
    return true;
}

} // namespace jx
