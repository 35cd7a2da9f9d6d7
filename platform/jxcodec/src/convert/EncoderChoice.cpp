/*
 * Picks an FFmpeg encoder for a codec id and turns the library's settings into that encoder's own
 * rate control, presets and formats. The search tries a preferred implementation first and then
 * FFmpeg's registered list. The two setup methods write partly into the codec context and partly
 * into an option dictionary, so they must run before avcodec_open2, on a context that already has
 * its codec id and, for sound, its sample rate and channel layout. The format and rate choosers
 * supply such inputs from the encoder's own lists. No state is kept between calls.
 */
#include "platform/jxcodec/src/convert/EncoderChoice.h"

#include "platform/jxcodec/src/convert/CodecIds.h"
#include "platform/jxcodec/src/api/GlobalSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace jx {

namespace {

// Preferred implementations; FFmpeg's first registered encoder of an id
// may be a hardware wrapper or an experimental one.
const char* preferredName(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_H264:
        return "libx264";
    case AV_CODEC_ID_HEVC:
        return "libx265";
    case AV_CODEC_ID_VP8:
        return "libvpx";
    case AV_CODEC_ID_VP9:
        return "libvpx-vp9";
    case AV_CODEC_ID_MPEG4:
        return "mpeg4";
    case AV_CODEC_ID_MP3:
        return "libmp3lame";
    case AV_CODEC_ID_VORBIS:
        return "libvorbis";
    case AV_CODEC_ID_OPUS:
        return "libopus";
    case AV_CODEC_ID_AAC:
        return "aac";
    case AV_CODEC_ID_THEORA:
        return "libtheora";
    default:
        return nullptr;
    }
}

// Accepts null, so a failed lookup can be passed straight in. The name test is needed besides the
// capability flags because a hardware wrapper need not carry the hardware flag.
bool usable(const AVCodec* c)
{
    if (!c || !av_codec_is_encoder(c))
        return false;
    if (c->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_EXPERIMENTAL))
        return false;
    const char* n = c->name;
    return !std::strstr(n, "_omx") && !std::strstr(n, "_v4l2m2m") && !std::strstr(n, "_vaapi") &&
        !std::strstr(n, "_nvenc") && !std::strstr(n, "_qsv");
}

// A preferred encoder that is absent from this FFmpeg build or not usable is no failure: the scan
// then takes the first registered encoder of the same id that passes usable(). Null means that
// none does.
const AVCodec* encoderFor(AVCodecID id)
{
    if (id == AV_CODEC_ID_NONE)
        return nullptr;
    if (const char* name = preferredName(id)) {
        const AVCodec* c = avcodec_find_encoder_by_name(name);
        if (usable(c))
            return c;
    }
    void* it = nullptr;
    while (const AVCodec* c = av_codec_iterate(&it))
        if (c->id == id && usable(c))
            return c;
    return nullptr;
}

// Our quality (90 high, 50 normal) interpolated between two anchors of an
// encoder's own scale, clamped to [lo, hi].
double qualityScale(unsigned quality, double atNormal, double atHigh, double lo, double hi)
{
    const double q = std::min(100u, quality);
    // Quality 50 gives atNormal and 90 gives atHigh; the line runs on beyond both until the clamp.
    // With anchors 23 and 20, quality 70 gives 23 + 20 * (-3) / 40 = 21.5, and 100 gives 19.25.
    // The anchors may fall or rise, so scales where less is better and scales where more is better
    // both work.
    const double v = atNormal + (q - 50.0) * (atHigh - atNormal) / 40.0;
    return std::max(lo, std::min(hi, v));
}

// An empty result means that no profile option is set, which leaves the choice to the encoder.
std::string profileName(AVCodecID id, unsigned profile)
{
    if (id == AV_CODEC_ID_H264) {
        switch (profile) {
        case 66:
            return "baseline";
        case 77:
            return "main";
        case 100:
            return "high";
        default:
            return "";
        }
    }
    if (id == AV_CODEC_ID_HEVC) {
        switch (profile) {
        case 1:
            return "main";
        case 2:
            return "main10";
        default:
            return "";
        }
    }
    return "";
}

// "key=value:key=value"; keys prefixed "a:" are the audio encoder's.
void addOptions(const std::string& text, bool audio, AVDictionary** options)
{
    // In "crf=18:a:b=128k" the first item ends at the colon after 18. The next starts with "a:",
    // so the search goes on past that colon and the item is "a:b=128k", which reaches the audio
    // encoder as key b. Since a colon ends an item, a value cannot contain one. Items without '='
    // or without a key are skipped.
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(':', pos);
        // "a:" is a prefix, not a separator.
        if (end == pos + 1 && text[pos] == 'a')
            end = text.find(':', end + 1);
        const std::string item = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        const size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        std::string key = item.substr(0, eq);
        const bool forAudio = key.rfind("a:", 0) == 0;
        if (forAudio)
            key = key.substr(2);
        if (forAudio == audio && !key.empty())
            av_dict_set(options, key.c_str(), item.substr(eq + 1).c_str(), 0);
    }
}

} // namespace

const AVCodec* EncoderChoice::video(unsigned ourId, const AVOutputFormat* format)
{
    AVCodecID id = ourId ? avCodecId(ourId) : (format ? format->video_codec : AV_CODEC_ID_NONE);
    const AVCodec* c = encoderFor(id);
    // The type check turns away an id of the wrong kind, such as a sound codec asked for as video.
    // With id 0 and no format the id is NONE, and the result is null as well.
    return c && c->type == AVMEDIA_TYPE_VIDEO ? c : nullptr;
}

const AVCodec* EncoderChoice::audio(unsigned ourId, const AVOutputFormat* format)
{
    AVCodecID id = ourId ? avCodecId(ourId) : (format ? format->audio_codec : AV_CODEC_ID_NONE);
    const AVCodec* c = encoderFor(id);
    return c && c->type == AVMEDIA_TYPE_AUDIO ? c : nullptr;
}

void EncoderChoice::setupVideo(AVCodecContext* enc, const ConvertSettings& s, AVDictionary** options)
{
    const AVCodecID id = enc->codec_id;
    // Mode 1 asks for constant quality even when a bitrate is set; in the other modes a bitrate
    // above 0 wins over the quality.
    const bool useBitrate = s.videoBitrate > 0 && s.videoCodecMode != 1;
    const std::string profile = profileName(id, s.videoProfile);
    if (!profile.empty())
        av_dict_set(options, "profile", profile.c_str(), 0);

    const bool high = s.videoQuality >= 70;
    if (id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC) {
        const bool x265 = id == AV_CODEC_ID_HEVC;
        av_dict_set(options, "preset", high ? "medium" : "fast", 0);
        if (x265)
            av_dict_set(options, "x265-params", "log-level=error", 0);
        if (useBitrate) {
            enc->bit_rate = s.videoBitrate;
        } else {
            // At quality 70 this gives 25.5 for x265, rounded to 26, and 21.5 for x264, rounded to
            // 22.
            const double crf =
                x265 ? qualityScale(s.videoQuality, 28, 23, 0, 51) : qualityScale(s.videoQuality, 23, 20, 0, 51);
            av_dict_set_int(options, "crf", std::lround(crf), 0);
        }
    } else if (id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9) {
        av_dict_set(options, "deadline", "good", 0);
        av_dict_set_int(options, "cpu-used", high ? 2 : 4, 0);
        if (id == AV_CODEC_ID_VP9)
            av_dict_set_int(options, "row-mt", 1, 0);
        if (useBitrate) {
            enc->bit_rate = s.videoBitrate;
        } else {
            const double crf = qualityScale(s.videoQuality, 36, 31, 4, 63);
            av_dict_set_int(options, "crf", std::lround(crf), 0);
            // VP9 runs constant quality with no rate; VP8 needs a ceiling.
            enc->bit_rate = id == AV_CODEC_ID_VP9 ? 0 : (high ? 4000000 : 2000000);
        }
    } else if (useBitrate) {
        enc->bit_rate = s.videoBitrate;
    } else {
        // The MPEG family and the rest: a fixed quantiser.
        const double q = qualityScale(s.videoQuality, 5, 3, 1, 31);
        // The flag makes the encoder read global_quality, which is in lambda units: quality 50
        // gives quantiser 5, stored as 5 * FF_QP2LAMBDA. The pipeline copies global_quality to
        // each picture, so it must be set here even though it looks like a context-wide value.
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = int(std::lround(q * FF_QP2LAMBDA));
    }
    // The caller's options come last because av_dict_set replaces an existing key: "crf=18" here
    // overrides the crf worked out above. A replaced value is lost whole, not merged.
    addOptions(s.options, false, options);
}

namespace {
// Rates (kbps) the encoders take, by codec and sample rate: MPEG audio
// has one table per MPEG version, AC-3 one table.
const std::vector<int>& rateTable(AVCodecID id, int sampleRate)
{
    static const std::vector<int> mpeg1L2{32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    static const std::vector<int> mpeg1L3{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const std::vector<int> mpeg2{8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const std::vector<int> mpeg25{8, 16, 24, 32, 40, 48, 56, 64};
    static const std::vector<int> ac3{32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                      192, 224, 256, 320, 384, 448, 512, 576, 640};
    static const std::vector<int> none;
    if (id == AV_CODEC_ID_MP2)
        return sampleRate >= 32000 ? mpeg1L2 : mpeg2;
    if (id == AV_CODEC_ID_MP3)
        return sampleRate >= 32000 ? mpeg1L3 : sampleRate >= 16000 ? mpeg2 : mpeg25;
    if (id == AV_CODEC_ID_AC3)
        return ac3;
    return none;
}

// The managed rates (bps) libvorbis's setup takes, as measured on its
// modes: narrower below 44.1 kHz.
void vorbisRange(int sampleRate, int channels, int64_t& low, int64_t& high)
{
    const bool full = sampleRate >= 44100;
    if (channels <= 1) {
        low = 32000;
        high = full ? 224000 : 160000;
    } else if (channels == 2) {
        low = 48000;
        high = full ? 448000 : 320000;
    } else {
        // Above two channels the limits grow with the count: six channels at 48 kHz may take 96000
        // to 720000 bps, and at 22.05 kHz 192000 to 720000.
        low = int64_t(full ? 16000 : 32000) * channels;
        high = int64_t(120000) * channels;
    }
}
} // namespace

// A wanted rate of 0 or less comes back unchanged. Vorbis takes any value within a range, so it is
// clamped; a codec with a table gets the nearest entry.
int64_t EncoderChoice::allowedAudioRate(AVCodecID id, int sampleRate, int channels, int64_t wanted)
{
    if (wanted <= 0)
        return wanted;
    if (id == AV_CODEC_ID_VORBIS) {
        int64_t low, high;
        vorbisRange(sampleRate, channels, low, high);
        return std::clamp(wanted, low, high);
    }
    const std::vector<int>& table = rateTable(id, sampleRate);
    if (table.empty())
        return wanted;
    // AC-3 needs more than its lowest rate for many channels.
    const int floorKbps = id == AV_CODEC_ID_AC3 && channels >= 5 && sampleRate >= 44100 ? 48 : 0;
    int64_t best = 0;
    for (int kbps : table) {
        if (kbps < floorKbps)
            continue;
        const int64_t r = int64_t(kbps) * 1000;
        // The strict comparison keeps the earlier, lower rate on a tie. For MP3 at 44.1 kHz,
        // 100000 becomes 96000, and 104000, equally far from 96000 and 112000, becomes 96000 too.
        // The zero test lets the first permitted entry in, whatever its distance.
        if (!best || std::llabs(r - wanted) < std::llabs(best - wanted))
            best = r;
    }
    return best;
}

void EncoderChoice::setupAudio(AVCodecContext* enc, const ConvertSettings& s, AVDictionary** options)
{
    const AVCodecID id = enc->codec_id;
    const bool high = s.audioQuality >= 70;
    const int channels = std::max(1, enc->ch_layout.nb_channels);
    if (s.audioBitrate > 0) {
        // An explicit bitrate takes precedence over the quality setting and may be moved to one
        // the codec accepts; the log line below then tells the user of the change.
        enc->bit_rate = allowedAudioRate(id, enc->sample_rate, channels, s.audioBitrate);
        if (enc->bit_rate != int64_t(s.audioBitrate))
            debugSay("%s at %d Hz takes no %u kbps: %lld kbps instead", avcodec_get_name(id), enc->sample_rate,
                     s.audioBitrate / 1000, (long long)(enc->bit_rate / 1000));
    } else if (id == AV_CODEC_ID_MP3) {
        // The two variable-rate scales run in opposite directions: the MP3 value falls from 4 to 2
        // between normal and high quality, while the Vorbis value rises from 4 to 6.
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = int(std::lround(qualityScale(s.audioQuality, 4, 2, 0, 9) * FF_QP2LAMBDA));
    } else if (id == AV_CODEC_ID_VORBIS) {
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = int(std::lround(qualityScale(s.audioQuality, 4, 6, 0, 10) * FF_QP2LAMBDA));
    } else if (!(enc->codec->capabilities & AV_CODEC_CAP_LOSSLESS) && !av_get_exact_bits_per_sample(id) &&
               id != AV_CODEC_ID_FLAC && id != AV_CODEC_ID_ALAC) {
        // Lossless and PCM codecs are kept out of this branch, as their rate follows from the
        // samples. The rest get a rate per channel, counted for at most six: stereo at normal
        // quality gets 128000 bps, and eight channels get 384000, the same as six.
        enc->bit_rate = int64_t(high ? 96000 : 64000) * std::min(channels, 6);
        if (id == AV_CODEC_ID_AMR_NB)
            enc->bit_rate = 12200;
    }
    addOptions(s.options, true, options);
}

// Plain 4:2:0 comes first whatever the source has, then its full-range form. The format that loses
// least from the source is sought only when the encoder lists neither.
AVPixelFormat EncoderChoice::pixelFormat(const AVCodec* codec, AVPixelFormat source)
{
    const AVPixelFormat* list = codec->pix_fmts;
    if (!list)
        return AV_PIX_FMT_YUV420P;
    for (const AVPixelFormat* p = list; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == AV_PIX_FMT_YUV420P)
            return *p;
    for (const AVPixelFormat* p = list; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == AV_PIX_FMT_YUVJ420P)
            return *p;
    return avcodec_find_best_pix_fmt_of_list(list, source, 0, nullptr);
}

AVSampleFormat EncoderChoice::sampleFormat(const AVCodec* codec, AVSampleFormat source)
{
    const AVSampleFormat* list = codec->sample_fmts;
    if (!list)
        return source;
    for (const AVSampleFormat* f = list; *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == source)
            return *f;
    // The source's format is kept when the encoder takes it, which saves a conversion; otherwise
    // the encoder's first listed format is used.
    return list[0];
}

int EncoderChoice::sampleRate(const AVCodec* codec, int wanted)
{
    const int* list = codec->supported_samplerates;
    if (!list || !*list)
        return wanted;
    int best = list[0];
    for (const int* r = list; *r; ++r) {
        if (*r == wanted)
            return wanted;
        // The list ends with 0. An exact match returns at once, and on a tie the rate listed
        // earlier stays. With 44100, 48000 and 32000 listed, a wanted 96000 gives 48000.
        if (std::abs(*r - wanted) < std::abs(best - wanted))
            best = *r;
    }
    return best;
}

} // namespace jx
