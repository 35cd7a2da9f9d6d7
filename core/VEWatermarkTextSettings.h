#pragma once

#include <cstdint>
#include <string>

// The text half of one overlay layer. An empty text draws nothing.
struct VEWatermarkTextSettings
{
    std::string text;
    int32_t alpha = 255;
    int32_t angle = 0;
    int32_t scaleX = 100;
    int32_t scaleY = 100;
    double posX = 0.0;
    double posY = 0.0;
    int32_t border = 1;
    int32_t topmost = 1;
    std::string font; // a leading "@" is dropped before use
    int32_t size = 28;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t strikeout = 0;
    uint32_t colour = 0xFFFFFFFFu;
    uint32_t shadowColour = 0x80000000u;
    uint32_t outlineColour = 0xFF000000u;
    double shadowOffset = 0.5;
    double outlineSize = 1.0;
    uint64_t showStart = 0;
    uint64_t showEnd = 0;
    uint64_t reservedA = 0;
    uint64_t reservedB = 0;
    // The rendered box on the frame, as the preview reads it back.
    double boxWidth = 0.0;
    double boxHeight = 0.0;
    double spacingH = 0.0;
    double spacingV = 0.0;
    uint64_t reservedC = 0;
    uint64_t reservedD = 0;
};
