// One source opened for conversion: the demuxer, the streams of the chosen
// program by kind, and reads that a stop (or the global break) interrupts.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/DiscSource.h"

#include <memory>
#include <string>
#include <vector>

namespace jx {

class MediaInput
{
public:
    MediaInput() = default;
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // interrupt: the owner's way out of a blocking open or read. A DVD,
    // Blu-ray or audio-CD path opens its title number `program`.
    bool open(const std::string& path, unsigned program, AVIOInterruptCB interrupt);
    void close();

    AVFormatContext* context() const { return ctx_; }
    // Streams of the program, per kind, in file order (attached pictures
    // are not video).
    const std::vector<int>& videoStreams() const { return video_; }
    const std::vector<int>& audioStreams() const { return audio_; }
    const std::vector<int>& subtitleStreams() const { return subtitle_; }
    bool isDvdTitle() const { return disc_ && disc_->kind() == DiscKind::Dvd; }
    // The audio track a default choice takes: the one marked default, else the first.
    int defaultAudio() const;

    // Source length in microseconds, 0 when unknown.
    uint64_t durationUs() const;
    // Key-frame seek to at or before timeUs (no-op at 0).
    bool seek(uint64_t timeUs);
    // av_read_frame; AVERROR_EOF at the end.
    int read(AVPacket* pkt);

private:
    // Demuxes the title disc_ holds.
    bool openDisc();

    AVFormatContext* ctx_ = nullptr;
    AVIOContext* pipe_ = nullptr; // the reader of a FIFO source
    std::unique_ptr<DiscTitleStream> disc_;
    std::vector<int> video_, audio_, subtitle_;
};

} // namespace jx
