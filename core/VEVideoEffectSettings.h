#pragma once

#include <cstdint>

// Picture adjustments of one item.
struct VEVideoEffectSettings
{
    int32_t brightness = 0;
    int32_t editorValue = 0; // the editor's own, never applied
    int32_t saturation = 100;
    int32_t contrast = 100;
    int32_t hue = 0;
};
