// The Config_ calls of the C interface: a settings handle is a ConvertSettings.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/convert/ConvertSettings.h"

#include <new>

using jx::ConvertSettings;
using jx::OverlaySlot;

namespace {
// The cast checks nothing: the pointer must be one that Config_Create returned and Config_Release
// has not yet deleted. Any other kind of handle, such as a converter, would be read as settings
// with undefined results. Null passes through as null, which set() tests for.
ConvertSettings* settingsOf(void* config)
{
    return static_cast<ConvertSettings*>(config);
}

// Building a std::string from a null pointer is undefined, so null becomes an empty string here. A
// setter given null therefore wipes the earlier value instead of keeping it. The characters are
// copied, so the caller may free or reuse its buffer as soon as the call returns.
std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// Runs f on the settings of a handle: 1 when it ran, 0 on a null handle.
template <typename F>
int set(void* config, const char* call, F f)
{
    ConvertSettings* s = settingsOf(config);
    // The test has to come before f runs, because f receives a reference and the handle is
    // dereferenced to make it.
    if (!s)
        return 0;
    // An exception thrown by f, for instance when a string copy runs out of memory, ends here as
    // 0. Nothing is rolled back: statements of f that finished before the throw keep their effect.
    return jx::guarded(call, 0, [&] {
        f(*s);
        // The 1 tells that f ran to its end, not that the value was in range or was stored
        // unchanged. It is an int so that it matches the type deduced from the failure value 0.
        return 1;
    });
}
} // namespace

// A setter whose whole work is the statements given, on the settings s.
#define JX_CONFIG_SET(name, params, ...)                                                                               \
    JX_API int Config_##name params                                                                                    \
    {                                                                                                                  \
        return set(config, __func__, [&](ConvertSettings& s) { __VA_ARGS__ });                                         \
    }

// The caller owns the returned handle and gives it back once through Config_Release.
JX_API void* Config_Create(void)
{
    // The nothrow form gives null when the object itself cannot be allocated, while the guard
    // covers an exception from its constructor. The template argument void* is spelled out because
    // a bare nullptr would make the guard's return type nullptr_t, to which the new pointer does
    // not convert.
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) ConvertSettings; });
}

// Null is answered with 0 and is harmless. After a 1 the handle dangles, and neither a setter nor
// a second release may be given it.
JX_API int Config_Release(void* config)
{
    if (!config)
        return 0;
    // The pointer is cast back first because deleting through void* is undefined and would not run
    // the destructor that frees the strings and lists.
    delete settingsOf(config);
    return 1;
}

// The handle parameter of each macro setter must be named config, since the macro body uses that
// name, and the statements refer to the settings as s. The variadic part matters for
// Config_AddChapter: the commas inside its braces split the macro arguments, and __VA_ARGS__ joins
// them again. That call appends, so repeating it adds another chapter instead of replacing one.
// Config_SetFrameRate stores a scale of 0 as 1: 25 and 0 become 25 and 1, while 30000 and 1001
// stay as given. Config_SetAudioIndex also raises a flag, which tells a chosen index 0 from one
// not set.
JX_CONFIG_SET(EnableVideo, (void* config, unsigned on), s.videoEnabled = on != 0;)
JX_CONFIG_SET(EnableAudio, (void* config, unsigned on), s.audioEnabled = on != 0;)
JX_CONFIG_SET(SetVideoCodec, (void* config, unsigned codecId), s.videoCodec = codecId;)
JX_CONFIG_SET(SetAudioCodec, (void* config, unsigned codecId), s.audioCodec = codecId;)
JX_CONFIG_SET(SetVideoCodecMode, (void* config, unsigned mode), s.videoCodecMode = mode;)
JX_CONFIG_SET(SetVideoProfile, (void* config, unsigned profile), s.videoProfile = profile;)
JX_CONFIG_SET(SetVideoSize, (void* config, unsigned width, unsigned height), s.width = width; s.height = height;)
JX_CONFIG_SET(SetFrameRate, (void* config, unsigned rate, unsigned scale), s.frameRate = rate;
              s.frameRateScale = scale ? scale : 1;)
JX_CONFIG_SET(SetVideoBitrate, (void* config, unsigned bitsPerSecond), s.videoBitrate = bitsPerSecond;)
JX_CONFIG_SET(SetAudioBitrate, (void* config, unsigned bitsPerSecond), s.audioBitrate = bitsPerSecond;)
JX_CONFIG_SET(SetAudioChannels, (void* config, unsigned channels), s.channels = channels;)
JX_CONFIG_SET(SetAudioSampleRate, (void* config, unsigned hz), s.sampleRate = hz;)
JX_CONFIG_SET(SetVideoValue10, (void* config, unsigned quality), s.videoQuality = quality;)
JX_CONFIG_SET(SetAudioValue19, (void* config, unsigned quality), s.audioQuality = quality;)
JX_CONFIG_SET(SetOptionString, (void* config, const char* options), s.options = text(options);)
JX_CONFIG_SET(AddChapter, (void* config, uint64_t start, uint64_t duration, const char* title),
              s.chapters.push_back({start, duration, text(title)});)
JX_CONFIG_SET(SetProgrIndex, (void* config, unsigned index), s.tracks.program = index;)
JX_CONFIG_SET(SetAudioIndex, (void* config, int index), s.tracks.audioIndex = index; s.tracks.audioIndexSet = true;)
JX_CONFIG_SET(SetAudioTrackMask, (void* config, uint64_t mask), s.tracks.audioMask = mask;)
JX_CONFIG_SET(SetAudioTrackString, (void* config, const char* tracks), s.tracks.audioTracks = text(tracks);)
JX_CONFIG_SET(SetSubtlIndex, (void* config, int index), s.tracks.subtitleIndex = index;)
JX_CONFIG_SET(SetSubtlTrackMask, (void* config, uint64_t mask), s.tracks.subtitleMask = mask;)
JX_CONFIG_SET(SetSubtlTrackString, (void* config, const char* tracks), s.tracks.subtitleTracks = text(tracks);)
JX_CONFIG_SET(SetSubtlCodec, (void* config, unsigned codecId), s.tracks.subtitleCodec = codecId;)
JX_CONFIG_SET(SetSubtlFile, (void* config, const char* path), s.tracks.subtitleFile = text(path);)
JX_CONFIG_SET(EnableClosedCaption, (void* config, unsigned on), s.tracks.closedCaptions = on != 0;)
JX_CONFIG_SET(SetVideoYOffset, (void* config, int brightness), s.picture.brightness = brightness;)
JX_CONFIG_SET(SetVideoSaturation, (void* config, int saturation), s.picture.saturation = saturation;)
JX_CONFIG_SET(SetVideoContrast, (void* config, int contrast), s.picture.contrast = contrast;)
JX_CONFIG_SET(SetVideoHue, (void* config, int hue), s.picture.hue = hue;)
JX_CONFIG_SET(SetVideoAspectRatio, (void* config, int x, int y), s.picture.aspectX = x; s.picture.aspectY = y;)
JX_CONFIG_SET(SetVideoRotate, (void* config, int degrees), s.picture.rotate = degrees;)
JX_CONFIG_SET(SetVideoMirror, (void* config, int mirror), s.picture.mirror = mirror;)
JX_CONFIG_SET(SetVideoPadAndColor, (void* config, int pad, uint32_t argb), s.picture.pad = pad;
              s.picture.padColor = argb;)

JX_API int Config_SetVideoCrop(void* config, double x, double y, double width, double height)
{
    // Capturing by reference is fine because set() runs the lambda before it returns, while the
    // parameters are still alive.
    return set(config, __func__, [&](ConvertSettings& s) {
        // The rectangle is stored as given, with no check for negative, zero or oversized values,
        // and the call still answers 1.
        s.picture.cropX = x;
        s.picture.cropY = y;
        s.picture.cropW = width;
        s.picture.cropH = height;
    });
}

// The count is capped at 16, so 40 gives 16 slots, and so does -1, which arrives as a huge
// unsigned number. Going from 5 to 3 drops the last two slots with all they held; growing keeps
// the existing slots and appends default ones. Config_SetWatermarkIndex records its number without
// comparing it to this count. The image and text setters that follow take no slot argument: they
// write to whatever s.overlay() returns, so the target is a matter of the state of the settings at
// the time of the call.
JX_CONFIG_SET(SetVideoWatermarkMaxCount, (void* config, unsigned count), s.overlays.resize(count > 16 ? 16 : count);)
JX_CONFIG_SET(SetWatermarkIndex, (void* config, int slot), s.overlaySlot = slot;)
JX_CONFIG_SET(SetWatermarkImageFile, (void* config, const char* path), s.overlay().imageFile = text(path);)
JX_CONFIG_SET(SetWatermarkImageMaskFile, (void* config, const char* path), s.overlay().imageMaskFile = text(path);)
JX_CONFIG_SET(SetWatermarkImageMirror, (void* config, int mirror), s.overlay().imageMirror = mirror;)
JX_CONFIG_SET(SetWatermarkImagePosition, (void* config, double x, double y), s.overlay().imageX = x;
              s.overlay().imageY = y;)
JX_CONFIG_SET(SetWatermarkImageScale, (void* config, int x, int y), s.overlay().imageScaleX = x;
              s.overlay().imageScaleY = y;)
JX_CONFIG_SET(SetWatermarkImageAngle, (void* config, int degrees), s.overlay().imageAngle = degrees;)
JX_CONFIG_SET(SetWatermarkImageAlpha, (void* config, int alpha), s.overlay().imageAlpha = alpha;)
JX_CONFIG_SET(SetWatermarkImageMixMode, (void* config, int mode), s.overlay().imageMixMode = mode;)
JX_CONFIG_SET(SetWatermarkImageSize, (void* config, double width, double height), s.overlay().imageWidth = width;
              s.overlay().imageHeight = height;)
JX_CONFIG_SET(SetWatermarkImageLoop, (void* config, int loop), s.overlay().imageLoop = loop;)

JX_API int Config_SetWatermarkImageCrop(void* config, double x, double y, double width, double height)
{
    return set(config, __func__, [&](ConvertSettings& s) {
        // The slot is looked up once and the reference is used for these four writes alone. It
        // should not outlive the lambda, since a later change of the slot count can drop slots.
        OverlaySlot& o = s.overlay();
        o.imageCropX = x;
        o.imageCropY = y;
        o.imageCropW = width;
        o.imageCropH = height;
    });
}

// The parameter is text_ because a parameter named text would hide the helper text() that copies
// it. Switches such as bold and italic are handed on without the != 0 used by Config_EnableVideo,
// so what a 2 turns into depends on the type of the field. The subtitle setters write to the one
// s.subtitleLook and need no slot. Background music works like the watermarks:
// Config_SetAudioBackgroundIndex records a slot unchecked, and the setters after it write through
// s.backgroundMusic(). Start and end times are stored as given, even when the end lies before the
// start.
JX_CONFIG_SET(SetWatermarkText, (void* config, const char* text_), s.overlay().text = text(text_);)
JX_CONFIG_SET(SetWatermarkTextAlpha, (void* config, int alpha), s.overlay().textAlpha = alpha;)
JX_CONFIG_SET(SetWatermarkTextPosition, (void* config, double x, double y), s.overlay().textX = x;
              s.overlay().textY = y;)
JX_CONFIG_SET(SetWatermarkTextAngle, (void* config, int degrees), s.overlay().textAngle = degrees;)
JX_CONFIG_SET(SetWatermarkTextBold, (void* config, int on), s.overlay().textBold = on;)
JX_CONFIG_SET(SetWatermarkTextSize, (void* config, int size), s.overlay().textSize = size;)
JX_CONFIG_SET(SetWatermarkTextFont, (void* config, const char* family), s.overlay().textFont = text(family);)
JX_CONFIG_SET(SetWatermarkTextColor, (void* config, uint32_t argb), s.overlay().textColor = argb;)
JX_CONFIG_SET(SetWatermarkTextOutlineColor, (void* config, uint32_t argb), s.overlay().textOutlineColor = argb;)
JX_CONFIG_SET(SetWatermarkTextOutlineSize, (void* config, double size), s.overlay().textOutlineSize = size;)
JX_CONFIG_SET(SetWatermarkTextShadowColor, (void* config, uint32_t argb), s.overlay().textShadowColor = argb;)
JX_CONFIG_SET(SetWatermarkTextShadowOffset, (void* config, double offset), s.overlay().textShadowOffset = offset;)
JX_CONFIG_SET(SetWatermarkTextItalic, (void* config, int on), s.overlay().textItalic = on;)
JX_CONFIG_SET(SetWatermarkTextUnderline, (void* config, int on), s.overlay().textUnderline = on;)
JX_CONFIG_SET(SetWatermarkTextStrikeout, (void* config, int on), s.overlay().textStrikeout = on;)
JX_CONFIG_SET(SetWatermarkTextScale, (void* config, int x, int y), s.overlay().textScaleX = x;
              s.overlay().textScaleY = y;)
JX_CONFIG_SET(SetWatermarkTextLayerTopmost, (void* config, int on), s.overlay().textTopmost = on;)
JX_CONFIG_SET(SetWatermarkTextSpacingH, (void* config, double spacing), s.overlay().textSpacingH = spacing;)
JX_CONFIG_SET(SetWatermarkTextSpacingV, (void* config, double spacing), s.overlay().textSpacingV = spacing;)
JX_CONFIG_SET(SetSubtlAlpha, (void* config, int alpha), s.subtitleLook.alpha = alpha;)
JX_CONFIG_SET(SetSubtlScale, (void* config, int x, int y), s.subtitleLook.scaleX = x; s.subtitleLook.scaleY = y;)
JX_CONFIG_SET(SetSubtlDelay, (void* config, int64_t delay), s.subtitleLook.delay = delay;)
JX_CONFIG_SET(SetSubtlTextFont, (void* config, const char* family), s.subtitleLook.font = text(family);)
JX_CONFIG_SET(SetSubtlTextBold, (void* config, int on), s.subtitleLook.bold = on;)
JX_CONFIG_SET(SetSubtlTextItalic, (void* config, int on), s.subtitleLook.italic = on;)
JX_CONFIG_SET(SetSubtlTextUnderline, (void* config, int on), s.subtitleLook.underline = on;)
JX_CONFIG_SET(SetSubtlTextStrikeout, (void* config, int on), s.subtitleLook.strikeout = on;)
JX_CONFIG_SET(SetSubtlTextSize, (void* config, int size), s.subtitleLook.size = size;)
JX_CONFIG_SET(SetSubtlTextColor, (void* config, uint32_t argb), s.subtitleLook.color = argb;)
JX_CONFIG_SET(SetSubtlTextShadowColor, (void* config, uint32_t argb), s.subtitleLook.shadowColor = argb;)
JX_CONFIG_SET(SetSubtlTextOutlineColor, (void* config, uint32_t argb), s.subtitleLook.outlineColor = argb;)
JX_CONFIG_SET(SetSubtlTextShadowOffset, (void* config, double offset), s.subtitleLook.shadowOffset = offset;)
JX_CONFIG_SET(SetSubtlTextOutlineSize, (void* config, double size), s.subtitleLook.outlineSize = size;)
JX_CONFIG_SET(SetSubtlTextMarginH, (void* config, double margin), s.subtitleLook.marginH = margin;)
JX_CONFIG_SET(SetSubtlTextMarginV, (void* config, double margin), s.subtitleLook.marginV = margin;)
JX_CONFIG_SET(SetSubtlTextAlign, (void* config, int align), s.subtitleLook.align = align;)
JX_CONFIG_SET(SetSubtlTextSpacingH, (void* config, double spacing), s.subtitleLook.spacingH = spacing;)
JX_CONFIG_SET(SetSubtlTextSpacingV, (void* config, double spacing), s.subtitleLook.spacingV = spacing;)
JX_CONFIG_SET(SetAudioBackgroundIndex, (void* config, int slot), s.musicSlot = slot;)
JX_CONFIG_SET(SetAudioBackgroundFile, (void* config, const char* path), s.backgroundMusic().file = text(path);)
JX_CONFIG_SET(SetAudioBackgroundLoop, (void* config, int loop), s.backgroundMusic().loop = loop;)
JX_CONFIG_SET(SetAudioBackgroundMixMode, (void* config, int mode), s.backgroundMusic().mixMode = mode;)
JX_CONFIG_SET(SetAudioBackgroundVolume, (void* config, int volume), s.backgroundMusic().volume = volume;)
JX_CONFIG_SET(SetAudioBackgroundWeight, (void* config, int weight), s.backgroundMusic().weight = weight;)
JX_CONFIG_SET(SetAudioBackgroundShowTime, (void* config, uint64_t start, uint64_t end),
              s.backgroundMusic().showStart = start;
              s.backgroundMusic().showEnd = end;)
JX_CONFIG_SET(SetAudioBackgroundSplitTime, (void* config, uint64_t start, uint64_t end),
              s.backgroundMusic().splitStart = start;
              s.backgroundMusic().splitEnd = end;)
JX_CONFIG_SET(SetAudioVolume, (void* config, int volume), s.sound.volume = volume;)
JX_CONFIG_SET(SetAudioRate, (void* config, int rate), s.sound.rate = rate;)
JX_CONFIG_SET(ChangeSpeed, (void* config, int speed), s.sound.speed = speed;)

JX_API int Config_SetAudioEqualize(void* config, const double* frequencies, const double* gains, int count)
{
    return set(config, __func__, [&](ConvertSettings& s) {
        // Both lists are emptied before the input is looked at, so each call replaces the earlier
        // bands instead of adding to them. Passing null or a count of 0 is thus a way to remove
        // the equalizer bands, and it answers 1.
        s.sound.eqFrequencies.clear();
        s.sound.eqGains.clear();
        // A count of 64 is accepted, while 65 leaves both lists empty and still answers 1; nothing
        // is cut to fit. Testing count > 0 also keeps a negative count out of the pointer
        // arithmetic below.
        if (frequencies && gains && count > 0 && count <= 64) {
            // Both arrays must hold at least count values, and entry i of one belongs to entry i
            // of the other. The values are copied, so the caller keeps its arrays.
            s.sound.eqFrequencies.assign(frequencies, frequencies + count);
            s.sound.eqGains.assign(gains, gains + count);
        }
    });
}
