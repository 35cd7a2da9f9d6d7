/*
 * Turns loosely given settings into definite slots and tracks. The overlay and music accessors
 * limit the selected slot to 0..15 and grow their list to reach it, so a returned reference lasts
 * until that list is resized. Track selection uses no stored state, just its arguments.
 */
#include "ConvertSettings.h"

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
}  // namespace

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
    if (music.size() <= i)
        music.resize(i + 1);
    return music[i];
}

// The list wins over the mask and the mask over the single index. "1,x,3" gives 1 and 3; a list
// without a usable number falls through to the mask. List order and duplicates are kept, and an
// empty result means no choice.
std::vector<int> ConvertSettings::chosenTracks(const std::string& list, uint64_t mask, int single)
{
    std::vector<int> out;
    if (!list.empty()) {
        std::stringstream in(list);
        std::string item;
        while (std::getline(in, item, ',')) {
            char* end = nullptr;
            const long v = std::strtol(item.c_str(), &end, 10);
            // An unmoved end pointer means no digits were read, which tells "x" from a real 0.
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

}  // namespace jx
