#pragma once

#include <cstdint>
#include <string>

#include "core/VENormRect.h"

// The image half of one overlay layer. An empty path draws nothing.
struct VEWatermarkImageSettings
{
    std::string image;
    int32_t loop = 1;
    int32_t angle = 0;
    int32_t alpha = 255;
    int32_t scaleX = 100;
    int32_t scaleY = 100;
    double posX = 0.0;
    double posY = 0.0;
    int32_t border = 1;
    std::string mask;
    int32_t mirror = 0;
    // The editor's own; the conversion core only carries them.
    int32_t editorValueA = 0;
    int32_t editorValueB = 0;
    int32_t editorValueC = 100;
    int32_t editorValueD = 100;
    int32_t editorValueE = 0;
    int32_t mixMode = 0;
    uint64_t showStart = 0;
    uint64_t showEnd = 0;
    uint64_t splitStart = 0;
    uint64_t splitEnd = 0;
    VENormRect imageCrop;
    // Normalised to the frame; 0 draws the image at its own pixel size.
    double sizeW = 0.0;
    double sizeH = 0.0;
    // The rendered box on the frame, as the preview reads it back.
    double boxWidth = 0.0;
    double boxHeight = 0.0;
};
