/*
 * Keeps one edited configuration and mirrors its visible and audible sections to the preview
 * player. A setter copies its section into the stored config first and then forwards the stored
 * copy, so the config is complete even with no player attached. The setDefault functions and the
 * argument-less overlay setters change the stored values alone. In the other direction the
 * player's signals write its own edits into the config, and those slots do not send the same edit
 * back, which keeps the two from calling each other in a loop. Layer numbers are fixed throughout:
 * 0 is the user watermark, 1 the effect overlay and 2 the frame overlay.
 */
#include "editor/QVideoEditingSettings.h"

namespace {

// Shared starting point for the two overlay layers, which differ in mix mode: 1 for the effect
// overlay, 0 for the frame overlay. Both start at size 1.0 by 1.0, whereas the default user
// watermark starts at 0 by 0.
VEWatermarkSettings overlayDefaults(int mixMode)
{
    VEWatermarkSettings layer;
    layer.image.mixMode = mixMode;
    layer.image.sizeW = 1.0;
    layer.image.sizeH = 1.0;
    return layer;
}

} // namespace

QVideoEditingSettings::QVideoEditingSettings(QObject* parent)
    : QObject(parent)
{
    config.reset();
}

QVideoEditingSettings::~QVideoEditingSettings() = default;

// Attaches the player without sending it anything; setPlayerManagerSettings() does that. A null
// manager is ignored and leaves the current one in place. Call this once per manager, since a
// repeated plain connect would make every slot run twice per signal.
void QVideoEditingSettings::setPlayerManager(BQPlayerManager* manager)
{
    if (!manager)
        return;
    playerManager = manager;
    connect(manager, &BQPlayerManager::emitPlayerChange, this, &QVideoEditingSettings::playerChange);
    connect(manager, &BQPlayerManager::emitTrimTimeChange, this, &QVideoEditingSettings::trimTimeChange);
    connect(manager, &BQPlayerManager::emitCropAreaChange, this, &QVideoEditingSettings::cropAreaChange);
    connect(manager, &BQPlayerManager::emitWatermarkRectChange, this, &QVideoEditingSettings::watermarkRectChange);
}

// Stores the config without touching the preview, unlike setEditConfig(), which sends it on to the
// player.
void QVideoEditingSettings::setConfigSettings(VEEditConfig& other)
{
    if (&other != &config)
        config = other;
}

void QVideoEditingSettings::setEditConfig(VEEditConfig& other)
{
    // Passing the model's own config, as obtained from the reference-returning getEditConfig(),
    // does nothing here, not even a push. After editing through that reference, call
    // setPlayerManagerSettings() to update the preview.
    if (&other == &config)
        return;
    config = other;
    setPlayerManagerSettings();
}

void QVideoEditingSettings::getConfigSettings(VEEditConfig& out) const
{
    out = config;
}
void QVideoEditingSettings::getEditConfig(VEEditConfig& out) const
{
    out = config;
}

// Sends the stored sections to the player in one go, for a freshly loaded config or after edits
// made in place.
void QVideoEditingSettings::setPlayerManagerSettings()
{
    if (!playerManager)
        return;
    playerManager->setTrimTime(config.trimStart, config.trimEnd);
    playerManager->setCropSettings(config.crop);
    playerManager->setEqualizeSettings(config.audio.equalizer);
    playerManager->setAudioEffectSettings(config.audio.volume, config.audio.speed, config.audio.rate);
    playerManager->setVideoEffectSettings(config.videoEffect);
    // From here on the show starts are overwritten in the stored config, not just in what the
    // player receives. With trimStart at 5000, a later getEditConfig() returns 5000 for the
    // background audio and for the image part of all three layers, whatever the loaded item held.
    // The text part keeps its own start.
    config.audioBackground.showStart = config.trimStart;
    playerManager->setAudioBackgroundSettingsSource(config.audioBackground, 0);
    config.frameOverlay.image.showStart = config.trimStart;
    playerManager->setWatermarkSettingsSource(config.frameOverlay, 2);
    config.effectOverlay.image.showStart = config.trimStart;
    playerManager->setWatermarkSettingsSource(config.effectOverlay, 1);
    config.watermark.image.showStart = config.trimStart;
    // A copy: the manager skips a layer that is its own current one, never ours.
    const VEWatermarkSettings watermark = config.watermark;
    playerManager->setCurrentWatermarkSettings(watermark, 0, true);
    playerManager->setProgramValueInfo(config.programInfo);
    playerManager->setSubtitleSettings(config.subtitleStyle);
}

// Moves the preview as well as the config; setTrimTimeNoSeekPlayer() is the variant that leaves
// the player alone.
void QVideoEditingSettings::setTrimTime(unsigned long long start, unsigned long long end)
{
    config.trimStart = start;
    config.trimEnd = end;
    // The whole range, so that the preview stops at the trim end too.
    if (playerManager)
        playerManager->setTrimTime(start, end);
}

void QVideoEditingSettings::setTrimTimeNoSeekPlayer(unsigned long long start, unsigned long long end)
{
    config.trimStart = start;
    config.trimEnd = end;
}

void QVideoEditingSettings::setEffectSettings(VEVideoEffectSettings& settings)
{
    // A reference to the stored section counts as no change, so the push is skipped too. Several
    // setters below share this guard; those for crop and watermark skip just the copy and still
    // push.
    if (&settings == &config.videoEffect)
        return;
    config.videoEffect = settings;
    if (playerManager)
        playerManager->setVideoEffectSettings(config.videoEffect);
}

void QVideoEditingSettings::getEffectSettings(VEVideoEffectSettings& out) const
{
    out = config.videoEffect;
}

// Resets the stored section and leaves the player showing the old values until something sends the
// new ones.
void QVideoEditingSettings::setDefaultEffectSettings()
{
    config.videoEffect = VEVideoEffectSettings();
}

void QVideoEditingSettings::setVideoEffectWkSettings(VEWatermarkSettings& settings)
{
    if (&settings == &config.effectOverlay)
        return;
    config.effectOverlay = settings;
    if (playerManager)
        playerManager->setWatermarkSettingsSource(config.effectOverlay, 1);
}

void QVideoEditingSettings::getVideoEffectWkSettings(VEWatermarkSettings& out) const
{
    out = config.effectOverlay;
}

void QVideoEditingSettings::setVideoEffectWkSettings()
{
    config.effectOverlay = overlayDefaults(1);
}

void QVideoEditingSettings::setFrameWkSettings(VEWatermarkSettings& settings)
{
    if (&settings == &config.frameOverlay)
        return;
    config.frameOverlay = settings;
    if (playerManager)
        playerManager->setWatermarkSettingsSource(config.frameOverlay, 2);
}

void QVideoEditingSettings::getFrameWkSettings(VEWatermarkSettings& out) const
{
    out = config.frameOverlay;
}

void QVideoEditingSettings::setFrameWkSettings()
{
    config.frameOverlay = overlayDefaults(0);
}

void QVideoEditingSettings::setCropSettings(VECropSettings& settings)
{
    // Pushes even when handed the stored section itself, so an in-place change to the crop can be
    // shown by passing it back in.
    if (&settings != &config.crop)
        config.crop = settings;
    if (playerManager)
        playerManager->setCropSettings(config.crop);
}

void QVideoEditingSettings::getCropSettings(VECropSettings& out) const
{
    out = config.crop;
}

void QVideoEditingSettings::setDefaultCropSettings()
{
    config.crop = VECropSettings();
}

// The source argument selects which of the player's two entry points receives the layer, and flag
// is handed through unchanged. With no player the settings are still stored.
void QVideoEditingSettings::setWatermarkSettings(VEWatermarkSettings& settings, bool flag, bool source)
{
    if (&settings != &config.watermark)
        config.watermark = settings;
    if (!playerManager)
        return;
    const VEWatermarkSettings layer = config.watermark;
    if (source)
        playerManager->setCurrentWatermarkSettings(layer, 0, flag);
    else
        playerManager->setCurrentWatermarkSettingsNotSource(layer, 0, flag);
}

void QVideoEditingSettings::getWatermarkSettings(VEWatermarkSettings& out) const
{
    out = config.watermark;
}

void QVideoEditingSettings::setDefaultWatermarkSettings()
{
    config.watermark = VEWatermarkSettings();
    // The zero size is set explicitly, so the default does not depend on what VEWatermarkSettings
    // starts with.
    config.watermark.image.sizeW = 0.0;
    config.watermark.image.sizeH = 0.0;
}

void QVideoEditingSettings::setSubtitleSettings(VESubtitleSettings& settings)
{
    if (&settings == &config.subtitleStyle)
        return;
    config.subtitleStyle = settings;
    if (playerManager)
        playerManager->setSubtitleSettings(config.subtitleStyle);
}

void QVideoEditingSettings::getSubtitleSettings(VESubtitleSettings& out) const
{
    out = config.subtitleStyle;
}

void QVideoEditingSettings::setDefaultSubtitleSettings()
{
    config.subtitleStyle = VESubtitleSettings();
}

void QVideoEditingSettings::setSubtitleInfo(VESubtitleValue_Info& info)
{
    if (&info == &config.subtitleInfo)
        return;
    config.subtitleInfo = info;
    if (playerManager) {
        // The subtitle info goes first and the stored style after it, so the style is the last
        // thing the player is told.
        playerManager->setSubtitleValueInfo(config.subtitleInfo);
        playerManager->setSubtitleSettings(config.subtitleStyle);
    }
}

void QVideoEditingSettings::getSubtitleInfo(VESubtitleValue_Info& out) const
{
    out = config.subtitleInfo;
}

void QVideoEditingSettings::setDefaultSubtitleInfo()
{
    config.subtitleInfo = VESubtitleValue_Info();
}

// Stored and nothing else: the item list, like the track list, the audio list and the audio tags
// further down, has no counterpart call to the player.
void QVideoEditingSettings::setSubltItemInfoList(QList<VESubltItemInfo>& list)
{
    if (&list != &config.subtitleItems)
        config.subtitleItems = list;
}

void QVideoEditingSettings::getSubltItemInfoList(QList<VESubltItemInfo>& out) const
{
    out = config.subtitleItems;
}

void QVideoEditingSettings::setProgramValueInfo(VEProgramValueInfo& info)
{
    if (&info == &config.programInfo)
        return;
    config.programInfo = info;
    if (playerManager)
        playerManager->setProgramValueInfo(config.programInfo);
}

void QVideoEditingSettings::getProgramValueInfo(VEProgramValueInfo& out) const
{
    out = config.programInfo;
}

void QVideoEditingSettings::setSubtitleTrackList(QList<EVSubtitleTrack>& list)
{
    if (&list != &config.subtitleTracks)
        config.subtitleTracks = list;
}

void QVideoEditingSettings::getSubtitleTrackList(QList<EVSubtitleTrack>& out) const
{
    out = config.subtitleTracks;
}

// As with the watermark, source picks the player's entry point; the stored result is the same
// either way.
void QVideoEditingSettings::setAudioBackgroundSettings(VEAudioBackgroundSettings& settings, bool source)
{
    if (&settings == &config.audioBackground)
        return;
    config.audioBackground = settings;
    if (!playerManager)
        return;
    if (source)
        playerManager->setAudioBackgroundSettingsSource(config.audioBackground, 0);
    else
        playerManager->setAudioBackgroundSettingsNotSource(config.audioBackground, 0);
}

void QVideoEditingSettings::getAudioBackgroundSettings(VEAudioBackgroundSettings& out) const
{
    out = config.audioBackground;
}

void QVideoEditingSettings::setDefaultAudioBackgroundSettings()
{
    config.audioBackground = VEAudioBackgroundSettings();
}

void QVideoEditingSettings::setAudioSettings(VEAudioSettings& settings)
{
    if (&settings == &config.audio)
        return;
    config.audio = settings; // the equaliser arrays are copied, not shared
    if (!playerManager)
        return;
    playerManager->setAudioEffectSettings(config.audio.volume, config.audio.speed, config.audio.rate);
    playerManager->setEqualizeSettings(config.audio.equalizer);
}

void QVideoEditingSettings::getAudioSettings(VEAudioSettings& out) const
{
    out = config.audio;
}

// Resets field by field instead of assigning a fresh VEAudioSettings, so anything else in the
// section keeps its value.
void QVideoEditingSettings::setDefaultAudioSettings()
{
    config.audio.volume = 100;
    config.audio.speed = 100;
    config.audio.rate = 100;
    config.audio.equalizer.clear();
    config.audio.effectIndex = 0;
}

void QVideoEditingSettings::setAudiolist(QStringList list)
{
    config.audioList = list;
}
void QVideoEditingSettings::getAudiolist(QStringList& out) const
{
    out = config.audioList;
}

void QVideoEditingSettings::setAudioTagInfo(VEAudioTagInfo& info)
{
    if (&info != &config.audioTags)
        config.audioTags = info;
}

void QVideoEditingSettings::getAudioTagInfo(VEAudioTagInfo& out) const
{
    out = config.audioTags;
}

// This size is also the frame that pictureInFrame() measures against, so an unset or zero size
// makes that function report the whole frame.
void QVideoEditingSettings::setResolutionSize(int width, int height)
{
    config.outputWidth = width;
    config.outputHeight = height;
}

QSize QVideoEditingSettings::getResolutionSize() const
{
    return QSize(config.outputWidth, config.outputHeight);
}

// Sets the flag without moving any layer; it takes effect at the next trimTimeChange().
void QVideoEditingSettings::setIsWatermarkAudioStartTime(bool on)
{
    isWatermarkAudioStartTime = on;
}

QSize QVideoEditingSettings::getCropMinSize()
{
    return playerManager ? playerManager->getCropMinSize() : QSize(0, 0);
}

// Goes straight to the player and is not recorded in the config, so without a player the call has
// no effect.
void QVideoEditingSettings::setPanScanMode(PanScanMode mode)
{
    if (playerManager)
        playerManager->setPanScanMode(mode);
}

QSize QVideoEditingSettings::getVideoSize()
{
    if (!playerManager)
        return QSize(0, 0);
    const uint64_t packed = playerManager->getVideoSize();
    // The player packs both sizes into one number, width in the low 32 bits and height in the high
    // 32. For 1920 by 1080 that is 0x0000043800000780, where 0x780 is 1920 and 0x438 is 1080.
    return QSize(int(packed & 0xFFFFFFFFu), int(packed >> 32));
}

// The frame is the output size. The library pads only a picture shown at an
// aspect of its own: the one set on the adjust page, or for a quarter turn
// the turned picture's shape; otherwise it scales the picture to the frame.
// Full screen and pan-scan never pad.
QRectF QVideoEditingSettings::pictureInFrame()
{
    const QRectF whole(0, 0, 1, 1);
    const QSize source = getVideoSize();
    const QSize frame = getResolutionSize();
    // Covers a missing player as well, since getVideoSize() then gives 0 by 0. It also guarantees
    // non-zero frame sizes for the divisions at the end.
    if (source.isEmpty() || frame.isEmpty())
        return whole;
    VECropSettings s;
    getCropSettings(s);
    if (s.aspectMode == 2 || s.cropMode == 1)
        return whole;
    double ax = s.aspectWidth;
    double ay = s.aspectHeight;
    if (ax <= 0 || ay <= 0) {
        if (s.rotation != 90 && s.rotation != 270)
            return whole;
        // Width and height change places because of the quarter turn. An uncropped 1920 by 1080
        // source gives 1080 to 1920, which in a 1920 by 1080 frame becomes a picture 607.5 wide,
        // about 0.316 of the frame.
        ax = source.height() * s.cropRect.height;
        ay = source.width() * s.cropRect.width;
        if (ax <= 0 || ay <= 0)
            return whole;
    }
    const double fw = frame.width();
    const double fh = frame.height();
    double pw = fw;
    double ph = fw * ay / ax;
    // The picture is first fitted to the full width, then to the full height if that came out too
    // tall. A 4:3 aspect in a 1920 by 1080 frame gives a height of 1440, so the height becomes
    // 1080 and the width 1440. The result is x 0.125, y 0, width 0.75, height 1.
    if (ph > fh) {
        ph = fh;
        pw = fh * ax / ay;
    }
    return QRectF((fw - pw) / 2 / fw, (fh - ph) / 2 / fh, pw / fw, ph / fh);
}

uint64_t QVideoEditingSettings::getDuration()
{
    return playerManager ? playerManager->getDuration() : 0;
}

uint64_t QVideoEditingSettings::getPlaylength()
{
    return playerManager ? playerManager->getPlaylength() : 0;
}

uint64_t QVideoEditingSettings::getTrimTimeLength()
{
    // An end of 0 stands for no trim end, and an end at or before the start is treated alike: the
    // length then runs to the end of the source. With start 5000 and duration 60000, an end of
    // 20000 gives 15000 and an end of 0 gives 55000.
    if (config.trimEnd != 0 && config.trimEnd > config.trimStart)
        return config.trimEnd - config.trimStart;
    if (!playerManager)
        return 0;
    const uint64_t duration = playerManager->getDuration();
    // The values are unsigned, so a start beyond the duration would wrap to a huge length without
    // this test.
    return duration > config.trimStart ? duration - config.trimStart : 0;
}

void QVideoEditingSettings::playerChange()
{
}

// Takes over a trim range the player reported, and does not call setTrimTime() on it again. If the
// start-time flag is on, the layers and the background audio are moved to the new start, in the
// config first and then in the player.
void QVideoEditingSettings::trimTimeChange(uint64_t start, uint64_t end)
{
    config.trimStart = start;
    config.trimEnd = end;
    if (!isWatermarkAudioStartTime)
        return;
    for (VEWatermarkSettings* layer : {&config.watermark, &config.effectOverlay, &config.frameOverlay}) {
        layer->text.showStart = start;
        layer->image.showStart = start;
    }
    config.audioBackground.showStart = start;
    if (!playerManager)
        return;
    const VEWatermarkSettings watermark = config.watermark;
    // The NotSource calls are used here because just the start times have changed.
    playerManager->setCurrentWatermarkSettingsNotSource(watermark, 0, true);
    playerManager->setWatermarkSettingsNotSource(config.effectOverlay, 1);
    playerManager->setWatermarkSettingsNotSource(config.frameOverlay, 2);
    playerManager->setAudioBackgroundSettingsNotSource(config.audioBackground, 0);
}

// Stores what the player already shows. Calling setCropSettings() instead would send the same area
// back to it.
void QVideoEditingSettings::cropAreaChange(VECropSettings settings)
{
    config.crop = settings;
}

void QVideoEditingSettings::watermarkRectChange(VEWatermarkSettings settings, int index)
{
    Q_UNUSED(index) // every layer the preview reports lands on the user watermark
    config.watermark = settings;
}
