#include "platform/jxcodec/src/input/DemuxSource.h"

#include "platform/jxcodec/src/input/DiscSource.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/Interrupt.h"
#include "platform/jxcodec/src/input/MemoryStream.h"
#include "platform/jxcodec/src/input/PipeReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace jx {

DemuxSource::DemuxSource() = default;

DemuxSource::~DemuxSource()
{
    close();
}

void DemuxSource::close()
{
    if (reader_ == Reader::Disc) {
        DiscTitleStream::closeFormat(&ctx_);
        disc_.reset();
        reader_ = Reader::None;
    }
    if (ctx_)
        avformat_close_input(&ctx_);
    freeReader();
    bytes_.reset();
    path_.clear();
}

void DemuxSource::freeReader()
{
    if (reader_ == Reader::Memory)
        MemoryStream::freeReader(&io_);
    else if (reader_ == Reader::Pipe)
        PipeReader::freeReader(&io_);
    io_ = nullptr;
    reader_ = Reader::None;
}

std::string DemuxSource::head(size_t size) const
{
    if (bytes_) {
        const std::vector<uint8_t>& all = bytes_->bytes();
        return std::string(all.begin(), all.begin() + std::min(size, all.size()));
    }
    if (path_.empty() || reader_ == Reader::Pipe || reader_ == Reader::Disc)
        return {};
    std::string data(size, '\0');
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f)
        return {};
    data.resize(std::fread(&data[0], 1, size, f));
    std::fclose(f);
    return data;
}

bool DemuxSource::openFile(const std::string& path, Interrupt& interrupt)
{
    close();
    AVIOContext* pipe = nullptr;
    ctx_ = openLocal(path, interrupt.callback(), &pipe);
    if (!ctx_)
        return false;
    io_ = pipe;
    reader_ = pipe ? Reader::Pipe : Reader::None;
    path_ = path;
    return true;
}

void DemuxSource::limitDecoder(AVCodecContext* dec)
{
    dec->max_pixels = kMaxPixels;
    if (int64_t(dec->width) * dec->height > int64_t(3840) * 2160 && (dec->thread_count == 0 || dec->thread_count > 2))
        dec->thread_count = 2;
}

AVFormatContext* DemuxSource::openLocal(const std::string& path, AVIOInterruptCB interrupt, AVIOContext** pipe)
{
    *pipe = nullptr;
    struct stat st;
    const bool found = !path.empty() && stat(path.c_str(), &st) == 0;
    if (!found || S_ISDIR(st.st_mode)) {
        debugSay("opening %s failed: %s", path.c_str(),
                 path.empty() ? "no name"
                     : !found ? std::strerror(errno)
                              : "a folder with no disc title");
        return nullptr;
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0)
        debugSay("opening %s failed: the file is empty", path.c_str());
    if (S_ISREG(st.st_mode))
        return st.st_size == 0 ? nullptr : openInput(("file:" + path).c_str(), nullptr, interrupt);
    // FFmpeg's file protocol would block in open() on a FIFO without writer.
    AVIOContext* io = PipeReader::open(path, interrupt);
    if (!io)
        return nullptr;
    AVFormatContext* ctx = openInput("", io, interrupt);
    if (!ctx)
        PipeReader::freeReader(&io);
    *pipe = io;
    return ctx;
}

bool DemuxSource::openDiscTitle(const std::string& path, int title, Interrupt& interrupt)
{
    close();
    disc_ = DiscTitleStream::open(path, title, interrupt.callback());
    if (!disc_)
        return false;
    ctx_ = disc_->openFormat();
    if (!ctx_) {
        disc_.reset();
        return false;
    }
    reader_ = Reader::Disc;
    path_ = path;
    return true;
}

bool DemuxSource::openStream(const MemoryStream& stream, Interrupt& interrupt)
{
    close();
    if (stream.bytes().empty())
        return false;
    bytes_ = std::make_unique<MemoryStream>(stream.bytes().data(), stream.bytes().size());
    AVIOContext* io = bytes_->newReader();
    if (io && openWith("", io, Reader::Memory, interrupt))
        return true;
    bytes_.reset();
    return false;
}

bool DemuxSource::openWith(const char* url, AVIOContext* io, Reader reader, Interrupt& interrupt)
{
    io_ = io;
    reader_ = reader;
    ctx_ = openInput(url, io_, interrupt.callback());
    if (!ctx_) {
        freeReader();
        return false;
    }
    return true;
}

namespace {
using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
IoOpen g_defaultIoOpen = nullptr; // FFmpeg's own, the same for every context

// A source reads itself only: a playlist, a reference or a sequence
// pattern inside it must not make the demuxer open the files beside it.
int openOwnUrlOnly(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    if (!url || !s->url || std::strcmp(url, s->url) != 0 || !g_defaultIoOpen)
        return AVERROR(EPERM);
    return g_defaultIoOpen(s, pb, url, flags, options);
}

// Demuxers that read further files or addresses named inside the source
// (manifests, playlists, lists, session descriptions): a source opens
// only itself. The vobsub demuxer's .sub beside its .idx is named by the
// source's own name, not by its content, and stays allowed.
constexpr const char* kNestingDemuxers[] = {"concat", "dash", "hls", "imf", "rtp", "rtsp", "sap", "sdp"};

bool nestingDemuxer(const AVInputFormat* f)
{
    if (!f || !f->name)
        return false;
    // A demuxer may go by several names ("mov,mp4,m4a").
    const std::string names = std::string(",") + f->name + ",";
    for (const char* n : kNestingDemuxers)
        if (names.find(std::string(",") + n + ",") != std::string::npos)
            return true;
    return false;
}

// Every demuxer of the build but the nesting ones, for FFmpeg's own check
// between the probe and the header read (where a nesting demuxer would
// already open what its source names).
const char* allowedDemuxers()
{
    static const std::string list = [] {
        std::string all;
        void* it = nullptr;
        while (const AVInputFormat* f = av_demuxer_iterate(&it)) {
            if (nestingDemuxer(f))
                continue;
            if (!all.empty())
                all += ',';
            all += f->name;
        }
        return all;
    }();
    return list.c_str();
}

// Only for the message of a failed open: what the source probes as.
const AVInputFormat* probedFormat(const char* url, AVIOInterruptCB interrupt)
{
    if (!*url)
        return nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVIOContext* pb = nullptr;
    const int r = avio_open2(&pb, url, AVIO_FLAG_READ, &interrupt, &options);
    av_dict_free(&options);
    if (r < 0)
        return nullptr;
    const AVInputFormat* f = nullptr;
    if (av_probe_input_buffer2(pb, &f, url, nullptr, 0, 0) < 0)
        f = nullptr;
    avio_closep(&pb);
    return f;
}
} // namespace

AVFormatContext* DemuxSource::openInput(const char* url, AVIOContext* io, AVIOInterruptCB interrupt)
{
    AVFormatContext* ctx = avformat_alloc_context();
    if (!ctx)
        return nullptr;
    ctx->interrupt_callback = interrupt;
    if (io) {
        ctx->pb = io;
        ctx->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    if (!g_defaultIoOpen)
        g_defaultIoOpen = ctx->io_open;
    ctx->io_open = &openOwnUrlOnly;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "pattern_type", "none", 0); // image2: the name is one file
    av_dict_set(&options, "format_whitelist", allowedDemuxers(), 0);
    const int rc = avformat_open_input(&ctx, url, nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        const AVInputFormat* f = rc == AVERROR(EINVAL) ? probedFormat(url, interrupt) : nullptr;
        if (nestingDemuxer(f))
            debugSay("opening %s failed: it is a %s list of other files, which is not read", url, f->name);
        else
            debugSay("opening %s failed: %s", *url ? url : "a stream", errorText(rc).c_str());
        return nullptr; // freed by avformat_open_input
    }
    // The probe decodes a picture: a huge declared size must not take the
    // memory of the machine.
    std::vector<AVDictionary*> codecOptions(ctx->nb_streams, nullptr);
    for (AVDictionary*& d : codecOptions)
        av_dict_set_int(&d, "max_pixels", kMaxPixels, 0);
    const int found = avformat_find_stream_info(ctx, codecOptions.empty() ? nullptr : codecOptions.data());
    for (AVDictionary*& d : codecOptions)
        av_dict_free(&d);
    if (found < 0 || (interrupt.callback && interrupt.callback(interrupt.opaque))) {
        debugSay("reading the streams of %s failed: %s", *url ? url : "a stream",
                 found < 0 ? errorText(found).c_str() : "interrupted");
        avformat_close_input(&ctx);
        return nullptr;
    }
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        if (DisplayTurn::unapplied(ctx->streams[i]))
            debugSay("stream %u of %s: its display matrix is not a quarter turn and is not applied", i,
                     *url ? url : "a stream");
    return ctx;
}

} // namespace jx
