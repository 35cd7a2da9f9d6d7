#ifndef EVSUBTITLETRACK_H
#define EVSUBTITLETRACK_H

#include "core/SubtitleTrackInfo.h"

// One entry of an item's subtitle track list.
struct EVSubtitleTrack
{
    bool bSelected = false;
    SubtitleTrackInfo track;
};

#endif
