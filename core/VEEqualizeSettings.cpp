/*
 * Manages the two heap arrays of an equaliser record. Copying and assigning both go through
 * setBands, which allocates new arrays before clear frees the old ones, so frequencies, gains and
 * count change together.
 */
#include "core/VEEqualizeSettings.h"

#include <algorithm>

VEEqualizeSettings::VEEqualizeSettings(const VEEqualizeSettings& other)
{
    setBands(other.frequencies, other.gains, other.count);
}

VEEqualizeSettings& VEEqualizeSettings::operator=(const VEEqualizeSettings& other)
{
    if (this != &other)
        setBands(other.frequencies, other.gains, other.count);
    return *this;
}

VEEqualizeSettings::~VEEqualizeSettings()
{
    clear();
}

void VEEqualizeSettings::setBands(const double* newFrequencies, const double* newGains, int32_t newCount)
{
    double* f = nullptr;
    double* g = nullptr;
    if (newCount > 0) {
        f = new double[newCount]();
        // The trailing parentheses zero the array, so a null source with a positive count leaves
        // zeros instead of indeterminate values.
        g = new double[newCount]();
        if (newFrequencies)
            std::copy(newFrequencies, newFrequencies + newCount, f);
        if (newGains)
            std::copy(newGains, newGains + newCount, g);
    }
    clear();
    frequencies = f;
    gains = g;
    count = newCount > 0 ? newCount : 0;
}

void VEEqualizeSettings::clear()
{
    delete[] frequencies;
    delete[] gains;
    frequencies = nullptr;
    gains = nullptr;
    count = 0;
}
