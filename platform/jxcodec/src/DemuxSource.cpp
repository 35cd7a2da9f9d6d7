/*
 * Opens a media file, pipe, disc title or memory block as an FFmpeg format context and keeps what
 * that context reads from alive. Each open call first closes the previous source, so an object
 * holds one source at a time. The reader_ field records which kind of reader is in use, and
 * closing relies on it to release things the matching way and in the right order.
 */
#include "DemuxSource.h"

#include "DiscSource.h"

#include "AvHeaders.h"
#include "Interrupt.h"
#include "MemoryStream.h"
#include "PipeReader.h"

#include <algorithm>
#include <cstdio>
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
        // The format context reads through disc_, so it is closed first.
        DiscTitleStream::closeFormat(&ctx_);
        disc_.reset();
        reader_ = Reader::None;
    }
    if (ctx_)
        avformat_close_input(&ctx_);
    // avformat_close_input leaves a custom AVIOContext alone, so it is freed here, and bytes_
    // follows once its reader is gone.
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

// Returns up to size leading bytes without moving the demuxer, using the memory or a second file
// handle. Pipes and discs give an empty string; reading a pipe here would take bytes from the
// demuxer.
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
    // Cuts the buffer to what was read: a 10-byte file gives 10 bytes even if 64 were asked for.
    data.resize(std::fread(&data[0], 1, size, f));
    std::fclose(f);
    return data;
}

bool DemuxSource::openFile(const std::string& path, Interrupt& interrupt)
{
    close();
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    if (S_ISREG(st.st_mode)) {
        if (st.st_size == 0)
            return false;
        // The prefix stops FFmpeg from taking a name like "a:b.mp4" for a protocol called "a".
        const std::string url = "file:" + path;
        if (!openWith(url.c_str(), nullptr, Reader::None, interrupt))
            return false;
    } else {
        // FFmpeg's file protocol would block in open() on a FIFO without writer.
        AVIOContext* io = PipeReader::open(path, interrupt);
        if (!io || !openWith("", io, Reader::Pipe, interrupt))
            return false;
    }
    path_ = path;
    return true;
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
    // The reader comes from bytes_, not from the caller's stream, so bytes_ has to outlive it.
    AVIOContext* io = bytes_->newReader();
    if (io && openWith("", io, Reader::Memory, interrupt))
        return true;
    bytes_.reset();
    return false;
}

bool DemuxSource::openWith(const char* url, AVIOContext* io, Reader reader, Interrupt& interrupt)
{
    // Recorded before opening, so that freeReader can release the right kind of reader if opening
    // fails.
    io_ = io;
    reader_ = reader;
    ctx_ = openInput(url, io_, interrupt.callback());
    if (!ctx_) {
        freeReader();
        return false;
    }
    return true;
}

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
    AVDictionary* options = nullptr;
    // Keeps addresses named inside the input, as in a playlist, to local files.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int rc = avformat_open_input(&ctx, url, nullptr, &options);
    av_dict_free(&options);
    if (rc < 0)
        return nullptr;  // freed by avformat_open_input
    // Probing can end early without an error when interrupted, so the callback is asked once more.
    if (avformat_find_stream_info(ctx, nullptr) < 0 || (interrupt.callback && interrupt.callback(interrupt.opaque))) {
        avformat_close_input(&ctx);
        return nullptr;
    }
    return ctx;
}

}  // namespace jx
