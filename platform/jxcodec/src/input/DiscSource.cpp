/*
 * Recognises which kind of disc a path holds and gives one title's bytes to FFmpeg through custom
 * I/O. Quick tests on file names and signatures choose which readers to try, and the first reader
 * that succeeds settles the kind. openFormat() wraps the stream in an AVIOContext whose callbacks
 * lead back to read() and seek(). For sector-based titles these work through one cached block over
 * runs laid end to end, so they see only the runs already added.
 */
#include "platform/jxcodec/src/input/DiscSource.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/Interrupt.h"

#include <sys/stat.h>

#include <cctype>
#include <algorithm>
#include <cstring>
#include <fstream>

namespace jx {

namespace {

bool isDir(const std::string& p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An ISO 9660 or UDF volume has its descriptors from sector 16 on.
bool looksLikeImage(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    char id[6] = {};
    // Offset 32769 skips the descriptor's type byte to reach its five-character id. The id shows
    // only that this is a disc volume, not whether it is a DVD or a Blu-ray: an image passes both
    // tests and the readers decide.
    in.seekg(16 * 2048 + 1);
    if (!in.read(id, 5))
        return false;
    return std::memcmp(id, "CD001", 5) == 0 || std::memcmp(id, "BEA01", 5) == 0 || std::memcmp(id, "NSR02", 5) == 0 ||
        std::memcmp(id, "NSR03", 5) == 0;
}

std::string trimSlash(std::string p)
{
    // Keeps a lone "/". Without the trimming, baseName() would get an empty name from
    // "disc/VIDEO_TS/" instead of "VIDEO_TS".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

std::string baseName(const std::string& p)
{
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

} // namespace

bool looksLikeDvd(const std::string& rawPath)
{
    const std::string path = trimSlash(rawPath);
    if (isDir(path))
        return isFile(path + "/VIDEO_TS/VIDEO_TS.IFO") || isFile(path + "/video_ts/video_ts.ifo") ||
            (baseName(path) == "VIDEO_TS" && isFile(path + "/VIDEO_TS.IFO"));
    return isFile(path) && looksLikeImage(path);
}

bool looksLikeBluray(const std::string& rawPath)
{
    const std::string path = trimSlash(rawPath);
    if (isDir(path))
        return isFile(path + "/BDMV/index.bdmv") || (baseName(path) == "BDMV" && isFile(path + "/index.bdmv"));
    return isFile(path) && looksLikeImage(path);
}

bool looksLikeAudioCd(const std::string& rawPath)
{
    const std::string path = trimSlash(rawPath);
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    if (S_ISBLK(st.st_mode))
        return true;
    // The length check keeps size() - 4 below from wrapping.
    if (!S_ISREG(st.st_mode) || path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".cue";
}

DiscKind probeDisc(const std::string& path)
{
    DiscInfo info;
    if (!readDiscInfo(path, info))
        return DiscKind::None;
    return info.kind;
}

bool readDiscInfo(const std::string& path, DiscInfo& info)
{
    // Cleared before each try, since a reader may fill part of info before it fails. The order
    // matters for images, which pass both the DVD and the Blu-ray test.
    info = DiscInfo();
    if (looksLikeDvd(path) && readDvdInfo(trimSlash(path), info))
        return true;
    info = DiscInfo();
    if (looksLikeBluray(path) && readBlurayInfo(trimSlash(path), info))
        return true;
    info = DiscInfo();
    if (looksLikeAudioCd(path) && readAudioCdInfo(trimSlash(path), info))
        return true;
    info = DiscInfo();
    return false;
}

DiscTitleStream::~DiscTitleStream() = default;

std::unique_ptr<DiscTitleStream> DiscTitleStream::open(const std::string& rawPath, int titleIndex,
                                                       AVIOInterruptCB interrupt)
{
    const std::string path = trimSlash(rawPath);
    std::unique_ptr<DiscTitleStream> stream;
    if (looksLikeDvd(path))
        stream = openDvdTitle(path, titleIndex);
    if (!stream && looksLikeBluray(path))
        stream = openBlurayTitle(path, titleIndex);
    if (!stream && looksLikeAudioCd(path))
        stream = openAudioCdTitle(path, titleIndex);
    if (stream)
        stream->interrupt_ = interrupt;
    return stream;
}

const char* DiscTitleStream::demuxerName() const
{
    if (kind_ == DiscKind::AudioCd)
        return "s16le";
    return kind_ == DiscKind::Bluray ? "mpegts" : "mpeg";
}

bool DiscTitleStream::cancelled() const
{
    if (interrupt_.callback)
        return interrupt_.callback(interrupt_.opaque) != 0;
    return false;
}

int DiscTitleStream::readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* self = static_cast<DiscTitleStream*>(opaque);
    if (self->cancelled())
        return AVERROR_EXIT;
    const int n = self->read(buf, size);
    if (n == 0)
        return AVERROR_EOF;
    return n < 0 ? AVERROR(EIO) : n;
}

int64_t DiscTitleStream::seekPacket(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<DiscTitleStream*>(opaque);
    // FFmpeg asks for the length through this same callback, so that request is answered before
    // whence is compared.
    if (whence & AVSEEK_SIZE)
        return self->size();
    whence &= ~AVSEEK_FORCE;
    if (whence != SEEK_SET)
        return -1;
    return self->seek(offset);
}

AVFormatContext* DiscTitleStream::openFormat()
{
    const int bufferSize = 64 * 1024;
    auto* buffer = static_cast<uint8_t*>(av_malloc(bufferSize));
    if (!buffer)
        return nullptr;
    AVIOContext* pb = avio_alloc_context(buffer, bufferSize, 0, this, &readPacket, nullptr, &seekPacket);
    if (!pb) {
        av_free(buffer);
        return nullptr;
    }
    AVFormatContext* ctx = avformat_alloc_context();
    if (!ctx) {
        av_freep(&pb->buffer);
        avio_context_free(&pb);
        return nullptr;
    }
    ctx->pb = pb;
    ctx->flags |= AVFMT_FLAG_CUSTOM_IO;
    ctx->interrupt_callback = interrupt_;
    // The demuxer is named, not probed: raw CD samples have no header to recognise, and their rate
    // and channels must be passed as options.
    const AVInputFormat* format = av_find_input_format(demuxerName());
    AVDictionary* options = nullptr;
    if (kind_ == DiscKind::AudioCd) {
        av_dict_set(&options, "sample_rate", "44100", 0);
        av_dict_set(&options, "ch_layout", "stereo", 0);
    }
    const int opened = avformat_open_input(&ctx, nullptr, format, &options);
    av_dict_free(&options);
    if (opened < 0) {
        // avformat_open_input freed the context but not our custom I/O.
        av_freep(&pb->buffer);
        avio_context_free(&pb);
        return nullptr;
    }
    // Streams of a DVD appear late (subpictures, second audio): look far.
    ctx->probesize = 20 * 1024 * 1024;
    ctx->max_analyze_duration = 10 * AV_TIME_BASE;
    if (avformat_find_stream_info(ctx, nullptr) < 0) {
        closeFormat(&ctx);
        return nullptr;
    }
    // The disc's tables and the demuxer's streams are joined by id; a stream without a match or a
    // language keeps what the demuxer found.
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVStream* st = ctx->streams[i];
        for (const DiscStream& ds : title_.streams)
            if (ds.id == st->id && !ds.language.empty())
                av_dict_set(&st->metadata, "language", ds.language.c_str(), 0);
    }
    // The demuxer cannot know the title's length from a byte stream.
    if (title_.durationUs > 0)
        ctx->duration = int64_t(title_.durationUs);
    return ctx;
}

void DiscTitleStream::closeFormat(AVFormatContext** ctx)
{
    if (!ctx || !*ctx)
        return;
    // avformat_close_input() frees the context but leaves custom I/O alone, so pb is saved first
    // and released afterwards. The buffer is freed through pb because FFmpeg may have replaced the
    // one openFormat() allocated.
    AVIOContext* pb = (*ctx)->pb;
    avformat_close_input(ctx);
    if (pb) {
        av_freep(&pb->buffer);
        avio_context_free(&pb);
    }
}

void SectorTitleStream::addRun(uint64_t first, uint32_t count)
{
    if (count == 0)
        return;
    // The total so far becomes the run's first logical sector: runs (100, 10) and (500, 5) start
    // at logical 0 and 10 and make 15 sectors in all.
    runs_.push_back({first, count, totalSectors_});
    totalSectors_ += count;
}

int SectorTitleStream::read(uint8_t* buf, int size)
{
    int done = 0;
    while (done < size) {
        // Bytes already copied are returned before an error is reported; the next call then gives
        // -1, as error_ stays set until a seek().
        if (!fill())
            return done > 0 ? done : (error_ ? -1 : 0);
        const int64_t inCache = pos_ - cacheStart_;
        const int n = int(std::min<int64_t>(size - done, cacheBytes_ - inCache));
        std::memcpy(buf + done, cache_.data() + inCache, size_t(n));
        done += n;
        pos_ += n;
    }
    return done;
}

int64_t SectorTitleStream::seek(int64_t pos)
{
    // The end itself is a valid position; reading there gives 0.
    if (pos < 0 || pos > size())
        return -1;
    pos_ = pos;
    error_ = false;
    return pos_;
}

// Makes the cache hold pos_; false at the end or on a read error.
bool SectorTitleStream::fill()
{
    if (pos_ >= cacheStart_ && pos_ < cacheStart_ + cacheBytes_)
        return true;
    if (pos_ >= size() || error_)
        return false;
    const uint64_t sector = uint64_t(pos_) / uint64_t(sectorBytes_);
    const Run* run = nullptr;
    for (const Run& r : runs_)
        if (sector >= r.logical && sector < r.logical + r.count)
            run = &r;
    if (!run)
        return false;
    // Logical sector 12 in a run with logical 10, first 500 and count 5 has offset 2: the read
    // starts at 502 and takes 3 sectors. It must stop at the run's end because the next run may
    // lie elsewhere on the medium.
    const uint64_t offset = sector - run->logical;
    const uint32_t count = uint32_t(std::min<uint64_t>(kCacheSectors, run->count - offset));
    cache_.resize(size_t(kCacheSectors) * size_t(sectorBytes_));
    const int got = readSectors(run->first + offset, count, cache_.data());
    if (got <= 0) {
        error_ = true;
        return false;
    }
    // The cache starts at the sector's boundary even when pos_ is inside it, which is why read()
    // subtracts cacheStart_. A short read is kept, and the next fill() goes on from its end.
    cacheStart_ = int64_t(sector) * sectorBytes_;
    cacheBytes_ = int64_t(std::min<uint32_t>(uint32_t(got), count)) * sectorBytes_;
    return true;
}

} // namespace jx
