/*
 * Resets a tag record by assigning a default-constructed one, flags included.
 */
#include "core/VEAudioTagInfo.h"

void VEAudioTagInfo::clear()
{
    *this = VEAudioTagInfo();
}
