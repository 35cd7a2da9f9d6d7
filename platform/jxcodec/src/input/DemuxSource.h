// One opened source for FFmpeg's demuxers: a local file, a FIFO, or a
// MemoryStream. Owns the AVFormatContext and its reader, and hooks the
// owner's Interrupt into every open and read.
//
// Reusable by other modules (converter, merger, player):
//   DemuxSource src;
//   { Interrupt::Scope s(intr, gen); ok = src.openFile(path, intr); }
//   av_read_frame(src.context(), pkt) ... inside a Scope as well.
// Paths are always taken as local files ("file:" protocol only), so a name
// such as "concat:a|b" or "http://x" is just a file name.
//
// Its neighbours, for any module that reads media:
//   Interrupt     break / close / timeout hook for every open and read
//   ProgramList   the program numbering callers' indexes refer to
//   CodecIds      our codec ids <-> AVCodecID (the only place ids are mapped)
//   FrameGrabber  one decoded picture near a time
//   PictureEncoder, ImageBuffer   BMP / JPEG bytes sized by Image_GetSize
//   FrameHandle   the object behind Frame_ handles (player frame callbacks)
//   MemoryStream  bytes in memory as a source (Info_GetCoverImage)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVIOContext;
struct AVIOInterruptCB;

namespace jx {

class DiscTitleStream;
class Interrupt;
class MemoryStream;

class DemuxSource
{
public:
    // The largest picture any decoder of the library takes (8192 x 8192).
    static constexpr int64_t kMaxPixels = int64_t(8192) * 8192;
    // Before avcodec_open2 of any decoder: the picture cap, and few frame
    // threads for a huge picture (each holds pictures of its own).
    static void limitDecoder(AVCodecContext* dec);

    DemuxSource();
    ~DemuxSource();
    DemuxSource(const DemuxSource&) = delete;
    DemuxSource& operator=(const DemuxSource&) = delete;

    // Opens and probes the streams (avformat_find_stream_info). The caller
    // holds an Interrupt::Scope; `interrupt` must outlive the source.
    bool openFile(const std::string& path, Interrupt& interrupt);
    // Reads its own copy of the bytes: the stream may be freed at once.
    bool openStream(const MemoryStream& stream, Interrupt& interrupt);
    // One title (0-based) of a DVD or Blu-ray folder or image.
    bool openDiscTitle(const std::string& path, int title, Interrupt& interrupt);
    void close();

    bool isOpen() const { return ctx_ != nullptr; }
    AVFormatContext* context() const { return ctx_; }
    const std::string& path() const { return path_; }
    // Up to size bytes from the start of the source, read apart from the
    // demuxer ("" for a FIFO, whose bytes cannot be read twice).
    std::string head(size_t size) const;

    // The one way a source's demuxer is opened and probed: nested opens
    // (playlists, references) stay on local files. io: a custom reader
    // (the caller frees it on failure), or null to read url itself. Null
    // on failure or when interrupted.
    static AVFormatContext* openInput(const char* url, AVIOContext* io, AVIOInterruptCB interrupt);
    // The one way a local path is opened: a regular file through the file
    // protocol, a FIFO or device through PipeReader (never a blocking
    // open()). *pipe gets the reader to free after the context (null for a
    // file). Null on failure.
    static AVFormatContext* openLocal(const std::string& path, AVIOInterruptCB interrupt, AVIOContext** pipe);

private:
    enum class Reader
    {
        None,
        Memory,
        Pipe,
        Disc
    };
    bool openWith(const char* url, AVIOContext* io, Reader reader, Interrupt& interrupt);
    void freeReader();

    AVFormatContext* ctx_ = nullptr;
    AVIOContext* io_ = nullptr;
    Reader reader_ = Reader::None;
    std::string path_;
    std::unique_ptr<MemoryStream> bytes_;
    std::unique_ptr<DiscTitleStream> disc_;
};

} // namespace jx
