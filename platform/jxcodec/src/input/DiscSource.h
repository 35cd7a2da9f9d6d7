// DVD-Video and Blu-ray sources: which paths are discs, their titles with
// durations, chapters and stream languages, and a title's content as a byte
// stream that FFmpeg demuxes (MPEG-PS for DVD cells, MPEG-TS for Blu-ray
// playlists). FFmpeg here reads no disc structure itself: libdvdread and
// libbluray do.
//
// Reused by the information, converter, merger and player modules through
// readDiscInfo() and DiscTitleStream::open().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/jxcodec/src/input/AvHeaders.h"

namespace jx {

enum class DiscKind
{
    None = 0,
    Dvd = 1,
    Bluray = 2,
    AudioCd = 3
};

struct DiscChapter
{
    uint64_t startUs = 0;
    uint64_t durationUs = 0;
    std::string title;
};

// A stream the disc's own tables describe. id is the stream id FFmpeg's
// demuxer gives it (DVD: 0x80+n AC-3, 0x88+n DTS, 0xa0+n LPCM, 0xc0+n MPEG
// audio, 0x20+n subpictures; Blu-ray: the PID).
struct DiscStream
{
    char kind = 'a'; // 'v', 'a' or 's'
    int id = 0;
    std::string language; // ISO 639-2 as on the disc ("eng"), or ""
};

struct DiscTitle
{
    int number = 0;   // 1-based, as the disc counts its titles
    std::string name; // "title_001"
    std::string clip; // Blu-ray: "00001.mpls"; DVD: ""
    uint64_t durationUs = 0;
    std::vector<DiscChapter> chapters;
    std::vector<DiscStream> streams;
};

struct DiscInfo
{
    DiscKind kind = DiscKind::None;
    std::string formatName; // "DVD", "Bluray" or "ACD"
    std::string volumeName;
    std::vector<DiscTitle> titles;
};

// A DVD-Video folder (holding VIDEO_TS, or VIDEO_TS itself), a DVD image,
// a Blu-ray folder (holding BDMV, or BDMV itself), a Blu-ray image, or an
// audio CD: a CD drive's device or a CUE sheet with its BIN image. An audio
// CD is one title holding every audio track, the tracks its chapters.
// Cheap: reads only the tables. Anything else is DiscKind::None.
DiscKind probeDisc(const std::string& path);

// Every real title, in disc order. False when the path is no readable disc.
bool readDiscInfo(const std::string& path, DiscInfo& info);

// One title's content. Not thread-safe: one reader at a time; the interrupt
// callback (the owner's cancel, the process-wide break) may fire from any
// thread and ends reads.
class DiscTitleStream
{
public:
    virtual ~DiscTitleStream();

    // titleIndex is 0-based. Null when the disc or the title cannot be
    // read, or the title is scrambled (no CSS here).
    static std::unique_ptr<DiscTitleStream> open(const std::string& path, int titleIndex,
                                                 AVIOInterruptCB interrupt = AVIOInterruptCB{nullptr, nullptr});

    const DiscTitle& title() const { return title_; }
    DiscKind kind() const { return kind_; }
    // The demuxer for the content: "mpeg" (DVD), "mpegts" (Blu-ray) or
    // "s16le" (audio CD: 44.1 kHz stereo).
    const char* demuxerName() const;

    // Opens and probes a demuxer over the content, with the disc's stream
    // languages set on the streams it finds. The context must be released
    // with closeFormat() before this object goes.
    AVFormatContext* openFormat();
    static void closeFormat(AVFormatContext** ctx);

    // Raw access (tests, and callers that demux themselves).
    virtual int read(uint8_t* buf, int size) = 0; // bytes, 0 at the end, <0 on error
    virtual int64_t seek(int64_t pos) = 0;        // absolute; new position or <0
    virtual int64_t size() const = 0;

protected:
    DiscTitleStream() = default;
    bool cancelled() const;

    DiscTitle title_;
    DiscKind kind_ = DiscKind::None;
    AVIOInterruptCB interrupt_{nullptr, nullptr};

private:
    static int readPacket(void* opaque, uint8_t* buf, int size);
    static int64_t seekPacket(void* opaque, int64_t offset, int whence);
};

// A title made of runs of fixed-size sectors (DVD cells, CD tracks), read
// through a small cache.
class SectorTitleStream : public DiscTitleStream
{
public:
    int read(uint8_t* buf, int size) override;
    int64_t seek(int64_t pos) override;
    int64_t size() const override { return int64_t(totalSectors_) * sectorBytes_; }

protected:
    explicit SectorTitleStream(int sectorBytes)
        : sectorBytes_(sectorBytes)
    {
    }
    // A run of sectors on the medium, in play order.
    void addRun(uint64_t first, uint32_t count);
    // Reads up to count sectors from first on the medium: how many it read,
    // 0 or less on an error.
    virtual int readSectors(uint64_t first, uint32_t count, uint8_t* out) = 0;

private:
    struct Run
    {
        uint64_t first;
        uint32_t count;
        uint64_t logical; // first sector in the title's own numbering
    };
    bool fill();

    static constexpr uint32_t kCacheSectors = 32;
    const int sectorBytes_;
    std::vector<Run> runs_;
    uint64_t totalSectors_ = 0;
    std::vector<uint8_t> cache_;
    int64_t cacheStart_ = 0;
    int64_t cacheBytes_ = 0;
    int64_t pos_ = 0;
    bool error_ = false;
};

// Internal: the halves.
bool readDvdInfo(const std::string& path, DiscInfo& info);
bool readBlurayInfo(const std::string& path, DiscInfo& info);
bool readAudioCdInfo(const std::string& path, DiscInfo& info);
std::unique_ptr<DiscTitleStream> openDvdTitle(const std::string& path, int titleIndex);
std::unique_ptr<DiscTitleStream> openBlurayTitle(const std::string& path, int titleIndex);
std::unique_ptr<DiscTitleStream> openAudioCdTitle(const std::string& path, int titleIndex);
bool looksLikeDvd(const std::string& path);
bool looksLikeBluray(const std::string& path);
bool looksLikeAudioCd(const std::string& path);

} // namespace jx
