// Decode one source stream, filter it to the output's picture or sound,
// encode. The encoder lives for the whole output; the decoder and the
// filter chain are rebuilt for every source attached (merges), which is
// how later sources are scaled and resampled to what the first one fixed.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/edit/FilterChain.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jx {

class EditRenderer;
class OutputMuxer;

class EncoderPipeline
{
public:
    // Writes one encoded packet (times in tb); false when the write failed.
    using Emit = std::function<bool(AVPacket*, AVRational tb)>;

    enum Error
    {
        None = 0,
        Decode = 1,
        Encode = 2,
        Write = 3
    };

    EncoderPipeline(AVMediaType kind, Emit emit);
    ~EncoderPipeline();
    EncoderPipeline(const EncoderPipeline&) = delete;
    EncoderPipeline& operator=(const EncoderPipeline&) = delete;

    // Attaches the first source and opens the encoder from what its chain
    // gives; adds the output stream to mux. Times are the source's own
    // microseconds; end INT64_MAX for none.
    // The file a record's embedded subtitle choice is read from; before open().
    void setEditSource(const std::string& path) { editSource_ = path; }
    bool open(const AVCodec* codec, const ConvertSettings& s, const AVStream* first, int64_t startUs, int64_t endUs,
              OutputMuxer& mux);
    // The edits of the next attached source (a merge task's own record);
    // the output's size and format stay what the first source fixed.
    void setEdits(const ConvertSettings& s);
    // A further source, appended at offsetUs of output time.
    bool attach(const AVStream* in, int64_t startUs, int64_t endUs, int64_t offsetUs);
    // Range of an attached source that was opened before the range was known.
    void setRange(int64_t startUs, int64_t endUs);

    bool push(const AVPacket* pkt);
    // Drains the decoder and the chain of the attached source.
    bool endSource();
    // Drains the encoder.
    bool finish();
    // Sound: silence from the end of what was encoded up to untilUs of
    // output time, so a merged source without sound keeps the rest in step.
    bool fillSilence(int64_t untilUs);
    // Picture: black frames up to untilUs, for a merged source without one.
    bool fillBlack(int64_t untilUs);

    int sourceIndex() const { return sourceIndex_; }
    int outputIndex() const { return outputIndex_; }
    // Past the end of the range: later packets of this source are not needed.
    bool done() const { return done_; }
    int error() const { return error_; }
    // End of what has been encoded, output microseconds.
    int64_t endUs() const { return endUs_; }

private:
    bool openDecoder(const AVStream* in);
    // The steps of open().
    bool choosePicture(const AVCodec* codec, const ConvertSettings& s, const AVStream* first);
    bool chooseSound(const AVCodec* codec, const ConvertSettings& s);
    bool openEncoder(const AVCodec* codec, const ConvertSettings& s, OutputMuxer& mux);
    bool addOutputStream(const AVCodec* codec, const ConvertSettings& s, const AVStream* first, OutputMuxer& mux);
    // like: a decoded frame whose picture or sound the chain takes; null
    // for what the decoder announces.
    bool buildChain(const AVFrame* like = nullptr);
    bool inputChanged(const AVFrame* frame) const;
    // Size and sample aspect of the pictures the chain will get from a
    // decoded w x h picture of sample aspect sar (turned upright, edited).
    void expectedPicture(int* w, int* h, AVRational* sar) const;
    bool decodeSend(const AVPacket* pkt);
    bool filterFrame(AVFrame* frame);
    // A packet or frame the decoder refused: true while it may be skipped.
    bool refused(int code);
    static constexpr int kRefusedInRow = 100;
    int refusedInRow_ = 0;
    // Through the sound edits, then on to the chain.
    bool filterEdited(AVFrame* frame);
    bool feedChain(AVFrame* frame);
    bool drainChain();
    // End of the chain's input (the last picture's end for pictures).
    int closeChain();
    bool encode(AVFrame* frame);

    AVMediaType kind_;
    Emit emit_;
    const AVStream* in_ = nullptr;
    AVCodecContext* dec_ = nullptr;
    AVCodecContext* enc_ = nullptr;
    FilterChain chain_;
    // The record's edits; null when it has none of this kind.
    std::unique_ptr<EditRenderer> edits_;
    UprightPicture upright_; // the source's display turn, before edits
    bool turnFailed_ = false;
    std::string editSource_;
    int rate_ = 100;
    bool editsOpen_ = false;
    AVFrame* edited_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* filtered_ = nullptr;
    AVPacket* packet_ = nullptr;
    bool opened_ = false;
    bool chainDirty_ = true;

    int sourceIndex_ = -1;
    int outputIndex_ = -1;
    int64_t startUs_ = 0, endLimitUs_ = INT64_MAX, offsetUs_ = 0;
    int64_t offsetTicks_ = 0; // offset in the encoder's time base
    int64_t endUs_ = 0;
    int64_t lastPts_ = INT64_MIN;
    int64_t shiftTicks_ = 0;              // range start, subtracted before the chain
    int64_t lastEndPts_ = AV_NOPTS_VALUE; // end of the last picture in the chain's times
    bool done_ = false;
    int error_ = None;

    // What the chain was built for.
    int inWidth_ = 0, inHeight_ = 0, inFormat_ = -1, inRate_ = 0;
    AVChannelLayout inLayout_{};

    // Fixed by the first source.
    int width_ = 0, height_ = 0;
    AVPixelFormat pixFmt_ = AV_PIX_FMT_NONE;
    AVRational frameRate_{0, 1};
    AVRational sar_{0, 1};
    int sampleRate_ = 0;
    AVSampleFormat sampleFmt_ = AV_SAMPLE_FMT_NONE;
    AVChannelLayout layout_{};
};

} // namespace jx
