/*
 * Carries one output file from the choice of container to its trailer, on top of FFmpeg's muxing
 * context. The order is create, then streams and chapters, then writeHead, then write for each
 * packet, then finish or discard. The flags for head written, finished and failed are shared by
 * these steps: write refuses packets outside the span between head and end, and one failed write
 * makes each later write, and finish, report failure. The context lives until the next create or
 * the destructor, so the queries still answer after finish.
 */
#include "platform/jxcodec/src/convert/OutputMuxer.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include <sys/stat.h>

namespace jx {

OutputMuxer::~OutputMuxer()
{
    // Without a trailer some containers cannot be read, so a job dropped midway still gets one
    // here, before the context is freed.
    if (headWritten_ && !finished_)
        finish();
    closeFile();
}

bool OutputMuxer::create(const std::string& target, const std::string& format, const std::string& sourceFormat)
{
    closeFile();
    path_ = target;
    headWritten_ = finished_ = failed_ = false;
    const AVOutputFormat* of = nullptr;
    if (format.empty() || format == "Original") {
        // The source's container: the target keeps its extension, which
        // names the muxer better than the demuxer's list of names.
        of = av_guess_format(nullptr, target.c_str(), nullptr);
        if (!of) {
            // Demuxers may list several names: "matroska,webm" gives "matroska". With no comma,
            // find returns npos and the whole name is taken.
            const std::string first = sourceFormat.substr(0, sourceFormat.find(','));
            of = first.empty() ? nullptr : av_guess_format(first.c_str(), nullptr, nullptr);
        }
    } else {
        of = av_guess_format(format.c_str(), nullptr, nullptr);
    }
    // One output file only: muxers that open files of their own (image
    // sequences, playlists, segments, tee) would write where the name says.
    if (!of || (of->flags & AVFMT_NOFILE))
        return false;
    if (avformat_alloc_output_context2(&ctx_, of, nullptr, target.c_str()) < 0) {
        ctx_ = nullptr;
        return false;
    }
    return true;
}

bool OutputMuxer::wantsGlobalHeader() const
{
    return ctx_ && (ctx_->oformat->flags & AVFMT_GLOBALHEADER);
}

bool OutputMuxer::isMovFamily() const
{
    const std::string n = ctx_ ? ctx_->oformat->name : "";
    return n == "mp4" || n == "mov" || n == "ipod" || n == "3gp" || n == "3g2" || n == "psp" || n == "f4v";
}

// Three answers: 1 for yes, 0 for no or no context, -1 when FFmpeg cannot tell for this container.
int OutputMuxer::accepts(AVCodecID id) const
{
    if (!ctx_)
        return 0;
    const int r = avformat_query_codec(ctx_->oformat, id, FF_COMPLIANCE_NORMAL);
    return r > 0 ? 1 : (r == 0 ? 0 : -1);
}

AVStream* OutputMuxer::addStream()
{
    return ctx_ ? avformat_new_stream(ctx_, nullptr) : nullptr;
}

void OutputMuxer::addChapters(const std::vector<ChapterMark>& chapters)
{
    if (!ctx_ || chapters.empty())
        return;
    for (const ChapterMark& c : chapters) {
        AVChapter* ch = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!ch)
            return;
        ch->id = ctx_->nb_chapters;
        // Times are in microseconds: a start of 5000000 with a duration of 2000000 ends at
        // 7000000.
        ch->time_base = AVRational{1, 1000000};
        ch->start = int64_t(c.start);
        ch->end = int64_t(c.start + c.duration);
        if (!c.title.empty())
            av_dict_set(&ch->metadata, "title", c.title.c_str(), 0);
        // On success the context owns the chapter. On failure this variant leaves the array as it
        // was, so only the new chapter is freed and the earlier ones stay.
        if (av_dynarray_add_nofree(&ctx_->chapters, reinterpret_cast<int*>(&ctx_->nb_chapters), ch) < 0) {
            av_dict_free(&ch->metadata);
            av_free(ch);
            return;
        }
    }
}

bool OutputMuxer::writeHead()
{
    if (!ctx_ || ctx_->nb_streams == 0)
        return false;
    if (!(ctx_->oformat->flags & AVFMT_NOFILE)) {
        // Only a file this open creates may be removed again on failure.
        struct stat st;
        // Must come before the open, which itself creates the file.
        created_ = stat(path_.c_str(), &st) != 0;
        // The target is a local file, whatever its name looks like.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        const int r = avio_open2(&ctx_->pb, ("file:" + path_).c_str(), AVIO_FLAG_WRITE, nullptr, &options);
        av_dict_free(&options);
        if (r < 0)
            return false;
        fileOpened_ = true;
    }
    if (avformat_write_header(ctx_, nullptr) < 0) {
        discard();
        return false;
    }
    headWritten_ = true;
    // Sized by the streams present now, so they must all be added before the head.
    lastDts_.assign(ctx_->nb_streams, AV_NOPTS_VALUE);
    dtsMoved_.assign(ctx_->nb_streams, false);
    return true;
}

// The packet's reference is used up on success and on failure alike; the caller must not read its
// data afterwards.
bool OutputMuxer::write(AVPacket* pkt, AVRational tb)
{
    if (!headWritten_ || failed_ || finished_) {
        av_packet_unref(pkt);
        return false;
    }
    AVStream* st = ctx_->streams[pkt->stream_index];
    // The stream's time base is read here because writing the header may have changed it.
    av_packet_rescale_ts(pkt, tb, st->time_base);
    // Decode times that do not increase (a source's own, or two that round
    // onto one tick of the output's time base) are moved on, as a copy with
    // ffmpeg does: the muxer would refuse the packet and end the file.
    const size_t i = size_t(pkt->stream_index);
    if (pkt->dts != AV_NOPTS_VALUE && i < lastDts_.size()) {
        const bool strict = !(ctx_->oformat->flags & AVFMT_TS_NONSTRICT) &&
            st->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE && st->codecpar->codec_type != AVMEDIA_TYPE_DATA;
        // For a first packet the bound is INT64_MIN, which moves nothing. After 100, a strict
        // stream needs at least 101, while a subtitle may repeat 100.
        const int64_t least = lastDts_[i] == AV_NOPTS_VALUE ? INT64_MIN : lastDts_[i] + (strict ? 1 : 0);
        if (pkt->dts < least) {
            if (!dtsMoved_[i]) {
                debugSay("stream %zu of %s: decode times that do not increase are moved on (%" PRId64 " after %" PRId64
                         ")",
                         i, path_.c_str(), pkt->dts, lastDts_[i]);
                dtsMoved_[i] = true;
            }
            // Keeps presentation from falling behind the moved decode time: with a bound of 101,
            // pts 100 becomes 101 and pts 105 stays.
            if (pkt->pts != AV_NOPTS_VALUE && pkt->pts >= pkt->dts)
                pkt->pts = std::max(pkt->pts, least);
            pkt->dts = least;
        }
        lastDts_[i] = pkt->dts;
    }
    // Output is buffered, so a disk error may show only in the I/O context and not in the return
    // value.
    if (av_interleaved_write_frame(ctx_, pkt) < 0 || (ctx_->pb && ctx_->pb->error < 0)) {
        failed_ = true;
        return false;
    }
    return true;
}

// Repeated calls write nothing more and return the first result.
bool OutputMuxer::finish()
{
    if (!ctx_ || finished_)
        return !failed_;
    finished_ = true;
    if (headWritten_ && av_write_trailer(ctx_) < 0)
        failed_ = true;
    if (ctx_->pb && ctx_->pb->error < 0)
        failed_ = true;
    if (fileOpened_) {
        // Closing flushes what is still buffered, so a full disk may surface only here.
        if (avio_closep(&ctx_->pb) < 0)
            failed_ = true;
        fileOpened_ = false;
    }
    return !failed_;
}

void OutputMuxer::discard()
{
    // Taken before the close clears the flag; a target that was never opened, or that existed
    // before, is not removed.
    const bool ours = fileOpened_;
    if (ctx_ && fileOpened_) {
        avio_closep(&ctx_->pb);
        fileOpened_ = false;
    }
    // Together these two make write refuse packets and keep the destructor from writing a trailer.
    finished_ = true;
    headWritten_ = false;
    if (ours && created_ && !path_.empty())
        std::remove(path_.c_str());
    created_ = false;
}

void OutputMuxer::closeFile()
{
    if (ctx_) {
        if (fileOpened_)
            avio_closep(&ctx_->pb);
        avformat_free_context(ctx_);
        ctx_ = nullptr;
    }
    fileOpened_ = false;
}

} // namespace jx
