/*
 * Writes one edit configuration into a codec library handle through its Config_ setters.
 * setEditConfig is the entry point: it sends the picture values, the program and the track choice
 * itself, then passes the subtitle style, three overlay layers, background music, crop and audio
 * settings to the helpers. Settings travel by value, so the caller's configuration is not changed,
 * and no state is kept here between calls. Watermark and music setters act on a slot that has to
 * be selected first.
 */
#include "core/BQConfigManager.h"

#include <cstring>
#include <string>

#include "platform/jxcodec/libJXCodec.h"

namespace {

// Font names may carry a leading "@" (vertical-font marker): never passed on.
std::string fontName(const std::string& font)
{
    // The empty test has to come first; only one marker is removed, so "@@A" becomes "@A".
    if (!font.empty() && font[0] == '@')
        return font.substr(1);
    return font;
}

bool isClosedCaption(int32_t codecCode)
{
    // The code is compared by its bytes in memory, so on a little-endian machine the match is the
    // value 0x43432020.
    char bytes[4];
    memcpy(bytes, &codecCode, 4);
    return memcmp(bytes, "  CC", 4) == 0;
}

// Works for audio and subtitle lists alike, as it needs only a bSelected member. The result is a
// position in the list, not the track's own index field, and -1 means that nothing is ticked.
template <typename Track>
int firstSelected(const QList<Track>& tracks)
{
    for (int i = 0; i < tracks.size(); ++i) {
        if (tracks.at(i).bSelected)
            return i;
    }
    return -1;
}

} // namespace

BQConfigManager::BQConfigManager(QObject* parent)
    : QObject(parent)
{
}

void BQConfigManager::setEditConfig(void* handle, VEEditConfig config)
{
    if (!handle)
        return;

    const VEVideoEffectSettings& effect = config.videoEffect;
    Config_SetVideoYOffset(handle, effect.brightness);
    Config_SetVideoSaturation(handle, effect.saturation);
    Config_SetVideoContrast(handle, effect.contrast);
    Config_SetVideoHue(handle, effect.hue);

    const VEProgramValueInfo& program = config.programInfo;
    Config_SetProgrIndex(handle, program.ProgramIndex);

    // -1 tells the library to write no sound; with no track ticked the
    // index is left unset, so the source's main track is taken.
    if (program.audioType == -1)
        Config_SetAudioIndex(handle, -1);
    else if (const int chosen = firstSelected(config.audioTracks); chosen >= 0)
        Config_SetAudioIndex(handle, chosen);

    // Lossless output can carry several tracks, so every ticked one sets the bit of its list
    // position: positions 0 and 2 give 5. The limit of 64 keeps the shift inside the mask, and the
    // uint64_t cast is needed because shifting a plain int would overflow for high positions.
    if (config.m_bLossless) {
        uint64_t mask = 0;
        for (int i = 0; i < config.audioTracks.size() && i < 64; ++i) {
            if (config.audioTracks.at(i).bSelected)
                mask |= uint64_t(1) << i;
        }
        Config_SetAudioTrackMask(handle, mask);
        Config_SetAudioTrackString(handle, "");
    }

    // Negative types choose a fixed source: -3 a subtitle file, -2 closed captions, -1 no subtitle
    // track. Any other value leaves the choice to the ticks in the track list.
    switch (program.subtlType) {
    case -3:
        Config_SetSubtlFile(handle, program.subtitleFile.c_str());
        break;
    case -2:
        Config_EnableClosedCaption(handle, 1);
        break;
    case -1:
        Config_SetSubtlIndex(handle, -1);
        break;
    default: {
        // Unlike the audio index above, a result of -1 is sent on, so a list without ticks ends up
        // with the same index as type -1.
        const int selected = firstSelected(config.subtitleTracks);
        Config_SetSubtlIndex(handle, selected);
        if (!config.m_bLossless)
            break;
        Config_SetSubtlTrackString(handle, "");
        uint64_t mask = 0;
        for (int i = 0; i < config.subtitleTracks.size() && i < 64; ++i) {
            const EVSubtitleTrack& t = config.subtitleTracks.at(i);
            // Side files come after the streams of the source: the mask covers streams only.
            if (t.track.sourceKind == 1)
                break;
            // A closed caption track gets no bit but still uses up its position: with positions 0,
            // 1 and 2 ticked and captions at 1, the mask is 5.
            if (t.bSelected && !isClosedCaption(t.track.codecCode))
                mask |= uint64_t(1) << i;
        }
        Config_SetSubtlTrackMask(handle, mask);
        // The mov test comes first, so it also decides when the first ticked track is a caption
        // track. In the other branch, selected >= 0 must be tested before at(), which does not
        // accept -1.
        if (config.m_fileFormat == QLatin1String("mov"))
            Config_SetSubtlCodec(handle, 94213);
        else if (selected >= 0 && isClosedCaption(config.subtitleTracks.at(selected).track.codecCode))
            Config_SetSubtlCodec(handle, 94210);
        break;
    }
    }

    setConfigSubtitleSettings(handle, config.subtitleStyle);

    // The three layers below fill slots 0 to 2; a further layer needs a higher count here.
    Config_SetVideoWatermarkMaxCount(handle, 3);
    setConfigWatermarkSettings(handle, config.watermark, 0);
    setConfigWatermarkSettings(handle, config.effectOverlay, 1);
    setConfigWatermarkSettings(handle, config.frameOverlay, 2);

    setConfigAudioBackgroundSettings(handle, config.audioBackground, 0);
    setConfigCropSettings(handle, config.crop, config.outputWidth, config.outputHeight);
    // The copy owns its own equaliser arrays.
    setAudioSettings(handle, VEAudioSettings(config.audio));
}

void BQConfigManager::setConfigSubtitleSettings(void* handle, VESubtitleSettings s)
{
    if (!handle)
        return;
    Config_SetSubtlAlpha(handle, s.alpha);
    Config_SetSubtlScale(handle, s.scaleX, s.scaleY);
    Config_SetSubtlDelay(handle, s.delay);
    // The temporary string lives until the call returns, so the pointer is valid for the length of
    // the call only.
    Config_SetSubtlTextFont(handle, fontName(s.font).c_str());
    Config_SetSubtlTextBold(handle, s.bold);
    Config_SetSubtlTextItalic(handle, s.italic);
    Config_SetSubtlTextUnderline(handle, s.underline);
    Config_SetSubtlTextStrikeout(handle, s.strikeout);
    Config_SetSubtlTextSize(handle, s.size);
    Config_SetSubtlTextColor(handle, s.colour);
    Config_SetSubtlTextShadowColor(handle, s.shadowColour);
    Config_SetSubtlTextOutlineColor(handle, s.outlineColour);
    Config_SetSubtlTextShadowOffset(handle, s.shadowOffset);
    Config_SetSubtlTextOutlineSize(handle, s.outlineSize);
    Config_SetSubtlTextMarginH(handle, s.marginH);
    Config_SetSubtlTextMarginV(handle, s.marginV);
    Config_SetSubtlTextAlign(handle, s.align);
    Config_SetSubtlTextSpacingH(handle, s.spacingH);
    Config_SetSubtlTextSpacingV(handle, s.spacingV);
}

void BQConfigManager::setConfigWatermarkSettings(void* handle, VEWatermarkSettings layer, int slot)
{
    if (!handle)
        return;
    // The setters below take no slot number, so the slot has to be selected before any of them.
    Config_SetWatermarkIndex(handle, slot);

    const VEWatermarkImageSettings& m = layer.image;
    // Image and text are tested separately, so a layer may have both, one or neither. An empty
    // image path or text skips its whole group, and nothing is sent to clear what the handle
    // already holds.
    if (!m.image.empty()) {
        Config_SetWatermarkImageFile(handle, m.image.c_str());
        Config_SetWatermarkImageMaskFile(handle, m.mask.c_str());
        Config_SetWatermarkImageMirror(handle, m.mirror);
        Config_SetWatermarkImagePosition(handle, m.posX, m.posY);
        Config_SetWatermarkImageScale(handle, m.scaleX, m.scaleY);
        Config_SetWatermarkImageAngle(handle, m.angle);
        Config_SetWatermarkImageAlpha(handle, m.alpha);
        Config_SetWatermarkImageMixMode(handle, m.mixMode);
        Config_SetWatermarkImageSize(handle, m.sizeW, m.sizeH);
        Config_SetWatermarkImageLoop(handle, m.loop);
        Config_SetWatermarkImageCrop(handle, m.imageCrop.x, m.imageCrop.y, m.imageCrop.width, m.imageCrop.height);
    }

    const VEWatermarkTextSettings& t = layer.text;
    if (!t.text.empty()) {
        Config_SetWatermarkText(handle, t.text.c_str());
        Config_SetWatermarkTextAlpha(handle, t.alpha);
        Config_SetWatermarkTextPosition(handle, t.posX, t.posY);
        Config_SetWatermarkTextAngle(handle, t.angle);
        Config_SetWatermarkTextBold(handle, t.bold);
        Config_SetWatermarkTextSize(handle, t.size);
        Config_SetWatermarkTextFont(handle, fontName(t.font).c_str());
        Config_SetWatermarkTextColor(handle, t.colour);
        Config_SetWatermarkTextOutlineColor(handle, t.outlineColour);
        Config_SetWatermarkTextOutlineSize(handle, t.outlineSize);
        Config_SetWatermarkTextShadowColor(handle, t.shadowColour);
        Config_SetWatermarkTextShadowOffset(handle, t.shadowOffset);
        Config_SetWatermarkTextItalic(handle, t.italic);
        Config_SetWatermarkTextUnderline(handle, t.underline);
        Config_SetWatermarkTextStrikeout(handle, t.strikeout);
        Config_SetWatermarkTextScale(handle, t.scaleX, t.scaleY);
        Config_SetWatermarkTextLayerTopmost(handle, t.topmost);
        Config_SetWatermarkTextSpacingH(handle, t.spacingH);
        Config_SetWatermarkTextSpacingV(handle, t.spacingV);
    }
}

void BQConfigManager::setConfigAudioBackgroundSettings(void* handle, VEAudioBackgroundSettings music, int slot)
{
    if (!handle)
        return;
    // The slot is selected even when there is no music file and the rest is skipped.
    Config_SetAudioBackgroundIndex(handle, slot);
    if (music.file.empty())
        return;
    Config_SetAudioBackgroundFile(handle, music.file.c_str());
    Config_SetAudioBackgroundLoop(handle, music.loop);
    Config_SetAudioBackgroundMixMode(handle, music.mixMode);
    Config_SetAudioBackgroundVolume(handle, music.volume);
    Config_SetAudioBackgroundWeight(handle, music.weight);
    Config_SetAudioBackgroundShowTime(handle, music.showStart, music.showEnd);
    Config_SetAudioBackgroundSplitTime(handle, music.splitStart, music.splitEnd);
}

void BQConfigManager::setConfigCropSettings(void* handle, VECropSettings crop, int width, int height)
{
    if (!handle)
        return;
    // True for 90 and 270, and also for -90, since the remainder keeps its sign and is compared
    // with 0. In aspect mode 2 the ratio is then swapped, so 16:9 is sent as 9:16.
    const bool quarterTurn = crop.rotation % 180 != 0;
    if (crop.aspectMode == 2 && quarterTurn)
        Config_SetVideoAspectRatio(handle, crop.aspectHeight, crop.aspectWidth);
    else
        Config_SetVideoAspectRatio(handle, crop.aspectWidth, crop.aspectHeight);
    Config_SetVideoRotate(handle, crop.rotation);
    Config_SetVideoMirror(handle, crop.mirror);

    // This case sends a second ratio, taken from the output size, after the one above: 1920 by
    // 1080 with a quarter turn goes out as 1080:1920. Padding is sent as 0 and the pan-scan
    // rectangle takes the place of the crop rectangle.
    if (crop.padEnabled && crop.cropMode == 1 && crop.aspectMode != 2) {
        if (quarterTurn)
            Config_SetVideoAspectRatio(handle, height, width);
        else
            Config_SetVideoAspectRatio(handle, width, height);
        Config_SetVideoPadAndColor(handle, 0, crop.padColour);
        const VENormRect& r = crop.panScanRect;
        Config_SetVideoCrop(handle, r.x, r.y, r.width, r.height);
    } else {
        // Aspect mode 2 turns padding off whatever padEnabled says; the other modes pass the flag
        // on.
        Config_SetVideoPadAndColor(handle, crop.aspectMode == 2 ? 0 : crop.padEnabled, crop.padColour);
        const VENormRect& r = crop.cropRect;
        Config_SetVideoCrop(handle, r.x, r.y, r.width, r.height);
    }
}

void BQConfigManager::setAudioSettings(void* handle, VEAudioSettings audio)
{
    Config_SetAudioVolume(handle, audio.volume);
    Config_SetAudioRate(handle, audio.rate);
    Config_ChangeSpeed(handle, audio.speed);
    if (handle)
        setConfigEqualizeSettings(handle, audio.equalizer);
}

void BQConfigManager::setConfigEqualizeSettings(void* handle, VEEqualizeSettings equalizer)
{
    if (!handle)
        return;
    // equalizer is a fresh copy: its arrays are freed when it goes.
    Config_SetAudioEqualize(handle, equalizer.frequencies, equalizer.gains, equalizer.count);
}
