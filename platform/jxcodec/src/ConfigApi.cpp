// The Config_ calls of the C interface: a settings handle is a ConvertSettings.
#include "libJXCodec.h"

#include "ConvertSettings.h"

#include <new>

using jx::ConvertSettings;
using jx::OverlaySlot;

namespace {
// An unchecked cast: the pointer must be one that Config_Create returned and Config_Release has
// not yet deleted. Null stays null, which is why the setters can cast first and test the result
// afterwards.
ConvertSettings* settingsOf(void* config)
{
    return static_cast<ConvertSettings*>(config);
}

// Null becomes an empty string, since building a std::string from a null pointer is undefined. The
// result is the settings' own copy, so the caller may free or reuse its buffer once the setter has
// returned.
std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}
}  // namespace

// The caller owns the returned handle and gives it back through Config_Release. A new handle holds
// whatever defaults ConvertSettings declares, so callers need to set just what differs.
JX_API void* Config_Create(void)
{
    // With nothrow a failed allocation comes back as null instead of a bad_alloc thrown into a C
    // caller. Passing that null on to the setters is harmless: they answer 0.
    return new (std::nothrow) ConvertSettings;
}

// Answers 0 for null and 1 after deleting. The caller's pointer is dangling from then on, so it
// must not be used in a setter or released a second time.
JX_API int Config_Release(void* config)
{
    if (!config)
        return 0;
    delete settingsOf(config);
    return 1;
}

// The pattern of the setters below: 0 means the handle was null and nothing was stored, 1 means
// the value was stored. A 1 does not say that the value makes sense, because ranges are mostly
// left to the code that reads the settings.
JX_API int Config_EnableVideo(void* config, unsigned on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // Any nonzero value switches on, so 2 counts the same as 1.
    s->videoEnabled = on != 0;
    return 1;
}

JX_API int Config_EnableAudio(void* config, unsigned on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioEnabled = on != 0;
    return 1;
}

// The id is stored without being looked up, so an unknown codec id also answers 1 here.
JX_API int Config_SetVideoCodec(void* config, unsigned codecId)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->videoCodec = codecId;
    return 1;
}

JX_API int Config_SetAudioCodec(void* config, unsigned codecId)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioCodec = codecId;
    return 1;
}

JX_API int Config_SetVideoCodecMode(void* config, unsigned mode)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->videoCodecMode = mode;
    return 1;
}

JX_API int Config_SetVideoProfile(void* config, unsigned profile)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->videoProfile = profile;
    return 1;
}

// Both numbers are replaced together and neither is checked; a zero width or height is stored like
// any other value.
JX_API int Config_SetVideoSize(void* config, unsigned width, unsigned height)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->width = width;
    s->height = height;
    return 1;
}

// The rate is a fraction, rate over scale: 30000 and 1001 give about 29.97 frames per second, 25
// and 1 give exactly 25.
JX_API int Config_SetFrameRate(void* config, unsigned rate, unsigned scale)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->frameRate = rate;
    // A scale of 0 becomes 1, so later code can divide by it: a call with 25 and 0 is stored as
    // 25/1. The rate itself may still be 0.
    s->frameRateScale = scale ? scale : 1;
    return 1;
}

// Taken as given, with no upper or lower limit; 0 is stored too.
JX_API int Config_SetVideoBitrate(void* config, unsigned bitsPerSecond)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->videoBitrate = bitsPerSecond;
    return 1;
}

JX_API int Config_SetAudioBitrate(void* config, unsigned bitsPerSecond)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioBitrate = bitsPerSecond;
    return 1;
}

JX_API int Config_SetAudioChannels(void* config, unsigned channels)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->channels = channels;
    return 1;
}

JX_API int Config_SetAudioSampleRate(void* config, unsigned hz)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->sampleRate = hz;
    return 1;
}

// Despite its name this sets videoQuality. It leaves videoBitrate alone, so a handle can carry
// both values and the reader of the settings has to choose between them.
JX_API int Config_SetVideoValue10(void* config, unsigned quality)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->videoQuality = quality;
    return 1;
}

// The audio counterpart of Config_SetVideoValue10: it writes audioQuality and does not touch
// audioBitrate.
JX_API int Config_SetAudioValue19(void* config, unsigned quality)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioQuality = quality;
    return 1;
}

// Replaces the whole string rather than adding to it, so several options have to arrive in one
// call. Null or an empty string clears what was set before. Nothing is parsed here, so a malformed
// string still answers 1.
JX_API int Config_SetOptionString(void* config, const char* options)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->options = text(options);
    return 1;
}

// Appends, unlike the setters around it: chapters stay in call order, are not sorted or checked
// for overlap, and the same call made twice adds two entries. A null title is stored as an empty
// one.
JX_API int Config_AddChapter(void* config, uint64_t start, uint64_t duration, const char* title)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->chapters.push_back({start, duration, text(title)});
    return 1;
}

JX_API int Config_SetProgrIndex(void* config, unsigned index)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->program = index;
    return 1;
}

// The index is signed, so a negative value can be stored. ConvertSettings::chosenTracks picks
// nothing for a negative single index, while 0 is a real choice, the first track.
JX_API int Config_SetAudioIndex(void* config, int index)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioIndex = index;
    return 1;
}

// In the form chosenTracks reads, bit n stands for track n: a mask of 5 (binary 101) picks tracks
// 0 and 2. A mask of 0 makes no choice, and tracks above 63 need the string form.
JX_API int Config_SetAudioTrackMask(void* config, uint64_t mask)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioMask = mask;
    return 1;
}

// The form chosenTracks reads is a comma-separated list of decimal numbers counted from 0, such as
// "0,2". The text is stored unparsed, so a bad entry is not reported here. Setting it does not
// reset the mask or the index; chosenTracks ranks the three when it is given them.
JX_API int Config_SetAudioTrackString(void* config, const char* tracks)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->audioTracks = text(tracks);
    return 1;
}

// Independent of the audio choice; a negative index is kept as it is, as in Config_SetAudioIndex.
JX_API int Config_SetSubtlIndex(void* config, int index)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleIndex = index;
    return 1;
}

// The same bit layout as the audio mask when read by chosenTracks: 1 picks track 0, 2 picks track
// 1, 3 picks both.
JX_API int Config_SetSubtlTrackMask(void* config, uint64_t mask)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleMask = mask;
    return 1;
}

// Same list form as Config_SetAudioTrackString; null or an empty string removes the list, so that
// a mask or single index can take effect in chosenTracks.
JX_API int Config_SetSubtlTrackString(void* config, const char* tracks)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleTracks = text(tracks);
    return 1;
}

JX_API int Config_SetSubtlCodec(void* config, unsigned codecId)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleCodec = codecId;
    return 1;
}

// Just the path is kept. The file is not opened here, so a missing file still answers 1.
JX_API int Config_SetSubtlFile(void* config, const char* path)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleFile = text(path);
    return 1;
}

JX_API int Config_EnableClosedCaption(void* config, unsigned on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->closedCaptions = on != 0;
    return 1;
}

// The value ends up in brightness. PictureFilter limits it to -100..100 and divides by 100, so 50
// becomes 0.500, 250 becomes 1.000 and 0 changes nothing.
JX_API int Config_SetVideoYOffset(void* config, int brightness)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->brightness = brightness;
    return 1;
}

// A percentage with 100 as neutral: PictureFilter limits it to 0..300, so 0 gives a grey picture
// and 150 becomes a factor of 1.500.
JX_API int Config_SetVideoSaturation(void* config, int saturation)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->saturation = saturation;
    return 1;
}

// Also a percentage around a neutral 100, but limited by PictureFilter to 0..200. Passing 0
// therefore does not mean unchanged; it flattens the contrast completely.
JX_API int Config_SetVideoContrast(void* config, int contrast)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->contrast = contrast;
    return 1;
}

// An angle in degrees for FFmpeg's hue filter. PictureFilter passes it on without limiting it and
// leaves the filter out for 0.
JX_API int Config_SetVideoHue(void* config, int hue)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->hue = hue;
    return 1;
}

// A ratio for the displayed picture, such as 16 and 9. PictureFilter acts on it just when both
// numbers are positive, so 0 and 0 turn it off. The pad value of Config_SetVideoPadAndColor
// decides how the ratio is reached.
JX_API int Config_SetVideoAspectRatio(void* config, int x, int y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->aspectX = x;
    s->aspectY = y;
    return 1;
}

// PictureFilter first brings the angle into 0..359, so -90 equals 270 and 450 equals 90. It turns
// the picture for 90 (clockwise), 180 and 270; another angle such as 45 is stored but has no
// effect there.
JX_API int Config_SetVideoRotate(void* config, int degrees)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->rotate = degrees;
    return 1;
}

// PictureFilter flips left to right for the value 1 and ignores other values. The flip comes
// before the rotation, which matters when both are set.
JX_API int Config_SetVideoMirror(void* config, int mirror)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->mirror = mirror;
    return 1;
}

// Has an effect in PictureFilter once an aspect ratio is set too: pad 1 adds bars in this colour,
// other values stretch the pixels and ignore the colour. The top byte of argb is the opacity, so
// 0xFF000000 is solid black while 0x00000000 is fully transparent.
JX_API int Config_SetVideoPadAndColor(void* config, int pad, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->pad = pad;
    s->padColor = argb;
    return 1;
}

// The four numbers are fractions of the source picture, not pixels: 0, 0, 1, 1 keeps everything
// and 0.25, 0, 0.5, 1 keeps the middle half of the width. They are stored unchecked; PictureFilter
// limits them to 0..1 and to the picture's edges.
JX_API int Config_SetVideoCrop(void* config, double x, double y, double width, double height)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->cropX = x;
    s->cropY = y;
    s->cropW = width;
    s->cropH = height;
    return 1;
}

JX_API int Config_SetVideoWatermarkMaxCount(void* config, unsigned count)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // The limit matches kMaxSlots in ConvertSettings.cpp and has to change along with it.
    // Shrinking drops the highest slots with their contents, 0 drops them all, and growing adds
    // default slots. It is no lasting cap: overlay() enlarges the list again when a higher slot is
    // addressed.
    s->overlays.resize(count > 16 ? 16 : count);
    return 1;
}

// Selects the slot that the following Config_SetWatermark calls write to, so it has to come before
// them. The choice lasts until the next call.
JX_API int Config_SetWatermarkIndex(void* config, int slot)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // Stored as given and limited at each use by overlay(): -1 then addresses slot 0 and 20
    // addresses slot 15.
    s->overlaySlot = slot;
    return 1;
}

JX_API int Config_SetWatermarkImageFile(void* config, const char* path)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // overlay() creates the selected slot if the list is still too short, so
    // Config_SetVideoWatermarkMaxCount need not be called first.
    s->overlay().imageFile = text(path);
    return 1;
}

JX_API int Config_SetWatermarkImageMaskFile(void* config, const char* path)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageMaskFile = text(path);
    return 1;
}

JX_API int Config_SetWatermarkImageMirror(void* config, int mirror)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageMirror = mirror;
    return 1;
}

// Both overlay() calls reach the same slot, because the selected index does not change between
// them.
JX_API int Config_SetWatermarkImagePosition(void* config, double x, double y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageX = x;
    s->overlay().imageY = y;
    return 1;
}

// Whole numbers, unlike the position and size, with separate factors for each axis.
JX_API int Config_SetWatermarkImageScale(void* config, int x, int y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageScaleX = x;
    s->overlay().imageScaleY = y;
    return 1;
}

JX_API int Config_SetWatermarkImageAngle(void* config, int degrees)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageAngle = degrees;
    return 1;
}

JX_API int Config_SetWatermarkImageAlpha(void* config, int alpha)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageAlpha = alpha;
    return 1;
}

JX_API int Config_SetWatermarkImageMixMode(void* config, int mode)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageMixMode = mode;
    return 1;
}

JX_API int Config_SetWatermarkImageSize(void* config, double width, double height)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageWidth = width;
    s->overlay().imageHeight = height;
    return 1;
}

JX_API int Config_SetWatermarkImageLoop(void* config, int loop)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().imageLoop = loop;
    return 1;
}

JX_API int Config_SetWatermarkImageCrop(void* config, double x, double y, double width, double height)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // The reference is fetched once and used at once. It must not be kept beyond this call, since
    // a later resize of the overlay list can move the slots.
    OverlaySlot& o = s->overlay();
    o.imageCropX = x;
    o.imageCropY = y;
    o.imageCropW = width;
    o.imageCropH = height;
    return 1;
}

// The underscore in text_ keeps the helper text() visible; a parameter of the same name would hide
// it. Image and text are separate fields of one slot, so setting this leaves the slot's image file
// in place.
JX_API int Config_SetWatermarkText(void* config, const char* text_)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().text = text(text_);
    return 1;
}

JX_API int Config_SetWatermarkTextAlpha(void* config, int alpha)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textAlpha = alpha;
    return 1;
}

JX_API int Config_SetWatermarkTextPosition(void* config, double x, double y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textX = x;
    s->overlay().textY = y;
    return 1;
}

JX_API int Config_SetWatermarkTextAngle(void* config, int degrees)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textAngle = degrees;
    return 1;
}

// Assigned without the != 0 test of Config_EnableVideo, so the type of the field decides what a
// value such as 2 turns into. The other on/off text setters for watermarks and subtitles work the
// same way.
JX_API int Config_SetWatermarkTextBold(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textBold = on;
    return 1;
}

JX_API int Config_SetWatermarkTextSize(void* config, int size)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textSize = size;
    return 1;
}

// Stores the name without looking for the font; null leaves it empty.
JX_API int Config_SetWatermarkTextFont(void* config, const char* family)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textFont = text(family);
    return 1;
}

JX_API int Config_SetWatermarkTextColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textColor = argb;
    return 1;
}

JX_API int Config_SetWatermarkTextOutlineColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textOutlineColor = argb;
    return 1;
}

JX_API int Config_SetWatermarkTextOutlineSize(void* config, double size)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textOutlineSize = size;
    return 1;
}

JX_API int Config_SetWatermarkTextShadowColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textShadowColor = argb;
    return 1;
}

// One number serves as the shadow's offset, so the two axes cannot be set apart.
JX_API int Config_SetWatermarkTextShadowOffset(void* config, double offset)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textShadowOffset = offset;
    return 1;
}

JX_API int Config_SetWatermarkTextItalic(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textItalic = on;
    return 1;
}

JX_API int Config_SetWatermarkTextUnderline(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textUnderline = on;
    return 1;
}

JX_API int Config_SetWatermarkTextStrikeout(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textStrikeout = on;
    return 1;
}

JX_API int Config_SetWatermarkTextScale(void* config, int x, int y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textScaleX = x;
    s->overlay().textScaleY = y;
    return 1;
}

JX_API int Config_SetWatermarkTextLayerTopmost(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textTopmost = on;
    return 1;
}

// Horizontal and vertical spacing are separate calls, so changing one keeps the other.
JX_API int Config_SetWatermarkTextSpacingH(void* config, double spacing)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textSpacingH = spacing;
    return 1;
}

JX_API int Config_SetWatermarkTextSpacingV(void* config, double spacing)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->overlay().textSpacingV = spacing;
    return 1;
}

// Subtitles have a single look for the whole handle: no slot is selected first, and
// Config_SetWatermarkIndex has no influence on these setters.
JX_API int Config_SetSubtlAlpha(void* config, int alpha)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.alpha = alpha;
    return 1;
}

JX_API int Config_SetSubtlScale(void* config, int x, int y)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.scaleX = x;
    s->subtitleLook.scaleY = y;
    return 1;
}

// Signed 64-bit, so a negative delay can be stored as well as a positive one.
JX_API int Config_SetSubtlDelay(void* config, int64_t delay)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.delay = delay;
    return 1;
}

JX_API int Config_SetSubtlTextFont(void* config, const char* family)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.font = text(family);
    return 1;
}

JX_API int Config_SetSubtlTextBold(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.bold = on;
    return 1;
}

JX_API int Config_SetSubtlTextItalic(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.italic = on;
    return 1;
}

JX_API int Config_SetSubtlTextUnderline(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.underline = on;
    return 1;
}

JX_API int Config_SetSubtlTextStrikeout(void* config, int on)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.strikeout = on;
    return 1;
}

JX_API int Config_SetSubtlTextSize(void* config, int size)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.size = size;
    return 1;
}

// Touches the text colour alone; the shadow and outline colours have their own setters and keep
// their values.
JX_API int Config_SetSubtlTextColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.color = argb;
    return 1;
}

JX_API int Config_SetSubtlTextShadowColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.shadowColor = argb;
    return 1;
}

JX_API int Config_SetSubtlTextOutlineColor(void* config, uint32_t argb)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.outlineColor = argb;
    return 1;
}

JX_API int Config_SetSubtlTextShadowOffset(void* config, double offset)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.shadowOffset = offset;
    return 1;
}

JX_API int Config_SetSubtlTextOutlineSize(void* config, double size)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.outlineSize = size;
    return 1;
}

// Replaces the horizontal margin and leaves marginV as it was.
JX_API int Config_SetSubtlTextMarginH(void* config, double margin)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.marginH = margin;
    return 1;
}

JX_API int Config_SetSubtlTextMarginV(void* config, double margin)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.marginV = margin;
    return 1;
}

JX_API int Config_SetSubtlTextAlign(void* config, int align)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.align = align;
    return 1;
}

JX_API int Config_SetSubtlTextSpacingH(void* config, double spacing)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.spacingH = spacing;
    return 1;
}

JX_API int Config_SetSubtlTextSpacingV(void* config, double spacing)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->subtitleLook.spacingV = spacing;
    return 1;
}

// Works for background music as Config_SetWatermarkIndex does for watermarks: call it before the
// other Config_SetAudioBackground setters. The two selections are independent, and
// backgroundMusic() limits this one to 0..15 when it is used.
JX_API int Config_SetAudioBackgroundIndex(void* config, int slot)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->musicSlot = slot;
    return 1;
}

JX_API int Config_SetAudioBackgroundFile(void* config, const char* path)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // backgroundMusic() extends the list up to the selected slot, so choosing slot 2 first on an
    // empty list creates slots 0 and 1 as well, with default values.
    s->backgroundMusic().file = text(path);
    return 1;
}

JX_API int Config_SetAudioBackgroundLoop(void* config, int loop)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().loop = loop;
    return 1;
}

JX_API int Config_SetAudioBackgroundMixMode(void* config, int mode)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().mixMode = mode;
    return 1;
}

JX_API int Config_SetAudioBackgroundVolume(void* config, int volume)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().volume = volume;
    return 1;
}

JX_API int Config_SetAudioBackgroundWeight(void* config, int weight)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().weight = weight;
    return 1;
}

// A start and an end, not a start and a length as in Config_AddChapter. The order is not checked,
// so an end before the start is stored too.
JX_API int Config_SetAudioBackgroundShowTime(void* config, uint64_t start, uint64_t end)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().showStart = start;
    s->backgroundMusic().showEnd = end;
    return 1;
}

// A second pair kept apart from the show time; setting one does not move the other.
JX_API int Config_SetAudioBackgroundSplitTime(void* config, uint64_t start, uint64_t end)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->backgroundMusic().splitStart = start;
    s->backgroundMusic().splitEnd = end;
    return 1;
}

// Belongs to the handle as a whole, whereas Config_SetAudioBackgroundVolume sets the volume of one
// music slot.
JX_API int Config_SetAudioVolume(void* config, int volume)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->volume = volume;
    return 1;
}

JX_API int Config_SetAudioRate(void* config, int rate)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->rate = rate;
    return 1;
}

JX_API int Config_ChangeSpeed(void* config, int speed)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    s->speed = speed;
    return 1;
}

// Sets the bands as parallel arrays: gains[i] belongs to frequencies[i], and both need count
// entries. The values are copied, so the caller keeps its arrays.
JX_API int Config_SetAudioEqualize(void* config, const double* frequencies, const double* gains, int count)
{
    ConvertSettings* s = settingsOf(config);
    if (!s)
        return 0;
    // Clearing first means each call replaces the old bands. A null array, a count of 0 or below,
    // or one above 64 leaves both lists empty, which is how a caller removes the equalizer bands;
    // the answer is 1 in that case too.
    s->eqFrequencies.clear();
    s->eqGains.clear();
    if (frequencies && gains && count > 0 && count <= 64) {
        s->eqFrequencies.assign(frequencies, frequencies + count);
        s->eqGains.assign(gains, gains + count);
    }
    return 1;
}
