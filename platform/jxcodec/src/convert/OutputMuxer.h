// The output file: container, streams, head, interleaved packets, tail.
// Remembers the first write error; removes what it wrote when discarded.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <string>
#include <vector>

namespace jx {

class OutputMuxer
{
public:
    OutputMuxer() = default;
    ~OutputMuxer();
    OutputMuxer(const OutputMuxer&) = delete;
    OutputMuxer& operator=(const OutputMuxer&) = delete;

    // format: a muxer name; empty or "Original" takes sourceFormat's first
    // name, then the target's extension.
    bool create(const std::string& target, const std::string& format, const std::string& sourceFormat);
    AVFormatContext* context() const { return ctx_; }
    const AVOutputFormat* format() const { return ctx_ ? ctx_->oformat : nullptr; }
    bool wantsGlobalHeader() const;
    // MP4, MOV and their kin (3GP, PSP, F4V, ...): one muxer family with one
    // codec-tag table.
    bool isMovFamily() const;
    // 1 takes, 0 refuses, -1 unknown (the head decides).
    int accepts(AVCodecID id) const;

    AVStream* addStream();
    void addChapters(const std::vector<ChapterMark>& chapters);
    bool writeHead();

    // pkt's times are in tb; the packet is consumed.
    bool write(AVPacket* pkt, AVRational tb);
    // Writes the tail and closes the file; false on any write error.
    bool finish();
    // Closes, and deletes the file when this muxer created it.
    void discard();
    bool failed() const { return failed_; }

private:
    void closeFile();

    AVFormatContext* ctx_ = nullptr;
    std::string path_;
    bool fileOpened_ = false;
    bool created_ = false;
    bool headWritten_ = false;
    bool finished_ = false;
    bool failed_ = false;
    // Per stream: the last decode time written, in the stream's time base,
    // and whether a time moved on was said.
    std::vector<int64_t> lastDts_;
    std::vector<bool> dtsMoved_;
};

} // namespace jx
