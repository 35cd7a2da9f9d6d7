// Which FFmpeg encoder serves one of our codec ids, and how our quality,
// profile and option settings become that encoder's own controls.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

namespace jx {

class EncoderChoice
{
public:
    // id 0: the container's usual codec. Null when this build has none.
    static const AVCodec* video(unsigned ourId, const AVOutputFormat* format);
    static const AVCodec* audio(unsigned ourId, const AVOutputFormat* format);

    // Fills rate control, profile and preset; options collects what goes
    // to avcodec_open2.
    static void setupVideo(AVCodecContext* enc, const ConvertSettings& s, AVDictionary** options);
    static void setupAudio(AVCodecContext* enc, const ConvertSettings& s, AVDictionary** options);
    // The rate (bps) nearest to wanted that the codec's encoder takes at
    // that sample rate and channel count; wanted itself when it has no
    // fixed set.
    static int64_t allowedAudioRate(AVCodecID id, int sampleRate, int channels, int64_t wanted);

    static AVPixelFormat pixelFormat(const AVCodec* codec, AVPixelFormat source);
    static AVSampleFormat sampleFormat(const AVCodec* codec, AVSampleFormat source);
    static int sampleRate(const AVCodec* codec, int wanted);
};

} // namespace jx
