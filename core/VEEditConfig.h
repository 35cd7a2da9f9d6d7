#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/EVAudioTrack.h"
#include "core/EVSubtitleTrack.h"
#include "core/VEAudioBackgroundSettings.h"
#include "core/VEAudioSettings.h"
#include "core/VEAudioTagInfo.h"
#include "core/VEChapterItem.h"
#include "core/VECropSettings.h"
#include "core/VEProgramValueInfo.h"
#include "core/VESubltItemInfo.h"
#include "core/VESubtitleSettings.h"
#include "core/VESubtitleValue_Info.h"
#include "core/VEVideoEffectSettings.h"
#include "core/VEWatermarkSettings.h"

// Every edit of one list item. A plain value: copies are deep.
class VEEditConfig
{
public:
    VEEditConfig();

    // Back to the defaults; subtitleItems, chapters and audioList keep their content.
    void reset();

    uint64_t trimStart = 0;
    uint64_t trimEnd = 0; // 0: to the end of the source
    VECropSettings crop;
    VEVideoEffectSettings videoEffect;
    VEWatermarkSettings effectOverlay; // overlay layer 1
    VEWatermarkSettings frameOverlay;  // overlay layer 2
    VEWatermarkSettings watermark;     // overlay layer 0
    VESubtitleValue_Info subtitleInfo;
    QList<VESubltItemInfo> subtitleItems;
    QList<VEChapterItem> chapters;
    VESubtitleSettings subtitleStyle;
    VEAudioBackgroundSettings audioBackground;
    VEAudioSettings audio;
    QStringList audioList;
    VEAudioTagInfo audioTags;
    int32_t outputWidth = 0;
    int32_t outputHeight = 0;
    uint8_t m_bEditorFlag = 0; // the editor's own
    uint8_t m_bLossless = 0;   // high-speed (remux) mode
    QString m_fileFormat;      // lower-case container name of the chosen format
    uint8_t discSource = 0;
    VEProgramValueInfo programInfo;
    QList<EVSubtitleTrack> subtitleTracks;
    QList<EVAudioTrack> audioTracks;
};

Q_DECLARE_METATYPE(VEEditConfig)
