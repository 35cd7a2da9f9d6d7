// What a Config_ handle holds: every value the conversion calls may read.
// Plain values; the open and add calls copy the whole record. The values
// that travel together (a merge task's own edits, its track choice) are
// groups; each group compares through its one list of members, tied().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace jx {

class MemoryStream;

struct ChapterMark
{
    uint64_t start = 0;
    uint64_t duration = 0;
    std::string title;
};

// Equality of two groups through their member lists.
#define JX_COMPARED_BY_TIED(Type)                                                                                      \
    bool operator==(const Type& o) const                                                                               \
    {                                                                                                                  \
        return tied() == o.tied();                                                                                     \
    }                                                                                                                  \
    bool operator!=(const Type& o) const                                                                               \
    {                                                                                                                  \
        return !(*this == o);                                                                                          \
    }

struct OverlaySlot
{
    std::string imageFile, imageMaskFile;
    int imageMirror = 0, imageAngle = 0, imageAlpha = 255, imageMixMode = 1, imageLoop = 1;
    int imageScaleX = 100, imageScaleY = 100;
    double imageX = 0, imageY = 0, imageWidth = 1, imageHeight = 1;
    double imageCropX = 0, imageCropY = 0, imageCropW = 1, imageCropH = 1;

    std::string text, textFont;
    int textAlpha = 255, textAngle = 0, textBold = 0, textSize = 28, textItalic = 0;
    int textUnderline = 0, textStrikeout = 0, textScaleX = 100, textScaleY = 100, textTopmost = 1;
    double textX = 0, textY = 0, textOutlineSize = 1.0, textShadowOffset = 0.5;
    double textSpacingH = 0, textSpacingV = 0;
    uint32_t textColor = 0xFFFFFFFF, textOutlineColor = 0xFF000000, textShadowColor = 0x80000000;
    // Shown only within these times when an end is set; the player's
    // setters give them, conversions never do.
    uint64_t textShowStart = 0, textShowEnd = 0, imageShowStart = 0, imageShowEnd = 0;
};

struct SubtitleLook
{
    int alpha = 255, scaleX = 100, scaleY = 100;
    int64_t delay = 0;
    std::string font;
    int bold = 0, italic = 0, underline = 0, strikeout = 0, size = 18, align = 0;
    uint32_t color = 0xFFFFFFFF, shadowColor = 0x80000000, outlineColor = 0xFF000000;
    double shadowOffset = 0.5, outlineSize = 1.0, marginH = 0.05, marginV = 0.05;
    double spacingH = 0, spacingV = 0;
};

struct BackgroundMusic
{
    std::string file;
    int loop = 1, mixMode = 0, volume = 100, weight = 50;
    uint64_t showStart = 0, showEnd = 0, splitStart = 0, splitEnd = 0;

    auto tied() const
    {
        return std::tie(file, loop, mixMode, volume, weight, showStart, showEnd, splitStart, splitEnd);
    }
    JX_COMPARED_BY_TIED(BackgroundMusic)
};

// Picture and geometry, rendered by the picture graph. Ranges (normalised()
// clamps to them): brightness -254..254 (0 none), contrast 0..300 (100
// none), saturation 0..200 (100 none), hue -180..180 degrees (0 none),
// rotate a quarter turn, aspect x:y >= 0 (0:0 the picture's own shape),
// mirror and pad 0 or 1.
struct PictureEdits
{
    int brightness = 0, saturation = 100, contrast = 100, hue = 0;
    int aspectX = 0, aspectY = 0, rotate = 0, mirror = 0, pad = 1;
    uint32_t padColor = 0xFF000000;
    double cropX = 0, cropY = 0, cropW = 1, cropH = 1;

    PictureEdits normalised() const;
    // Anything to do, on normalised values.
    bool active() const;
    auto tied() const
    {
        return std::tie(brightness, saturation, contrast, hue, aspectX, aspectY, rotate, mirror, pad, padColor, cropX,
                        cropY, cropW, cropH);
    }
    JX_COMPARED_BY_TIED(PictureEdits)
};

// Which program and tracks of a source a job takes, and the subtitle it
// burns in or copies.
struct TrackChoice
{
    unsigned program = 0;
    int audioIndex = -1;
    bool audioIndexSet = false; // an index of -1 that was set means no audio
    uint64_t audioMask = 0;
    std::string audioTracks;
    int subtitleIndex = -1;
    uint64_t subtitleMask = 0;
    std::string subtitleTracks;
    unsigned subtitleCodec = 0;
    std::string subtitleFile;
    // A side subtitle handed over in memory (the player's); the file wins.
    std::shared_ptr<const MemoryStream> subtitleData;
    bool closedCaptions = false;

    auto tied() const
    {
        return std::tie(program, audioIndex, audioIndexSet, audioMask, audioTracks, subtitleIndex, subtitleMask,
                        subtitleTracks, subtitleCodec, subtitleFile, subtitleData, closedCaptions);
    }
    JX_COMPARED_BY_TIED(TrackChoice)
};

// Sound edits: volume, rate (output length = length x 100 / rate), speed,
// equaliser bands and the background music slots.
struct SoundEdits
{
    int volume = 100, rate = 100, speed = 100;
    std::vector<double> eqFrequencies, eqGains;
    std::vector<BackgroundMusic> music = std::vector<BackgroundMusic>(1);

    // What the sound filters render: the mix, not the retiming.
    auto mix() const { return std::tie(volume, eqFrequencies, eqGains, music); }
    auto tied() const { return std::tie(volume, rate, speed, eqFrequencies, eqGains, music); }
    JX_COMPARED_BY_TIED(SoundEdits)
};

struct ConvertSettings
{
    static constexpr unsigned kNoStream = 0xFFFFFFFFu;

    // Encoding
    bool videoEnabled = true, audioEnabled = true;
    unsigned videoCodec = 0, audioCodec = 0;
    unsigned videoCodecMode = 0, videoProfile = 0;
    unsigned width = 0, height = 0;
    unsigned frameRate = 0, frameRateScale = 1;
    unsigned videoBitrate = 0, audioBitrate = 0;
    unsigned channels = 0, sampleRate = 0;
    unsigned videoQuality = 50, audioQuality = 50;
    std::string options;
    std::vector<ChapterMark> chapters;

    TrackChoice tracks;
    PictureEdits picture;

    // Overlays
    std::vector<OverlaySlot> overlays = std::vector<OverlaySlot>(3);
    int overlaySlot = 0;

    SubtitleLook subtitleLook;

    SoundEdits sound;
    int musicSlot = 0;

    // The slot the directed setters write; grows on demand.
    OverlaySlot& overlay();
    BackgroundMusic& backgroundMusic();

    // Track indexes of a kind chosen for a copy: the string, else the mask,
    // else the single index (when >= 0).
    static std::vector<int> chosenTracks(const std::string& list, uint64_t mask, int single);
};

} // namespace jx
