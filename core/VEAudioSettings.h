#pragma once

#include <cstdint>

#include "core/VEEqualizeSettings.h"

// Volume, speed, rate (all percent) and the equaliser of one item.
struct VEAudioSettings
{
    int32_t volume = 100;
    int32_t speed = 100;
    int32_t rate = 100;
    VEEqualizeSettings equalizer;
    int32_t effectIndex = 0;
};
