// A side subtitle file copied into a lossless output beside its source:
// read whole at the open (such files are small) and written in step with
// the source's packets.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/MediaInput.h"
#include "platform/jxcodec/src/convert/StreamCopy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jx {

class OutputMuxer;

class SideSubtitleFeed
{
public:
    using CodecFor = std::function<AVCodecID(const AVStream* in)>;

    SideSubtitleFeed() = default;
    ~SideSubtitleFeed() { clear(); }
    SideSubtitleFeed(const SideSubtitleFeed&) = delete;
    SideSubtitleFeed& operator=(const SideSubtitleFeed&) = delete;

    // Opens the file, adds its first subtitle stream to the output (in the
    // codec codecFor picks) and reads its packets. False when the file is
    // unreadable, holds no subtitle or the container refuses it.
    bool open(const std::string& path, AVIOInterruptCB interrupt, OutputMuxer& mux, StreamCopy::Emit emit,
              const CodecFor& codecFor);
    bool active() const { return copy_ != nullptr; }
    // The range of the source's copies (StreamCopy::setRange).
    void setRange(int64_t zeroUs, int64_t dropUs, int64_t endUs);
    // Writes the packets up to sourceUs (the source's own microseconds).
    bool writeUntil(int64_t sourceUs);
    bool failed() const;
    void clear();

private:
    MediaInput input_;
    std::unique_ptr<StreamCopy> copy_;
    std::vector<AVPacket*> packets_;
    size_t next_ = 0;
};

} // namespace jx
