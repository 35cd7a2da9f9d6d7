/*
 * Holds the default look in its member initialisers, so assigning a fresh record, as
 * VEEditConfig::reset does, restores each field. Members are plain values and a std::string, so
 * copies are independent without a hand-written copy constructor.
 */
#pragma once

#include <cstdint>
#include <string>

// The look of rendered subtitles.
struct VESubtitleSettings
{
    int32_t alpha = 255;
    int32_t scaleX = 100;
    int32_t scaleY = 100;
    int64_t delay = 0;
    std::string font; // a leading "@" is dropped before use
    int32_t size = 18;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t strikeout = 0;
    uint32_t colour = 0xFFFFFFFFu;
    uint32_t shadowColour = 0x80000000u;
    uint32_t outlineColour = 0xFF000000u;
    double shadowOffset = 0.5;
    double outlineSize = 1.0;
    int32_t align = 0;
    double spacingH = 0.0;
    double spacingV = 0.0;
    double marginH = 0.05;
    double marginV = 0.05;
    uint64_t reservedA = 0;
    uint64_t reservedB = 0;
};
