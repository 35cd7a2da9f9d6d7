/*
 * Maps codec, extension and format names to codec ids and container names, and a frame rate to a
 * rate and scale pair. The two table lookups scan from the top and return the first exact match;
 * the other functions are plain branch chains. Nothing is kept between calls, so their order does
 * not matter.
 */
#include "core/BQAVCodecAnalysis.h"

#include <cstring>

namespace {

struct CodecName
{
    const char* name;
    unsigned id;
};

// Several names share one id, such as mpg1 and mp1v with 1, so the table can be read from name to
// id only.
const CodecName kCodecs[] = {
    {"AC3", 0x15003},     {"MJPG", 8},       {"H263", 5},       {"caf", 0x11000},     {"in24", 0x1000D},
    {"MP4V", 13},         {"H264", 28},      {"DV60", 25},      {"mp43", 17},         {"OGG", 0x15005},
    {"H265", 0x48323635}, {"flac", 0x1500C}, {"wma3", 0x15026}, {"WMV1", 18},         {"Xvid", 0x44495658},
    {"AMRN", 0x12000},    {"wma2", 0x15008}, {"WMV2", 19},      {"DIVX", 0x30355844}, {"flv1", 22},
    {"wma1", 0x15007},    {"VBIS", 0x15005}, {"MP2A", 0x15000}, {"fmp3", 0x1100D},    {"MP3", 0x15001},
    {"mpg1", 1},          {"PCM", 0x10000},  {"DV50", 25},      {"VP8", 141},         {"HMP2", 2},
    {"APE", 0x10000},     {"WMV3", 72},      {"VP9", 169},      {"mp2v", 2},          {"pcmb", 0x10001},
    {"vc-1", 71},         {"AAC", 0x15002},  {"mp1v", 1},       {"alac", 0x15010},    {"OGV", 31},
};

struct ContainerName
{
    const char* ext;
    const char* format;
};

const ContainerName kContainers[] = {
    {"m4v", "mp4"},  {"wmv", "asf"}, {"mkv", "matroska"}, {"mpg", "mpeg"},   {"ts", "mpegts"}, {"m4a", "mp4"},
    {"DivX", "avi"}, {"ogv", "ogg"}, {"WebM", "webm"},    {"trp", "mpegts"}, {"wma", "asf"},   {"mka", "matroska"},
    {"aac", "adts"}, {"m4b", "mp4"}, {"m4r", "mp4"},      {"alac", "mov"},
};

bool startsWith(const std::string& text, const char* prefix)
{
    // compare stops at the end of text, so a text shorter than the prefix counts as unequal and is
    // no error.
    return text.compare(0, strlen(prefix), prefix) == 0;
}

} // namespace

unsigned BQAVCodecAnalysis::codecIDOfFourcc(std::string name)
{
    for (const CodecName& c : kCodecs) {
        if (name == c.name)
            return c.id;
    }
    return 0;
}

std::string BQAVCodecAnalysis::formatOfFourCC(std::string ext)
{
    for (const ContainerName& c : kContainers) {
        if (ext == c.ext)
            return c.format;
    }
    return ext;
}

void BQAVCodecAnalysis::GetVideoFrameRate(double fps, unsigned& rate, unsigned& scale)
{
    // The open ranges catch rounded NTSC rates: 23.976 and 23.98 both give 24000/1001, while 24.0
    // goes to the last branch.
    if (fps > 23.5 && fps < 23.99) {
        rate = 24000;
        scale = 1001;
    } else if (fps > 29.5 && fps < 29.99) {
        rate = 30000;
        scale = 1001;
    } else if (fps > 59.5 && fps < 59.99) {
        rate = 60000;
        scale = 1001;
    } else {
        // Negative or absurd rates give 0 rather than a wrapped value.
        const double whole = fps + 0.01;
        // The added 0.01 lifts a rate just below a whole number before the cut: 24.995 becomes
        // 25.005 and gives 25/1. NaN fails both comparisons and gives 0.
        rate = whole > 0.0 && whole < 4294967295.0 ? static_cast<unsigned>(whole) : 0;
        scale = 1;
    }
}

std::string BQAVCodecAnalysis::formatOfCodecID(unsigned id, std::string& ext)
{
    switch (id) {
    case 0x15002:
        ext = "m4a";
        return "mp4";
    case 0x1502A:
        ext = "asf";
        return "asf";
    case 0x15001:
    default:
        ext = "mp3";
        return "mp3";
    }
}

std::string BQAVCodecAnalysis::formatForFormatName(std::string name, std::string brand)
{
    if (name == "mov,mp4,m4a,3gp,3g2,mj2") {
        // Brands are padded to four characters, so the trailing spaces belong to the match. The
        // 3gp and 3g2 tests below take a prefix, so 3gp4 and 3gp5 give the same result.
        if (brand == "qt  ")
            return "mov";
        if (brand == "f4v ")
            return "f4v";
        if (startsWith(brand, "3gp"))
            return "3gp";
        if (startsWith(brand, "3g2"))
            return "3g2";
        return "mp4";
    }
    if (name == "matroska,webm") {
        if (brand == "matroska")
            return "matroska";
        if (brand == "webm")
            return "webm";
        return "mp4";
    }
    if (name == "DVD")
        return "vob";
    if (name == "Bluray")
        return "mpegts";
    if (name == "ACD")
        return "wav";
    return name;
}
