#ifndef FORMAT_VIDEOQUALITY_H
#define FORMAT_VIDEOQUALITY_H

#include <QMetaType>

// The quality presets of the format dialog; Customized stands for the
// user's own choices in the advanced settings panel.
enum VideoQuality {
    VideoQuality_SmallSize = 0,
    VideoQuality_HighQuality = 1,
    VideoQuality_Customized = 2,
};

Q_DECLARE_METATYPE(VideoQuality)

#endif
