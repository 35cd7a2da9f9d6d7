// The Info_, MetaValue_ and Image_ calls of the C interface: handle checks and
// locking here, the work in InfoHandle.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/convert/CodecIds.h"
#include "platform/jxcodec/src/api/ImageBuffer.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"
#include "platform/jxcodec/src/input/InfoHandle.h"
#include "platform/jxcodec/src/input/MemoryStream.h"

#include <algorithm>
#include <new>
#include <limits>

using jx::DisplayTurn;
using jx::InfoHandle;
using Kind = jx::InfoHandle::Kind;

namespace {

// Runs f(handle, generation) under the handle's lock. The generation is read
// before the lock, so a close that arrives meanwhile interrupts the call.
template <typename R, typename F>
R withInfo(void* info, R absent, F f)
{
    // A handle that is not recognised answers absent before any lock is touched.
    InfoHandle* h = InfoHandle::fromHandle(info);
    if (!h)
        return absent;
    const unsigned generation = h->interrupt().generation();
    std::lock_guard<std::mutex> lock(h->mutex());
    // The lock is held for the whole of f, so a long open makes other calls on the same handle
    // wait. absent is also the fallback given to guarded, so callers can't tell a bad handle from
    // a failed call.
    return jx::guarded("an info call", absent, [&] { return f(*h, generation); });
}

// Fits a signed 64-bit value into the interface's unsigned: negative values become 0, and
// 5000000000 becomes 4294967295 instead of wrapping round.
unsigned clampU32(int64_t v)
{
    if (v <= 0)
        return 0;
    return v > int64_t(std::numeric_limits<unsigned>::max()) ? std::numeric_limits<unsigned>::max() : unsigned(v);
}

// Prefers the average rate and falls back on r_frame_rate, FFmpeg's guess at the base rate. With
// neither known it gives 0/1, whose numerator marks the rate as unknown.
AVRational frameRate(const AVStream* st)
{
    if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0)
        return st->avg_frame_rate;
    if (st->r_frame_rate.num > 0 && st->r_frame_rate.den > 0)
        return st->r_frame_rate;
    return AVRational{0, 1};
}

// Display aspect of the selected video stream, reduced.
void displayAspect(const AVStream* st, unsigned& x, unsigned& y)
{
    // Set first, so that each early return leaves the pair as 0:0.
    x = y = 0;
    const AVCodecParameters* par = st ? st->codecpar : nullptr;
    if (!par || par->width <= 0 || par->height <= 0)
        return;
    // The container's sample aspect wins over the codec's when it is set.
    AVRational sar = st->sample_aspect_ratio.num > 0 ? st->sample_aspect_ratio : par->sample_aspect_ratio;
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    int num = 0, den = 0;
    // The products are formed in 64 bits, as they may not fit an int. A 720x576 picture with
    // sample aspect 64:45 gives 46080:25920, reduced to 16:9.
    av_reduce(&num, &den, int64_t(par->width) * sar.num, int64_t(par->height) * sar.den, 1 << 30);
    x = unsigned(num);
    y = unsigned(den);
    // Comes last, because width and height above are those of the coded picture, before the
    // display turn is applied.
    DisplayTurn::of(st).upright(&x, &y);
}

// Length in microseconds, or 0 when the stream states none. A duration of 180000 in a time base of
// 1/90000 gives 2000000.
uint64_t streamDuration(const AVStream* st)
{
    if (!st || st->duration == AV_NOPTS_VALUE || st->duration <= 0)
        return 0;
    return uint64_t(av_rescale_q(st->duration, st->time_base, AVRational{1, AV_TIME_BASE}));
}

// Only a native-order layout holds a real mask in its union. For other orders the mask is guessed
// from the channel count alone: two channels give stereo, mask 3.
uint64_t channelMask(const AVCodecParameters* par)
{
    if (par->ch_layout.order == AV_CHANNEL_ORDER_NATIVE)
        return par->ch_layout.u.mask;
    AVChannelLayout guess;
    av_channel_layout_default(&guess, par->ch_layout.nb_channels);
    // FFmpeg has no default layout for some channel counts; the guess is then not in native order
    // and the mask is 0.
    const uint64_t mask = guess.order == AV_CHANNEL_ORDER_NATIVE ? guess.u.mask : 0;
    av_channel_layout_uninit(&guess);
    return mask;
}

// The code reported for closed captions, which are answered without looking at a stream's codec
// tag.
constexpr unsigned kCaptionCode = jx::fourccLow(' ', ' ', 'C', 'C');

} // namespace

// ---- Handles and opening ----

JX_API void* Info_Create(unsigned /*flags*/)
{
    // The caller owns the result and ends it with Info_Release; null when memory runs out.
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) InfoHandle; });
}

JX_API int Info_Release(void* info)
{
    InfoHandle* h = InfoHandle::fromHandle(info);
    if (!h)
        return 0;
    // Must come before the lock: a call blocked in an open or read holds the mutex, and without
    // the cancel this would wait until that call ended by itself.
    h->interrupt().cancel();
    {
        // The inner scope unlocks the mutex before the delete, since the mutex is part of the
        // handle and must not be destroyed while locked.
        std::lock_guard<std::mutex> lock(h->mutex());
        h->close();
    }
    delete h;
    return 1;
}

JX_API int Info_Close(void* info)
{
    InfoHandle* h = InfoHandle::fromHandle(info);
    if (!h)
        return 0;
    // Cancels before locking for the same reason as Info_Release, but the handle stays and can be
    // opened again.
    h->interrupt().cancel();
    std::lock_guard<std::mutex> lock(h->mutex());
    h->close();
    return 1;
}

JX_API int Info_Open(void* info, const char* path)
{
    if (!path)
        return 0;
    // gen was taken before the lock; openFile gets it so that a cancel made since then can be
    // noticed.
    return withInfo(info, 0, [&](InfoHandle& h, unsigned gen) { return h.openFile(path, gen) ? 1 : 0; });
}

JX_API int Info_OpenStream(void* info, void* stream)
{
    // The stream handle is checked before the info handle is locked, so a wrong one leaves the
    // info handle untouched.
    const jx::MemoryStream* s = jx::MemoryStream::fromHandle(stream);
    if (!s)
        return 0;
    return withInfo(info, 0, [&](InfoHandle& h, unsigned gen) { return h.openStream(*s, gen) ? 1 : 0; });
}

JX_API int Info_CheckDisc(void* info, const char* path)
{
    if (!path)
        return 0;
    // Takes no generation, unlike the opening calls.
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.checkDisc(path) ? 1 : 0; });
}

JX_API int Info_OpenDVD(void* info, const char* path)
{
    if (!path)
        return 0;
    return withInfo(info, 0, [&](InfoHandle& h, unsigned gen) { return h.openDisc(path, gen) ? 1 : 0; });
}

JX_API int Info_SetChapterMode(void* info, unsigned mode)
{
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.setChapterMode(mode) ? 1 : 0; });
}

// Makes a MemoryStream from the caller's bytes. The handle returned is the kind that
// Info_OpenStream and the Info_SetSubtlStream calls accept; no picture is read from a file here.
JX_API void* Info_GetCoverImage(const void* data, unsigned size, unsigned /*flags*/)
{
    if (!data || size == 0)
        return nullptr;
    return jx::guarded<void*>(__func__, nullptr, [&] { return new (std::nothrow) jx::MemoryStream(data, size); });
}

// Deletes a stream made by Info_GetCoverImage. Null or an unrecognised handle gives 0.
JX_API int Info_FreeCoverImage(void* stream)
{
    jx::MemoryStream* s = jx::MemoryStream::fromHandle(stream);
    if (!s)
        return 0;
    delete s;
    return 1;
}

// ---- Container and programs ----

JX_API const char* Info_GetFormatName(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) { return h.formatName(); });
}

JX_API uint64_t Info_GetDuration(void* info)
{
    // 0 also stands for an invalid handle, so it does not prove that a file is open.
    return withInfo<uint64_t>(info, 0, [](InfoHandle& h, unsigned) { return h.duration(); });
}

JX_API unsigned Info_GetProgrCount(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) { return h.programCount(); });
}

JX_API int Info_SetProgrIndex(void* info, unsigned index)
{
    // The index goes on unchecked; selectProgram decides whether it is acceptable, and its refusal
    // becomes 0.
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.selectProgram(index) ? 1 : 0; });
}

JX_API const char* Info_GetProgrName(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) { return h.programName(); });
}

// ---- Streams ----

JX_API int Info_HasVideo(void* info)
{
    return withInfo(info, 0, [](InfoHandle& h, unsigned) { return h.count(Kind::Video) > 0 ? 1 : 0; });
}

JX_API int Info_HasAudio(void* info)
{
    return withInfo(info, 0, [](InfoHandle& h, unsigned) { return h.count(Kind::Audio) > 0 ? 1 : 0; });
}

JX_API unsigned Info_GetVideoCount(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) { return h.count(Kind::Video); });
}

JX_API unsigned Info_GetAudioCount(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) { return h.count(Kind::Audio); });
}

JX_API unsigned Info_GetSubtlCount(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) { return h.count(Kind::Subtitle); });
}

JX_API int Info_SetVideoIndex(void* info, int index)
{
    // index is signed and passed on as it is, so the meaning of negative values is settled in
    // select.
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.select(Kind::Video, index) ? 1 : 0; });
}

JX_API int Info_SetAudioIndex(void* info, int index)
{
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.select(Kind::Audio, index) ? 1 : 0; });
}

JX_API int Info_SetSubtlIndex(void* info, int index)
{
    return withInfo(info, 0, [&](InfoHandle& h, unsigned) { return h.select(Kind::Subtitle, index) ? 1 : 0; });
}

// Runs f on the codec parameters of the selected stream of a kind.
template <typename R, typename F>
static R withStream(void* info, Kind kind, R absent, F f)
{
    // Adds one more case to withInfo: absent is also the answer when no stream of the kind is
    // selected. f runs under the handle's lock and may use st and its codecpar without a null
    // check.
    return withInfo<R>(info, absent, [&](InfoHandle& h, unsigned) -> R {
        const AVStream* st = h.selected(kind);
        return st ? f(h, st, st->codecpar) : absent;
    });
}

// ---- Video ----

JX_API unsigned Info_GetVideoWidth(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters* p) {
        // Reports the size as displayed. When the turn swaps the sides, a coded 1920x1080 picture
        // has width 1080.
        return clampU32(DisplayTurn::of(st).swapsSize() ? p->height : p->width);
    });
}

JX_API unsigned Info_GetVideoHeight(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters* p) {
        // Mirrors Info_GetVideoWidth; both must use the same swapsSize test, or the pair would no
        // longer describe one picture.
        return clampU32(DisplayTurn::of(st).swapsSize() ? p->width : p->height);
    });
}

JX_API unsigned Info_GetVideoAspectRatioX(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        unsigned x, y;
        // The ratio is worked out afresh in both aspect calls, and 0 in both means that the
        // picture size is unknown.
        displayAspect(st, x, y);
        return x;
    });
}

JX_API unsigned Info_GetVideoAspectRatioY(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        unsigned x, y;
        displayAspect(st, x, y);
        return y;
    });
}

JX_API unsigned Info_GetStreamValueA(void* info)
{
    // Bits per second as stated in the codec parameters; 0 when FFmpeg has no figure.
    return withStream(info, Kind::Video, 0u,
                      [](InfoHandle&, const AVStream*, const AVCodecParameters* p) { return clampU32(p->bit_rate); });
}

JX_API unsigned Info_GetStreamValueB(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        // Numerator of the frame rate, to be divided by Info_GetStreamValueC: 30000 and 1001 make
        // about 29.97. 0 means the rate is unknown.
        return unsigned(frameRate(st).num);
    });
}

JX_API unsigned Info_GetStreamValueC(void* info)
{
    // 1 for a stream of unknown rate, so that B / C never divides by zero.
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        return unsigned(frameRate(st).den);
    });
}

JX_API const char* Info_GetStreamValueD(void* info)
{
    return withStream<const char*>(info, Kind::Video, nullptr,
                                   [](InfoHandle& h, const AVStream*, const AVCodecParameters* p) {
                                       // The name is kept in a slot of the handle separate from
                                       // the audio and subtitle codec names, so asking for those
                                       // does not use this slot.
                                       return h.keep(InfoHandle::VideoCodec, avcodec_get_name(p->codec_id));
                                   });
}

JX_API unsigned Info_GetStreamValueE(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // Translates FFmpeg's id, whose numbering is not the one the interface uses.
        return jx::ourCodecId(p->codec_id);
    });
}

JX_API const char* Info_GetMediaValueA(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        // streamTag is given the kind and finds the stream itself, so withInfo is enough here.
        return h.streamTag(Kind::Video, "language", InfoHandle::VideoLanguage);
    });
}

JX_API const char* Info_GetMediaValueE(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        return h.streamTag(Kind::Video, "title", InfoHandle::VideoTitle);
    });
}

JX_API unsigned Info_GetMediaValueF(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // FFmpeg marks an unknown profile with a negative number; it is reported as all bits set,
        // because 0 is a real profile for some codecs. With no video stream the answer is 0.
        return p->profile == FF_PROFILE_UNKNOWN ? 0xFFFFFFFFu : unsigned(p->profile);
    });
}

JX_API unsigned Info_GetMediaValueM(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // Packs two values: pixel format plus one from bit 4 up, field order in the low four bits.
        // The plus one turns FFmpeg's "no format", -1, into 0. Planar YUV 4:2:0 (0) that is
        // progressive (1) gives 0x11.
        return (unsigned(p->format + 1) << 4) | (unsigned(p->field_order) & 0xF);
    });
}

JX_API uint64_t Info_GetMediaValueJ(void* info)
{
    return withStream<uint64_t>(info, Kind::Video, 0, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        // A count stated by the container is used as it is; otherwise the number is estimated from
        // duration and rate.
        if (st->nb_frames > 0)
            return uint64_t(st->nb_frames);
        const AVRational rate = frameRate(st);
        const uint64_t us = streamDuration(st);
        // Ten seconds at 30000/1001 is 10000000 * 30000 / (1001 * 1000000) = 299.7, rounded to
        // 300. An unknown rate or duration gives 0.
        return rate.num > 0 ? uint64_t(av_rescale(int64_t(us), rate.num, int64_t(rate.den) * AV_TIME_BASE)) : 0;
    });
}

JX_API unsigned Info_GetMediaValueH(void* info)
{
    return withStream(info, Kind::Video, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // Length of the bytes returned by Info_GetMediaValueO; callers need both, as the data has
        // no terminator to search for.
        return clampU32(p->extradata_size);
    });
}

JX_API const unsigned char* Info_GetMediaValueO(void* info)
{
    return withStream<const unsigned char*>(
        info, Kind::Video, nullptr, [](InfoHandle& h, const AVStream*, const AVCodecParameters* p) {
            // Uses the VideoExtra slot, apart from the audio and subtitle ones, so the three
            // extradata answers do not share storage.
            return h.keepBytes(InfoHandle::VideoExtra, p->extradata, p->extradata_size);
        });
}

// ---- Audio ----

JX_API const char* Info_GetAudioCodecName(void* info)
{
    return withStream<const char*>(info, Kind::Audio, nullptr,
                                   [](InfoHandle& h, const AVStream*, const AVCodecParameters* p) {
                                       // Same scheme as the video codec name, with the AudioCodec
                                       // slot.
                                       return h.keep(InfoHandle::AudioCodec, avcodec_get_name(p->codec_id));
                                   });
}

JX_API const char* Info_GetAudioLanguage(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        return h.streamTag(Kind::Audio, "language", InfoHandle::AudioLanguage);
    });
}

JX_API const char* Info_GetAudioTitle(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        return h.streamTag(Kind::Audio, "title", InfoHandle::AudioTitle);
    });
}

JX_API unsigned Info_GetTrackValueA(void* info)
{
    return withStream(info, Kind::Audio, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // The same translation as for video, so both kinds of codec share one numbering.
        return jx::ourCodecId(p->codec_id);
    });
}

JX_API unsigned Info_GetTrackValueB(void* info)
{
    return withStream(info, Kind::Audio, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        return clampU32(p->sample_rate);
    });
}

JX_API uint64_t Info_GetTrackValueC(void* info)
{
    // Gives 0 when no layout is known and none can be guessed; Info_GetTrackValueD still reports
    // the channel count.
    return withStream<uint64_t>(
        info, Kind::Audio, 0, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) { return channelMask(p); });
}

JX_API unsigned Info_GetTrackValueD(void* info)
{
    return withStream(info, Kind::Audio, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        return clampU32(p->ch_layout.nb_channels);
    });
}

JX_API unsigned Info_GetTrackValueE(void* info)
{
    // Can be 0 for a valid stream, when the codec parameters carry no bit rate.
    return withStream(info, Kind::Audio, 0u,
                      [](InfoHandle&, const AVStream*, const AVCodecParameters* p) { return clampU32(p->bit_rate); });
}

JX_API uint64_t Info_GetMediaValueB(void* info)
{
    return withStream<uint64_t>(info, Kind::Audio, 0, [](InfoHandle& h, const AVStream* st, const AVCodecParameters*) {
        // A stream without a length of its own answers with the duration of the whole file, so 0
        // appears only when that is 0 too or no audio is selected.
        const uint64_t own = streamDuration(st);
        return own ? own : h.duration();
    });
}

JX_API unsigned Info_GetMediaValueK(void* info)
{
    return withStream(info, Kind::Audio, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // The raw figure is the real precision and wins when known: 24-bit sound stored in 32-bit
        // samples can report 24, not 32. The coded size is the fallback.
        return clampU32(p->bits_per_raw_sample > 0 ? p->bits_per_raw_sample : p->bits_per_coded_sample);
    });
}

JX_API unsigned Info_GetMediaValueG(void* info)
{
    return withStream(info, Kind::Audio, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // Length for Info_GetMediaValueD; 0 when the codec has no extradata.
        return clampU32(p->extradata_size);
    });
}

JX_API const unsigned char* Info_GetMediaValueD(void* info)
{
    return withStream<const unsigned char*>(
        info, Kind::Audio, nullptr, [](InfoHandle& h, const AVStream*, const AVCodecParameters* p) {
            return h.keepBytes(InfoHandle::AudioExtra, p->extradata, p->extradata_size);
        });
}

// ---- Subtitles ----

JX_API const char* Info_GetSubtlCodecName(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) -> const char* {
        // Captions are tested first, because their codec name is fixed and does not come from the
        // parameters of a selected stream.
        if (h.selectedIsCaptions())
            return h.keep(InfoHandle::SubtlCodec, avcodec_get_name(AV_CODEC_ID_EIA_608));
        const AVStream* st = h.selected(Kind::Subtitle);
        // Null here means that neither captions nor a subtitle stream is selected.
        return st ? h.keep(InfoHandle::SubtlCodec, avcodec_get_name(st->codecpar->codec_id)) : nullptr;
    });
}

JX_API const char* Info_GetSubtlLanguage(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        return h.streamTag(Kind::Subtitle, "language", InfoHandle::SubtlLanguage);
    });
}

JX_API const char* Info_GetSubtlTitle(void* info)
{
    return withInfo<const char*>(info, nullptr, [](InfoHandle& h, unsigned) {
        return h.streamTag(Kind::Subtitle, "title", InfoHandle::SubtlTitle);
    });
}

JX_API unsigned Info_GetMediaValueC(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) -> unsigned {
        // Same order as in Info_GetSubtlCodecName, so that name and code describe the same
        // selection.
        if (h.selectedIsCaptions())
            return kCaptionCode;
        const AVStream* st = h.selected(Kind::Subtitle);
        if (!st)
            return 0;
        // The container's own tag is preferred; the translated codec id is used only when the tag
        // is 0.
        return st->codecpar->codec_tag ? st->codecpar->codec_tag : jx::ourCodecId(st->codecpar->codec_id);
    });
}

JX_API uint64_t Info_GetMediaValueL(void* info)
{
    return withStream<uint64_t>(info, Kind::Subtitle, 0, [](InfoHandle&, const AVStream* st, const AVCodecParameters*) {
        // Unlike the audio call, this does not fall back on the file's duration: 0 means the
        // subtitle stream states none.
        return streamDuration(st);
    });
}

JX_API unsigned Info_GetMediaValueI(void* info)
{
    return withStream(info, Kind::Subtitle, 0u, [](InfoHandle&, const AVStream*, const AVCodecParameters* p) {
        // Length for Info_GetMediaValueN, limited to 0 and above by clampU32.
        return clampU32(p->extradata_size);
    });
}

JX_API const unsigned char* Info_GetMediaValueN(void* info)
{
    return withStream<const unsigned char*>(
        info, Kind::Subtitle, nullptr, [](InfoHandle& h, const AVStream*, const AVCodecParameters* p) {
            return h.keepBytes(InfoHandle::SubtlExtra, p->extradata, p->extradata_size);
        });
}

JX_API int Info_SetSubtlFile(void* info, const char* path)
{
    // Shorthand for index 0 in the side file.
    return Info_SetSubtlFileEx(info, path, 0, 0);
}

JX_API int Info_SetSubtlFileEx(void* info, const char* path, unsigned index, unsigned /*reserved*/)
{
    // path is not tested for null here, unlike in Info_Open; it reaches setSideSubtitleFile as
    // given.
    return withInfo(info, 0,
                    [&](InfoHandle& h, unsigned gen) { return h.setSideSubtitleFile(path, index, gen) ? 1 : 0; });
}

JX_API int Info_SetSubtlStream(void* info, void* stream)
{
    return Info_SetSubtlStreamEx(info, stream, 0, 0);
}

JX_API int Info_SetSubtlStreamEx(void* info, void* stream, unsigned index, unsigned /*reserved*/)
{
    const jx::MemoryStream* s = jx::MemoryStream::fromHandle(stream);
    // Null is let through as a null stream, while a non-null handle that is not a MemoryStream is
    // refused before the info handle is locked.
    if (stream && !s)
        return 0;
    return withInfo(info, 0,
                    [&](InfoHandle& h, unsigned gen) { return h.setSideSubtitleStream(s, index, gen) ? 1 : 0; });
}

JX_API int Info_EnableClosedCaption(void* info, unsigned on)
{
    // Any nonzero value switches captions on. The call carries a generation, so like an open it
    // can be interrupted by a close.
    return withInfo(info, 0, [&](InfoHandle& h, unsigned gen) { return h.enableClosedCaptions(on != 0, gen) ? 1 : 0; });
}

// ---- Metadata and chapters ----

JX_API const void* Info_GetMetaData(void* info, const char* key)
{
    // The result is opaque to callers: its bytes and length are read with MetaValue_GetData and
    // MetaValue_GetSize.
    return withInfo<const void*>(info, nullptr, [&](InfoHandle& h, unsigned) { return h.metaData(key); });
}

JX_API const unsigned char* MetaValue_GetData(const void* value)
{
    // value must be null or a pointer from Info_GetMetaData: it is cast without a tag check,
    // unlike the handles.
    return value ? static_cast<const JXMetaValue*>(value)->data : nullptr;
}

JX_API unsigned MetaValue_GetSize(const void* value)
{
    // Gives the length that belongs to MetaValue_GetData; null answers 0.
    return value ? static_cast<const JXMetaValue*>(value)->size : 0;
}

JX_API unsigned Info_GetChapterCount(void* info)
{
    return withInfo(info, 0u, [](InfoHandle& h, unsigned) { return h.chapterCount(); });
}

JX_API uint64_t Info_GetChapterStartTime(void* info, unsigned index)
{
    // A first chapter usually starts at 0, which is also the answer for a bad handle, so take the
    // valid indexes from Info_GetChapterCount.
    return withInfo<uint64_t>(info, 0, [&](InfoHandle& h, unsigned) { return h.chapterStart(index); });
}

JX_API uint64_t Info_GetChapterDuration(void* info, unsigned index)
{
    return withInfo<uint64_t>(info, 0, [&](InfoHandle& h, unsigned) { return h.chapterDuration(index); });
}

JX_API const char* Info_GetChapterTitle(void* info, unsigned index)
{
    // index goes to the handle unchecked, as in the other chapter calls.
    return withInfo<const char*>(info, nullptr, [&](InfoHandle& h, unsigned) { return h.chapterTitle(index); });
}

// ---- Pictures ----

JX_API unsigned char* Info_GetVideoImage(void* info, uint64_t time, unsigned encoded, unsigned width, unsigned height,
                                         unsigned /*reserved*/)
{
    // Runs under the handle's lock with a generation, so a close can break off a slow seek or
    // decode. The image is later freed with Info_FreeVideoImage.
    return withInfo<unsigned char*>(
        info, nullptr, [&](InfoHandle& h, unsigned gen) { return h.videoImage(time, encoded, width, height, gen); });
}

// The info argument is not used, so any value will do, null included. A null image gives 0.
JX_API int Info_FreeVideoImage(void* /*info*/, unsigned char* image)
{
    // The buffer is the caller's once handed out: it may outlive the handle.
    return jx::ImageBuffer::release(image) ? 1 : 0;
}

JX_API unsigned Image_GetSize(const unsigned char* image)
{
    // Reads the length from the header in front of the bytes, so it must be asked before the image
    // is freed.
    return jx::ImageBuffer::size(image);
}
