#pragma once

#include <QMetaType>

// The quality presets of the format dialog; Customized stands for the
// user's own choices in the advanced settings panel.
enum VideoQuality
{
    VideoQuality_SmallSize = 0,
    VideoQuality_HighQuality = 1,
    VideoQuality_Customized = 2,
};

// The same presets as the main window stores and hands back.
enum QualityItem
{
    QualityItem_SmallSize = VideoQuality_SmallSize,
    QualityItem_HighQuality = VideoQuality_HighQuality,
    QualityItem_Customized = VideoQuality_Customized,
};

Q_DECLARE_METATYPE(VideoQuality)
