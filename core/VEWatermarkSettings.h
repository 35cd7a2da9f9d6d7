#pragma once

#include <QMetaType>
#include <cstdint>

#include "core/VEWatermarkImageSettings.h"
#include "core/VEWatermarkTextSettings.h"

// One overlay layer: 0 the user's watermark, 1 the effect overlay, 2 the frame.
struct VEWatermarkSettings
{
    VEWatermarkTextSettings text;
    VEWatermarkImageSettings image;
    int32_t editorValue = 0;
    int32_t entryIndex = 0;
};

Q_DECLARE_METATYPE(VEWatermarkSettings)
