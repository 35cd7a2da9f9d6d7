// Subtitles burned into the picture: a side file or an embedded stream
// (the n-th subtitle stream of the source), read whole at open. Text
// subtitles go through FFmpeg's decoders to ASS events and are drawn by
// libass with the look settings applied to every style; bitmap subtitles
// (VobSub .idx/.sub, PGS .sup, DVB) are drawn as their pictures, scaled
// from their canvas to the frame.
//
// Look: size in points of a 288-line canvas (it scales with the frame),
// margins are fractions of the frame, alignment 0 bottom, 16 top,
// 32 middle; alpha 0-255 over every colour; scale in percent; delay in
// microseconds (positive shows later).
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <functional>
#include <tuple>
#include <memory>
#include <string>

namespace jx {

class DemuxSource;
class Interrupt;
class MemoryStream;

class SubtitleRenderer
{
public:
    SubtitleRenderer();
    ~SubtitleRenderer();
    SubtitleRenderer(const SubtitleRenderer&) = delete;
    SubtitleRenderer& operator=(const SubtitleRenderer&) = delete;

    // The record's choice: its side file, else its side subtitle in memory,
    // else its subtitle index in sourcePath, else closed captions. False
    // when there is nothing to draw.
    bool open(const ConvertSettings& s, const std::string& sourcePath);
    // streamOrdinal: among the file's subtitle streams.
    bool openFile(const std::string& path, int streamOrdinal);
    bool openData(const MemoryStream& data, int streamOrdinal);
    // Closed captions (EIA-608 in the pictures' A53 side data), shown as
    // they arrive: feed every decoded picture in order.
    bool openCaptions();
    void feedCaptions(const AVFrame* picture, int64_t timeUs);
    void setLook(const SubtitleLook& look);

    // frame must be AV_PIX_FMT_BGRA and writable. timeUs: source time.
    void draw(AVFrame* frame, int64_t timeUs);

    static bool wanted(const ConvertSettings& s);
    // Where a record's subtitle comes from: a renderer opens again when it changes.
    static auto source(const ConvertSettings& s)
    {
        return std::tie(s.tracks.subtitleFile, s.tracks.subtitleData, s.tracks.subtitleIndex, s.tracks.closedCaptions);
    }

private:
    bool openSource(const std::function<bool(DemuxSource&, Interrupt&)>& openDemux, int streamOrdinal);

    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace jx
