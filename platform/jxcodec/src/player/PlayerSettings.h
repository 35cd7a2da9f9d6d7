// What the preview player renders with: the conversion settings (set through
// the same Config_ logic) plus the values only the player has: overlay show
// and split windows, selection borders, and the subtitle and overlay looks
// the conversion does not read.
#pragma once

#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jx {

struct TimeWindow
{
    uint64_t start = 0, end = 0; // end 0: open to the end
    bool contains(uint64_t t) const { return t >= start && (end == 0 || t < end); }
    bool isSet() const { return start != 0 || end != 0; }
};

struct OverlayPlayerSlot
{
    TimeWindow imageShow, imageSplit, textShow;
    int imageBorder = 0, textBorder = 0;
    int imageBrightness = 0, imageSaturation = 100, imageContrast = 100, imageHue = 0, imageYOffset = 0;
    int textAlign = 0;
    std::string textFontFile;
};

// Bytes written to a new private file (0600, in the temporary folder),
// removed when the object goes.
class PrivateFileCopy
{
public:
    static std::shared_ptr<const PrivateFileCopy> write(const std::vector<uint8_t>& bytes);
    ~PrivateFileCopy();
    const std::string& path() const { return path_; }

private:
    PrivateFileCopy() = default;
    std::string path_;
};

struct BackgroundPlayerSlot
{
    unsigned fileStream = 0;
    // Music handed over in memory, kept in a private file the music reader
    // opens by name (the slot's file is its path); removed with the last copy.
    std::shared_ptr<const PrivateFileCopy> memoryCopy;
    std::vector<unsigned> channelMix;
    std::vector<double> eqFrequencies, eqGains;
};

struct PlayerSettings
{
    ConvertSettings base;
    std::vector<OverlayPlayerSlot> overlays = std::vector<OverlayPlayerSlot>(3);
    unsigned cropBorder = 0, cropBorderAlpha = 255, overlayBorderAlpha = 255;
    int subtitleAngle = 0;
    double subtitleImageOffsetH = 0, subtitleImageOffsetV = 0;
    std::string subtitleFontFile;
    unsigned subtitleFileStream = 0;
    std::vector<BackgroundPlayerSlot> music = std::vector<BackgroundPlayerSlot>(1);

    // The slot the directed overlay setters address (the one of
    // Config_SetWatermarkIndex), grown on demand.
    OverlayPlayerSlot& overlay();
    // The same for the background music slot of Config_SetAudioBackgroundIndex.
    BackgroundPlayerSlot& backgroundMusic();

    // The settings as they apply to a frame at source time t: an overlay
    // part outside its show window, or inside its split window, is left out.
    PlayerSettings at(uint64_t t) const;
};

} // namespace jx
