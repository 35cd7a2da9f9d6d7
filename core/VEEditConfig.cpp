#include "core/VEEditConfig.h"

VEEditConfig::VEEditConfig()
{
    reset();
}

void VEEditConfig::reset()
{
    // subtitleItems, chapters and audioList come from the source: they stay.
    trimStart = 0;
    trimEnd = 0;
    crop = VECropSettings();
    videoEffect = VEVideoEffectSettings();
    // The effect and frame overlays cover the whole frame; the user's
    // watermark keeps its image's own size.
    effectOverlay = VEWatermarkSettings();
    effectOverlay.image.mixMode = 1;
    effectOverlay.image.sizeW = effectOverlay.image.sizeH = 1.0;
    frameOverlay = VEWatermarkSettings();
    frameOverlay.image.sizeW = frameOverlay.image.sizeH = 1.0;
    watermark = VEWatermarkSettings();
    subtitleInfo = VESubtitleValue_Info();
    subtitleStyle = VESubtitleSettings();
    audioBackground = VEAudioBackgroundSettings();
    audio = VEAudioSettings();
    audioTags.clear();
    outputWidth = 0;
    outputHeight = 0;
    m_bEditorFlag = 0;
    m_bLossless = 0;
    m_fileFormat.clear();
    discSource = 0;
    programInfo = VEProgramValueInfo();
    subtitleTracks.clear();
    audioTracks.clear();
}
