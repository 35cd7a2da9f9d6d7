#pragma once

#include <cstdint>

// Equaliser bands. The record owns both arrays: a copy gets arrays of its own.
struct VEEqualizeSettings
{
    double* frequencies = nullptr;
    double* gains = nullptr;
    int32_t count = 0;

    VEEqualizeSettings() = default;
    VEEqualizeSettings(const VEEqualizeSettings& other);
    VEEqualizeSettings& operator=(const VEEqualizeSettings& other);
    ~VEEqualizeSettings();

    // Replaces the bands with copies of the given arrays (count <= 0 clears).
    void setBands(const double* newFrequencies, const double* newGains, int32_t newCount);
    void clear();
};
