#pragma once

#include <QMetaType>
#include <cstdint>

#include "core/VENormRect.h"

// Geometry of one item: aspect mode, crop, rotation, mirror and padding.
struct VECropSettings
{
    // 0 Original Display, 1 Original Resolution, 2 Full Screen, 3 16:9, 4 4:3.
    int32_t aspectMode = 0;
    // 1 = pan and scan: panScanRect is the visible window.
    int32_t cropMode = 0;
    int32_t aspectWidth = 0;
    int32_t aspectHeight = 0;
    // The editor's own; the conversion core only carries them.
    int32_t editorValueA = 0;
    int32_t editorValueB = 1;
    int32_t rotation = 0;
    int32_t mirror = 0;
    int32_t padEnabled = 1;
    uint32_t padColour = 0xFF000000u;
    VENormRect cropRect;
    VENormRect panScanRect;
};

Q_DECLARE_METATYPE(VECropSettings)
