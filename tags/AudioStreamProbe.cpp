/*
 * Finds where audio starts by looking for headers that agree with each other, as a lone sync
 * pattern also turns up by chance in other data. The frame probes pass leading ID3v2 tags, then
 * try one offset after another: a parser gives a frame length, which leads to the next header,
 * twice. The Monkey's Audio probe searches for one signature with plausible fields, while the EA3
 * one tests a single place. The parsers keep no state.
 */
#include "tags/AudioStreamProbe.h"

#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagStream.h"

#include <cstring>

using namespace TagBytes;

namespace {

// Kbit/s by [version row][layer][index]; rows: MPEG 1, MPEG 2/2.5.
const int kBitRates[2][3][15] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                  {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                  {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                 {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                  {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                  {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};

// Rows follow the two version bits: 0 is MPEG 2.5, 2 is MPEG 2, 3 is MPEG 1. Row 1 is reserved and
// parseMpeg rejects it before the lookup, so its zeros never become a divisor.
const int kSampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

const int kAdtsRates[12] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};

// Needs four readable bytes. Output pointers may be null, and none is written unless the whole
// header passes.
int parseMpeg(const uint8_t* b, bool layer3Only, int* version, int* sampleRate, int* channels, int* bitRate,
              int* samplesPerFrame, int* frameLength)
{
    if (!b || b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return -1;
    const int v = (b[1] >> 3) & 3;
    const int layerBits = (b[1] >> 1) & 3;
    if (v == 1 || layerBits == 0)
        return -1;
    if (layer3Only && layerBits != 1)
        return -1;
    const int layer = 4 - layerBits; // 1, 2 or 3
    const int rateIndex = b[2] >> 4;
    const int srIndex = (b[2] >> 2) & 3;
    if (rateIndex < 1 || rateIndex > 14 || srIndex == 3 || (b[3] & 3) == 2)
        return -1;
    const int mode = b[3] >> 6;
    // MPEG 1 Layer II doesn't allow every pairing of rate and mode: mono stops at 192 kbit/s
    // (index 10), the other modes exclude 32, 48, 56 and 80.
    if (!layer3Only && v == 3 && layer == 2) {
        if (mode == 3 ? rateIndex >= 11 : (rateIndex == 1 || rateIndex == 2 || rateIndex == 3 || rateIndex == 5))
            return -1;
    }
    if (v == 0 && layer == 3 && rateIndex >= 9)
        return -1;
    const int rate = kSampleRates[v][srIndex];
    const int kbps = kBitRates[v == 3 ? 0 : 1][layer - 1][rateIndex];
    const int bits = kbps * 1000;
    const int padding = (b[2] >> 1) & 1;
    int samples, length;
    if (layer == 1) {
        samples = 384;
        length = (12 * bits / rate + padding) * 4;
    } else if (layer == 2) {
        samples = 1152;
        length = 144 * bits / rate + padding;
    } else {
        // MPEG 2 and 2.5 frames carry half the samples here, hence 72 for 144. For MPEG 1 at 128
        // kbit/s and 44100 Hz, 144 * 128000 / 44100 is 417, or 418 with padding.
        samples = v == 3 ? 1152 : 576;
        length = (v == 3 ? 144 : 72) * bits / rate + padding;
    }
    if (version)
        *version = v;
    if (sampleRate)
        *sampleRate = rate;
    if (channels)
        *channels = mode == 3 ? 1 : 2;
    if (bitRate)
        *bitRate = bits;
    if (samplesPerFrame)
        *samplesPerFrame = samples;
    if (frameLength)
        *frameLength = length;
    return 0;
}

using Parser = int (*)(const uint8_t*, int*, int*, int*, int*, int*, int*);

// Passes a single tag at offset 0. The stored size excludes the ten-byte header: size bytes 00 00
// 02 01 carry seven bits each, so 257, and the result is 267, or 277 with a footer.
int64_t skipLeadingTag(TagStream* stream, const char* magic)
{
    if (!stream)
        return -1;
    unsigned char head[10];
    if (!tagReadAt(stream, 0, head, 10) || std::memcmp(head, magic, 3) != 0)
        return -1;
    const int64_t size = synchsafe32(head + 6);
    // Only version 2.4 has a footer.
    const int64_t length = size + 10 + ((head[3] == 4 && (head[5] & 0x10)) ? 10 : 0);
    if (!tagSeekTo(stream, length))
        return -1;
    return length;
}

// Where the audio starts behind every ID3v2 tag that precedes it: some
// writers add a new tag in front of the old one.
int64_t skipId3v2Tags(TagStream* stream)
{
    int64_t start = 0;
    for (int n = 0; n < 16; ++n) {
        unsigned char head[10];
        if (!tagReadAt(stream, start, head, 10) || std::memcmp(head, "ID3", 3) != 0)
            break;
        // Behind the first tag, only a real header counts.
        if (n > 0 && (head[3] == 0xFF || head[4] == 0xFF || ((head[6] | head[7] | head[8] | head[9]) & 0x80)))
            break;
        start += synchsafe32(head + 6) + 10 + ((head[3] == 4 && (head[5] & 0x10)) ? 10 : 0);
    }
    return start;
}

// headerBytes must not exceed the size of h, and no marker may be longer than headerBytes, or
// bytes not read for it would be compared. window counts start offsets; the frames checked may lie
// beyond it.
int64_t probeFrames(TagStream* source, Parser parse, int headerBytes, int window, const char* const* markers)
{
    if (!source)
        return -1;
    TagBufferedReader stream(source);
    const int64_t start = skipId3v2Tags(&stream);
    uint8_t h[8];
    for (int i = 0; i < window; ++i) {
        const int64_t pos = start + i;
        // A header that doesn't fit here won't fit further on, so the search ends. The later reads
        // depend on the candidate's length and only drop the candidate.
        if (!tagSeekTo(&stream, pos) || stream.read(h, headerBytes) != headerBytes)
            return -1;
        int v1, r1, c1, b1, s1, l1;
        if (parse(h, &v1, &r1, &c1, &b1, &s1, &l1) != 0 || l1 <= 0)
            continue;
        int v2, r2, c2, b2, s2, l2;
        if (!tagSeekTo(&stream, pos + l1) || stream.read(h, headerBytes) != headerBytes)
            continue;
        // The bit rate is not compared, since it may change from frame to frame.
        if (parse(h, &v2, &r2, &c2, &b2, &s2, &l2) != 0 || l2 <= 0 || v2 != v1 || r2 != r1 || c2 != c1 || s2 != s1)
            continue;
        if (!tagSeekTo(&stream, pos + l1 + l2))
            continue;
        const int got = stream.read(h, headerBytes);
        // Two frames are enough when the file ends before a third header; a negative count is a
        // read error and proves nothing.
        if (got < headerBytes) {
            if (got >= 0)
                return pos;
            continue;
        }
        for (const char* const* m = markers; *m; ++m) {
            if (std::memcmp(h, *m, std::strlen(*m)) == 0)
                return pos;
        }
        int v3, r3, c3, b3, s3, l3;
        if (parse(h, &v3, &r3, &c3, &b3, &s3, &l3) == 0 && v3 == v1 && r3 == r1 && c3 == c1 && s3 == s1)
            return pos;
    }
    return -1;
}

} // namespace

int parseMpegAudioFrameHeader(const uint8_t* header, int* version, int* sampleRate, int* channels, int* bitRate,
                              int* samplesPerFrame, int* frameLength)
{
    return parseMpeg(header, false, version, sampleRate, channels, bitRate, samplesPerFrame, frameLength);
}

int parseMp3FrameHeader(const uint8_t* header, int* version, int* sampleRate, int* channels, int* bitRate,
                        int* samplesPerFrame, int* frameLength)
{
    return parseMpeg(header, true, version, sampleRate, channels, bitRate, samplesPerFrame, frameLength);
}

int parseAdtsHeader(const uint8_t* b, int* version, int* sampleRate, int* channels, int* bitRate, int* samplesPerFrame,
                    int* frameLength)
{
    // The two layer bits are zero in ADTS, while parseMpeg refuses zero there, so no header passes
    // both parsers.
    if (!b || b[0] != 0xFF || (b[1] & 0xF0) != 0xF0 || (b[1] & 0x06) != 0)
        return -1;
    const int srIndex = (b[2] >> 2) & 0x0F;
    const int channelConfig = (b[2] & 1) * 4 + (b[3] >> 6);
    // Thirteen bits over three bytes, header included: 0 from b[3], 46 in b[4] and 3 from b[5]
    // give 368 + 3 = 371.
    const int length = (b[3] & 3) * 2048 + b[4] * 8 + (b[5] >> 5);
    const int headerLength = (b[1] & 1) ? 7 : 9;
    if (srIndex > 11 || channelConfig == 0 || length <= headerLength)
        return -1;
    const int rate = kAdtsRates[srIndex];
    if (version)
        *version = (b[1] >> 3) & 1;
    if (sampleRate)
        *sampleRate = rate;
    if (channels)
        *channels = channelConfig;
    // Estimated from this one frame: 371 bytes at 44100 Hz give 127821. The product needs 64 bits,
    // as 96000 * 8191 * 8 doesn't fit in 32.
    if (bitRate)
        *bitRate = int(int64_t(rate) * length * 8 / 1024);
    if (samplesPerFrame)
        *samplesPerFrame = 1024;
    if (frameLength)
        *frameLength = length;
    return 0;
}

int64_t skipId3v2Header(TagStream* stream)
{
    return skipLeadingTag(stream, "ID3");
}

int64_t skipEa3Header(TagStream* stream)
{
    return skipLeadingTag(stream, "ea3");
}

int64_t probeMpegAudio(TagStream* stream)
{
    // Only four bytes are read per header, so the APE tag signature is cut to four; probeAac reads
    // seven and compares seven.
    static const char* const markers[] = {"TAG", "APET", nullptr};
    return probeFrames(stream, parseMpegAudioFrameHeader, 4, 1450, markers);
}

int64_t probeMp3LayerIII(TagStream* stream)
{
    static const char* const markers[] = {"TAG", "APET", nullptr};
    return probeFrames(stream, parseMp3FrameHeader, 4, 1450, markers);
}

int64_t probeAac(TagStream* stream)
{
    static const char* const markers[] = {"TAG", "APETAGE", nullptr};
    return probeFrames(stream, parseAdtsHeader, 7, 1552, markers);
}

int64_t probeMonkeysAudio(TagStream* source)
{
    if (!source)
        return -1;
    TagBufferedReader stream(source);
    const int64_t start = skipId3v2Tags(&stream);
    for (int i = 0; i < 4096; ++i) {
        const int64_t pos = start + i;
        uint8_t h[8];
        if (!tagReadAt(&stream, pos, h, 6))
            return -1;
        if (std::memcmp(h, "MAC ", 4) != 0)
            continue;
        const uint32_t version = le16(h + 4);
        // Older files keep channels and rate at fixed offsets, 10 and 12 from the signature.
        if (version < 3980) {
            if (!tagReadAt(&stream, pos + 10, h, 6))
                continue;
            const uint32_t channels = le16(h);
            const uint32_t rate = le32(h + 2);
            if (channels >= 1 && channels <= 8 && rate >= 1 && rate <= 655350)
                return pos;
        } else {
            if (!tagReadAt(&stream, pos + 8, h, 4))
                continue;
            // The descriptor gives its own length and the format header follows it: a length of 52
            // puts the bit depth at pos + 68. Below 12 it wouldn't cover the length field just
            // read. The 64-bit sum keeps a huge length from wrapping.
            const uint32_t descriptor = le32(h);
            if (descriptor < 12 || !tagReadAt(&stream, pos + int64_t(descriptor) + 16, h, 8))
                continue;
            const uint32_t bits = le16(h);
            const uint32_t channels = le16(h + 2);
            const uint32_t rate = le32(h + 4);
            if ((bits == 8 || bits == 16 || bits == 24 || bits == 32) && channels >= 1 && channels <= 8 && rate >= 1 &&
                rate <= 655350)
                return pos;
        }
    }
    return -1;
}

int64_t probeOma(TagStream* stream)
{
    if (!stream)
        return -1;
    // Without a tag in front, the header is expected at offset 0. The result is this header's
    // offset, not that of the audio behind it.
    int64_t start = skipEa3Header(stream);
    if (start < 0)
        start = 0;
    uint8_t h[6];
    if (!tagReadAt(stream, start, h, 6) || std::memcmp(h, "EA3", 3) != 0 || h[4] != 0x00 || h[5] != 0x60)
        return -1;
    return start;
}
