#pragma once

#include <QObject>

#include "core/VEEditConfig.h"

// Puts one item's edit settings onto a codec-library settings handle, so a
// conversion renders what the preview shows. Every operation does nothing
// on a null handle.
class BQConfigManager : public QObject
{
    Q_OBJECT

public:
    explicit BQConfigManager(QObject* parent = nullptr);

    static void setEditConfig(void* handle, VEEditConfig config);
    static void setConfigSubtitleSettings(void* handle, VESubtitleSettings settings);
    static void setConfigWatermarkSettings(void* handle, VEWatermarkSettings layer, int slot);
    static void setConfigAudioBackgroundSettings(void* handle, VEAudioBackgroundSettings music, int slot);
    static void setConfigCropSettings(void* handle, VECropSettings crop, int width, int height);
    static void setAudioSettings(void* handle, VEAudioSettings audio);
    static void setConfigEqualizeSettings(void* handle, VEEqualizeSettings equalizer);
};
