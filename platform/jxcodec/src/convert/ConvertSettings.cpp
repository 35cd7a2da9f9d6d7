/*
 * Cleans up picture edits, hands out overlay and music slots, and resolves which tracks a copy
 * takes. The slot getters grow their list to reach the chosen slot, so a reference from one
 * dangles once a later call grows that list. Nothing here reports an error: out-of-range values
 * are clamped and unusable track entries dropped.
 */
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace jx {

namespace {
// Directed setters address at most this many slots: a wild index from a
// caller must not allocate without bound.
constexpr int kMaxSlots = 16;

int clampSlot(int slot)
{
    return slot < 0 ? 0 : (slot >= kMaxSlots ? kMaxSlots - 1 : slot);
}
} // namespace

PictureEdits PictureEdits::normalised() const
{
    PictureEdits e = *this;
    e.brightness = std::clamp(brightness, -254, 254);
    e.saturation = std::clamp(saturation, 0, 200);
    e.contrast = std::clamp(contrast, 0, 300);
    e.hue = std::clamp(hue, -180, 180);
    e.aspectX = std::max(0, aspectX);
    e.aspectY = std::max(0, aspectY);
    // The nearest quarter turn.
    const int r = ((rotate % 360) + 360) % 360;
    // Adding 45 before the division rounds to the nearest turn: 300 gives 345 / 90 = 3, so 270,
    // while 350 gives 4, which % 4 wraps to 0.
    e.rotate = (r + 45) / 90 % 4 * 90;
    e.mirror = mirror ? 1 : 0;
    e.pad = pad ? 1 : 0;
    return e;
}

OverlaySlot& ConvertSettings::overlay()
{
    const size_t i = size_t(clampSlot(overlaySlot));
    if (overlays.size() <= i)
        overlays.resize(i + 1);
    return overlays[i];
}

BackgroundMusic& ConvertSettings::backgroundMusic()
{
    const size_t i = size_t(clampSlot(musicSlot));
    if (sound.music.size() <= i)
        sound.music.resize(i + 1);
    return sound.music[i];
}

std::vector<int> ConvertSettings::chosenTracks(const std::string& list, uint64_t mask, int single)
{
    std::vector<int> out;
    if (!list.empty()) {
        std::stringstream in(list);
        std::string item;
        while (std::getline(in, item, ',')) {
            char* end = nullptr;
            const long v = std::strtol(item.c_str(), &end, 10);
            // An item with no leading digits, a negative or one from 4096 up is skipped. If none
            // survives, the mask decides, as for an empty list.
            if (end != item.c_str() && v >= 0 && v < 4096)
                out.push_back(int(v));
        }
        if (!out.empty())
            return out;
    }
    if (mask) {
        for (int i = 0; i < 64; ++i)
            if (mask & (uint64_t(1) << i))
                out.push_back(i);
        return out;
    }
    if (single >= 0)
        out.push_back(single);
    return out;
}

} // namespace jx
