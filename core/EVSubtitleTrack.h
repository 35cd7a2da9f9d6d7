#pragma once

#include "core/SubtitleTrackInfo.h"

// One entry of an item's subtitle track list.
struct EVSubtitleTrack
{
    bool bSelected = false;
    SubtitleTrackInfo track;
};
