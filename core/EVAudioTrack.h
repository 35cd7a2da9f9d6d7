#pragma once

#include "core/AudioTrackInfo.h"

// One entry of an item's audio track list.
struct EVAudioTrack
{
    bool bSelected = false;
    AudioTrackInfo track;
};
