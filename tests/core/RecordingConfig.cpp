// A recording stand-in for the settings calls of the codec library: each
// call appends its name and arguments, so a test can read back exactly what
// was set and in which order. Written from the declarations of libJXCodec.h;
// a changed declaration there fails to compile here.
#include "tests/core/RecordingConfig.h"

#include <mutex>

#include "platform/jxcodec/libJXCodec.h"

namespace {

// Only the address matters: it is the one config handle there is. It is static, so it never counts
// towards FakeEngine::liveHandles.
int g_handle = 0;

// Null becomes a bare null and an empty string becomes a pair of quotes, so a test can tell a
// missing string from an empty one.
QString quoted(const char* s)
{
    return s ? QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"') : QStringLiteral("null");
}

// Ten significant digits hide binary rounding: 0.1 + 0.2 logs as 0.3, and 1280.0 logs as 1280.
QString real(double v)
{
    return QString::number(v, 'g', 10);
}

// Values are parted by spaces because lines() parts arguments by commas: {31, 62.5} gives [31
// 62.5]. A null array gives null whatever the count, and a count of 0 gives []. A non-null array
// must hold at least count values.
QString doubles(const double* values, int count)
{
    if (!values)
        return QStringLiteral("null");
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << real(values[i]);
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// The handle is only compared, never read, so a wrong or null one is still recorded, with onHandle
// false. The default argument is for Config_Create, which has no handle to pass.
void record(const char* name, const QStringList& args, void* handle = &g_handle)
{
    RecordingConfig::add(QString::fromLatin1(name), args, handle == &g_handle);
}

} // namespace

// Gives a test the address that Config_Create returns, without adding a call to the log.
void* RecordingConfig::handle()
{
    return &g_handle;
}

namespace {
// Guards g_calls. When several threads record, the order in the list is the order in which they
// got this lock.
std::mutex g_lock;
QList<RecordingConfig::Call> g_calls;
} // namespace

// FakeEngine logs through here as well, so settings and engine calls form one sequence and their
// relative order can be checked.
void RecordingConfig::add(const QString& name, const QStringList& args, bool onHandle)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_calls.append({name, args, onHandle});
}

void RecordingConfig::clear()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_calls.clear();
}

// Returns a copy taken under the lock, so calls recorded later do not change a list the test is
// already reading.
QList<RecordingConfig::Call> RecordingConfig::calls()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_calls;
}

// A call without arguments is just its name, such as Config_Create; others look like
// Config_SetVideoSize(1280,720). The handle check is not part of the text, so a test that cares
// about it must read onHandle from calls().
QStringList RecordingConfig::lines()
{
    QStringList result;
    // The lock is held only inside calls(), so the text is built from one snapshot while other
    // threads may go on recording.
    for (const Call& c : calls())
        result << (c.args.isEmpty() ? c.name
                                    : c.name + QLatin1Char('(') + c.args.join(QLatin1Char(',')) + QLatin1Char(')'));
    return result;
}

extern "C" {

// Each call returns the same address, so two configs cannot be told apart except by where their
// calls stand in the log.
void* Config_Create(void)
{
    record("Config_Create", {});
    return &g_handle;
}

// Frees nothing. The entry marks the point of release, and a setter called afterwards is still
// recorded and still returns 1.
int Config_Release(void* config)
{
    record("Config_Release", {}, config);
    return 1;
}

// Like the other setters here, it returns 1 whatever it is given, so a failing setting cannot be
// scripted.
int Config_EnableVideo(void* config, unsigned on)
{
    record("Config_EnableVideo", {QString::number(on)}, config);
    return 1;
}

int Config_EnableAudio(void* config, unsigned on)
{
    record("Config_EnableAudio", {QString::number(on)}, config);
    return 1;
}

// The id is logged in decimal, so 28 stays 28, while Track_SetCodec in the engine fake would log
// it as 1c.
int Config_SetVideoCodec(void* config, unsigned codecId)
{
    record("Config_SetVideoCodec", {QString::number(codecId)}, config);
    return 1;
}

// Decimal here too: 0x15002 appears as 86018, which is the number an expected line must contain.
int Config_SetAudioCodec(void* config, unsigned codecId)
{
    record("Config_SetAudioCodec", {QString::number(codecId)}, config);
    return 1;
}

int Config_SetVideoCodecMode(void* config, unsigned mode)
{
    record("Config_SetVideoCodecMode", {QString::number(mode)}, config);
    return 1;
}

int Config_SetVideoProfile(void* config, unsigned profile)
{
    record("Config_SetVideoProfile", {QString::number(profile)}, config);
    return 1;
}

int Config_SetVideoSize(void* config, unsigned width, unsigned height)
{
    record("Config_SetVideoSize", {QString::number(width), QString::number(height)}, config);
    return 1;
}

// The two parts are logged as passed and not reduced or divided: 30000 and 1001 give
// Config_SetFrameRate(30000,1001).
int Config_SetFrameRate(void* config, unsigned rate, unsigned scale)
{
    record("Config_SetFrameRate", {QString::number(rate), QString::number(scale)}, config);
    return 1;
}

// No unit is converted: two million bits per second must appear as 2000000.
int Config_SetVideoBitrate(void* config, unsigned bitsPerSecond)
{
    record("Config_SetVideoBitrate", {QString::number(bitsPerSecond)}, config);
    return 1;
}

int Config_SetAudioBitrate(void* config, unsigned bitsPerSecond)
{
    record("Config_SetAudioBitrate", {QString::number(bitsPerSecond)}, config);
    return 1;
}

int Config_SetAudioChannels(void* config, unsigned channels)
{
    record("Config_SetAudioChannels", {QString::number(channels)}, config);
    return 1;
}

int Config_SetAudioSampleRate(void* config, unsigned hz)
{
    record("Config_SetAudioSampleRate", {QString::number(hz)}, config);
    return 1;
}

// No range is checked, so an out-of-range quality shows up in the log exactly as the caller sent
// it.
int Config_SetVideoValue10(void* config, unsigned quality)
{
    record("Config_SetVideoValue10", {QString::number(quality)}, config);
    return 1;
}

int Config_SetAudioValue19(void* config, unsigned quality)
{
    record("Config_SetAudioValue19", {QString::number(quality)}, config);
    return 1;
}

// The whole option string is one quoted argument. Commas inside it are kept, so compare the
// complete line and do not split it at commas.
int Config_SetOptionString(void* config, const char* options)
{
    record("Config_SetOptionString", {quoted(options)}, config);
    return 1;
}

// Takes a start and a duration, not an end. Each chapter adds its own entry, so the order of the
// lines is the order in which chapters were added.
int Config_AddChapter(void* config, uint64_t start, uint64_t duration, const char* title)
{
    record("Config_AddChapter", {QString::number(start), QString::number(duration), quoted(title)}, config);
    return 1;
}

// Info_SetProgrIndex logs the same kind of argument under its own name, so a test can check the
// index on both the info and the config side.
int Config_SetProgrIndex(void* config, unsigned index)
{
    record("Config_SetProgrIndex", {QString::number(index)}, config);
    return 1;
}

// The index is signed, so -1 is logged as -1 and not as a large unsigned number.
int Config_SetAudioIndex(void* config, int index)
{
    record("Config_SetAudioIndex", {QString::number(index)}, config);
    return 1;
}

// The mask is logged in decimal over the full 64 bits: tracks at bits 0 and 2 give 5.
int Config_SetAudioTrackMask(void* config, uint64_t mask)
{
    record("Config_SetAudioTrackMask", {QString::number(mask)}, config);
    return 1;
}

// The quotes set a track string apart from a numeric argument: the string 1 is logged as "1".
int Config_SetAudioTrackString(void* config, const char* tracks)
{
    record("Config_SetAudioTrackString", {quoted(tracks)}, config);
    return 1;
}

int Config_SetSubtlIndex(void* config, int index)
{
    record("Config_SetSubtlIndex", {QString::number(index)}, config);
    return 1;
}

// Decimal like the audio mask: bits 1 and 3 give 10.
int Config_SetSubtlTrackMask(void* config, uint64_t mask)
{
    record("Config_SetSubtlTrackMask", {QString::number(mask)}, config);
    return 1;
}

int Config_SetSubtlTrackString(void* config, const char* tracks)
{
    record("Config_SetSubtlTrackString", {quoted(tracks)}, config);
    return 1;
}

int Config_SetSubtlCodec(void* config, unsigned codecId)
{
    record("Config_SetSubtlCodec", {QString::number(codecId)}, config);
    return 1;
}

// The path is decoded as UTF-8 and only logged. The file is not opened, so it need not exist.
int Config_SetSubtlFile(void* config, const char* path)
{
    record("Config_SetSubtlFile", {quoted(path)}, config);
    return 1;
}

int Config_EnableClosedCaption(void* config, unsigned on)
{
    record("Config_EnableClosedCaption", {QString::number(on)}, config);
    return 1;
}

// Picture adjustments are signed and not clamped, so -20 stays -20.
int Config_SetVideoYOffset(void* config, int brightness)
{
    record("Config_SetVideoYOffset", {QString::number(brightness)}, config);
    return 1;
}

int Config_SetVideoSaturation(void* config, int saturation)
{
    record("Config_SetVideoSaturation", {QString::number(saturation)}, config);
    return 1;
}

int Config_SetVideoContrast(void* config, int contrast)
{
    record("Config_SetVideoContrast", {QString::number(contrast)}, config);
    return 1;
}

int Config_SetVideoHue(void* config, int hue)
{
    record("Config_SetVideoHue", {QString::number(hue)}, config);
    return 1;
}

// The ratio is not reduced: 16 and 9 stay as they are, and 32 and 18 would not match them.
int Config_SetVideoAspectRatio(void* config, int x, int y)
{
    record("Config_SetVideoAspectRatio", {QString::number(x), QString::number(y)}, config);
    return 1;
}

// Degrees are not brought into a range: 450 and -90 are both logged as given.
int Config_SetVideoRotate(void* config, int degrees)
{
    record("Config_SetVideoRotate", {QString::number(degrees)}, config);
    return 1;
}

int Config_SetVideoMirror(void* config, int mirror)
{
    record("Config_SetVideoMirror", {QString::number(mirror)}, config);
    return 1;
}

// The colour is logged as an unsigned decimal: 0xFF000000 becomes 4278190080.
int Config_SetVideoPadAndColor(void* config, int pad, uint32_t argb)
{
    record("Config_SetVideoPadAndColor", {QString::number(pad), QString::number(argb)}, config);
    return 1;
}

int Config_SetVideoCrop(void* config, double x, double y, double width, double height)
{
    record("Config_SetVideoCrop", {real(x), real(y), real(width), real(height)}, config);
    return 1;
}

// The count is only recorded; later slot numbers are not checked against it.
int Config_SetVideoWatermarkMaxCount(void* config, unsigned count)
{
    record("Config_SetVideoWatermarkMaxCount", {QString::number(count)}, config);
    return 1;
}

// The watermark setters below take no slot, and no current slot is kept here. The nearest earlier
// entry of this call is what tells a test which slot a setting followed.
int Config_SetWatermarkIndex(void* config, int slot)
{
    record("Config_SetWatermarkIndex", {QString::number(slot)}, config);
    return 1;
}

// As with the subtitle file, the image is not loaded, so a made-up path works in a test.
int Config_SetWatermarkImageFile(void* config, const char* path)
{
    record("Config_SetWatermarkImageFile", {quoted(path)}, config);
    return 1;
}

int Config_SetWatermarkImageMaskFile(void* config, const char* path)
{
    record("Config_SetWatermarkImageMaskFile", {quoted(path)}, config);
    return 1;
}

int Config_SetWatermarkImageMirror(void* config, int mirror)
{
    record("Config_SetWatermarkImageMirror", {QString::number(mirror)}, config);
    return 1;
}

int Config_SetWatermarkImagePosition(void* config, double x, double y)
{
    record("Config_SetWatermarkImagePosition", {real(x), real(y)}, config);
    return 1;
}

// Scale takes whole numbers, whereas Config_SetWatermarkImageSize takes doubles and so is rounded
// to ten digits.
int Config_SetWatermarkImageScale(void* config, int x, int y)
{
    record("Config_SetWatermarkImageScale", {QString::number(x), QString::number(y)}, config);
    return 1;
}

int Config_SetWatermarkImageAngle(void* config, int degrees)
{
    record("Config_SetWatermarkImageAngle", {QString::number(degrees)}, config);
    return 1;
}

int Config_SetWatermarkImageAlpha(void* config, int alpha)
{
    record("Config_SetWatermarkImageAlpha", {QString::number(alpha)}, config);
    return 1;
}

int Config_SetWatermarkImageMixMode(void* config, int mode)
{
    record("Config_SetWatermarkImageMixMode", {QString::number(mode)}, config);
    return 1;
}

int Config_SetWatermarkImageSize(void* config, double width, double height)
{
    record("Config_SetWatermarkImageSize", {real(width), real(height)}, config);
    return 1;
}

int Config_SetWatermarkImageLoop(void* config, int loop)
{
    record("Config_SetWatermarkImageLoop", {QString::number(loop)}, config);
    return 1;
}

// Same argument order as Config_SetVideoCrop; only the name tells the two lines apart.
int Config_SetWatermarkImageCrop(void* config, double x, double y, double width, double height)
{
    record("Config_SetWatermarkImageCrop", {real(x), real(y), real(width), real(height)}, config);
    return 1;
}

// Text is not escaped, so a line break in it stays inside the single entry that lines() returns.
int Config_SetWatermarkText(void* config, const char* text)
{
    record("Config_SetWatermarkText", {quoted(text)}, config);
    return 1;
}

int Config_SetWatermarkTextAlpha(void* config, int alpha)
{
    record("Config_SetWatermarkTextAlpha", {QString::number(alpha)}, config);
    return 1;
}

int Config_SetWatermarkTextPosition(void* config, double x, double y)
{
    record("Config_SetWatermarkTextPosition", {real(x), real(y)}, config);
    return 1;
}

int Config_SetWatermarkTextAngle(void* config, int degrees)
{
    record("Config_SetWatermarkTextAngle", {QString::number(degrees)}, config);
    return 1;
}

// The switch is an int logged as it comes, so 2 is logged as 2 and does not match an expected 1.
int Config_SetWatermarkTextBold(void* config, int on)
{
    record("Config_SetWatermarkTextBold", {QString::number(on)}, config);
    return 1;
}

int Config_SetWatermarkTextSize(void* config, int size)
{
    record("Config_SetWatermarkTextSize", {QString::number(size)}, config);
    return 1;
}

// A null family logs as null and an empty one as empty quotes, which separates no font given from
// a blank name.
int Config_SetWatermarkTextFont(void* config, const char* family)
{
    record("Config_SetWatermarkTextFont", {quoted(family)}, config);
    return 1;
}

// Unsigned decimal keeps high colours positive: 0xFFFFFFFF is 4294967295, not -1.
int Config_SetWatermarkTextColor(void* config, uint32_t argb)
{
    record("Config_SetWatermarkTextColor", {QString::number(argb)}, config);
    return 1;
}

int Config_SetWatermarkTextOutlineColor(void* config, uint32_t argb)
{
    record("Config_SetWatermarkTextOutlineColor", {QString::number(argb)}, config);
    return 1;
}

// A double, unlike the whole-number text size, so 1.5 is kept as 1.5.
int Config_SetWatermarkTextOutlineSize(void* config, double size)
{
    record("Config_SetWatermarkTextOutlineSize", {real(size)}, config);
    return 1;
}

int Config_SetWatermarkTextShadowColor(void* config, uint32_t argb)
{
    record("Config_SetWatermarkTextShadowColor", {QString::number(argb)}, config);
    return 1;
}

// One offset value only, not an x and y pair. A negative one keeps its sign.
int Config_SetWatermarkTextShadowOffset(void* config, double offset)
{
    record("Config_SetWatermarkTextShadowOffset", {real(offset)}, config);
    return 1;
}

int Config_SetWatermarkTextItalic(void* config, int on)
{
    record("Config_SetWatermarkTextItalic", {QString::number(on)}, config);
    return 1;
}

int Config_SetWatermarkTextUnderline(void* config, int on)
{
    record("Config_SetWatermarkTextUnderline", {QString::number(on)}, config);
    return 1;
}

int Config_SetWatermarkTextStrikeout(void* config, int on)
{
    record("Config_SetWatermarkTextStrikeout", {QString::number(on)}, config);
    return 1;
}

int Config_SetWatermarkTextScale(void* config, int x, int y)
{
    record("Config_SetWatermarkTextScale", {QString::number(x), QString::number(y)}, config);
    return 1;
}

int Config_SetWatermarkTextLayerTopmost(void* config, int on)
{
    record("Config_SetWatermarkTextLayerTopmost", {QString::number(on)}, config);
    return 1;
}

// Horizontal and vertical spacing arrive as separate calls, so each needs its own expected line.
int Config_SetWatermarkTextSpacingH(void* config, double spacing)
{
    record("Config_SetWatermarkTextSpacingH", {real(spacing)}, config);
    return 1;
}

int Config_SetWatermarkTextSpacingV(void* config, double spacing)
{
    record("Config_SetWatermarkTextSpacingV", {real(spacing)}, config);
    return 1;
}

// Subtitle style has its own function names, so its lines never mix with the watermark text ones
// even when the values are equal.
int Config_SetSubtlAlpha(void* config, int alpha)
{
    record("Config_SetSubtlAlpha", {QString::number(alpha)}, config);
    return 1;
}

int Config_SetSubtlScale(void* config, int x, int y)
{
    record("Config_SetSubtlScale", {QString::number(x), QString::number(y)}, config);
    return 1;
}

// Signed 64-bit, so a negative delay such as -1500 is logged with its sign.
int Config_SetSubtlDelay(void* config, int64_t delay)
{
    record("Config_SetSubtlDelay", {QString::number(delay)}, config);
    return 1;
}

int Config_SetSubtlTextFont(void* config, const char* family)
{
    record("Config_SetSubtlTextFont", {quoted(family)}, config);
    return 1;
}

int Config_SetSubtlTextBold(void* config, int on)
{
    record("Config_SetSubtlTextBold", {QString::number(on)}, config);
    return 1;
}

int Config_SetSubtlTextItalic(void* config, int on)
{
    record("Config_SetSubtlTextItalic", {QString::number(on)}, config);
    return 1;
}

int Config_SetSubtlTextUnderline(void* config, int on)
{
    record("Config_SetSubtlTextUnderline", {QString::number(on)}, config);
    return 1;
}

int Config_SetSubtlTextStrikeout(void* config, int on)
{
    record("Config_SetSubtlTextStrikeout", {QString::number(on)}, config);
    return 1;
}

// A whole number, while the outline size and shadow offset below are doubles and keep fractions.
int Config_SetSubtlTextSize(void* config, int size)
{
    record("Config_SetSubtlTextSize", {QString::number(size)}, config);
    return 1;
}

int Config_SetSubtlTextColor(void* config, uint32_t argb)
{
    record("Config_SetSubtlTextColor", {QString::number(argb)}, config);
    return 1;
}

int Config_SetSubtlTextShadowColor(void* config, uint32_t argb)
{
    record("Config_SetSubtlTextShadowColor", {QString::number(argb)}, config);
    return 1;
}

int Config_SetSubtlTextOutlineColor(void* config, uint32_t argb)
{
    record("Config_SetSubtlTextOutlineColor", {QString::number(argb)}, config);
    return 1;
}

int Config_SetSubtlTextShadowOffset(void* config, double offset)
{
    record("Config_SetSubtlTextShadowOffset", {real(offset)}, config);
    return 1;
}

int Config_SetSubtlTextOutlineSize(void* config, double size)
{
    record("Config_SetSubtlTextOutlineSize", {real(size)}, config);
    return 1;
}

// Whole doubles lose their decimal point: a margin of 12.0 is logged as 12.
int Config_SetSubtlTextMarginH(void* config, double margin)
{
    record("Config_SetSubtlTextMarginH", {real(margin)}, config);
    return 1;
}

int Config_SetSubtlTextMarginV(void* config, double margin)
{
    record("Config_SetSubtlTextMarginV", {real(margin)}, config);
    return 1;
}

int Config_SetSubtlTextAlign(void* config, int align)
{
    record("Config_SetSubtlTextAlign", {QString::number(align)}, config);
    return 1;
}

int Config_SetSubtlTextSpacingH(void* config, double spacing)
{
    record("Config_SetSubtlTextSpacingH", {real(spacing)}, config);
    return 1;
}

int Config_SetSubtlTextSpacingV(void* config, double spacing)
{
    record("Config_SetSubtlTextSpacingV", {real(spacing)}, config);
    return 1;
}

// Works like the watermark index: the background setters below carry no slot, so their place after
// this entry in the log is the only link to it.
int Config_SetAudioBackgroundIndex(void* config, int slot)
{
    record("Config_SetAudioBackgroundIndex", {QString::number(slot)}, config);
    return 1;
}

int Config_SetAudioBackgroundFile(void* config, const char* path)
{
    record("Config_SetAudioBackgroundFile", {quoted(path)}, config);
    return 1;
}

int Config_SetAudioBackgroundLoop(void* config, int loop)
{
    record("Config_SetAudioBackgroundLoop", {QString::number(loop)}, config);
    return 1;
}

int Config_SetAudioBackgroundMixMode(void* config, int mode)
{
    record("Config_SetAudioBackgroundMixMode", {QString::number(mode)}, config);
    return 1;
}

// Separate from Config_SetAudioVolume, so a test can check that a value went to the background
// slot and not to the main volume.
int Config_SetAudioBackgroundVolume(void* config, int volume)
{
    record("Config_SetAudioBackgroundVolume", {QString::number(volume)}, config);
    return 1;
}

int Config_SetAudioBackgroundWeight(void* config, int weight)
{
    record("Config_SetAudioBackgroundWeight", {QString::number(weight)}, config);
    return 1;
}

// Takes start and end, where Config_AddChapter takes start and duration. A span from 5000 to 8000
// is logged here as (5000,8000), but as a chapter it would be 5000 and 3000.
int Config_SetAudioBackgroundShowTime(void* config, uint64_t start, uint64_t end)
{
    record("Config_SetAudioBackgroundShowTime", {QString::number(start), QString::number(end)}, config);
    return 1;
}

// The two times are not compared, so an end before its start is recorded unchanged.
int Config_SetAudioBackgroundSplitTime(void* config, uint64_t start, uint64_t end)
{
    record("Config_SetAudioBackgroundSplitTime", {QString::number(start), QString::number(end)}, config);
    return 1;
}

int Config_SetAudioVolume(void* config, int volume)
{
    record("Config_SetAudioVolume", {QString::number(volume)}, config);
    return 1;
}

// Logged under a different name from Config_SetAudioSampleRate, so a test must expect the one that
// was really called.
int Config_SetAudioRate(void* config, int rate)
{
    record("Config_SetAudioRate", {QString::number(rate)}, config);
    return 1;
}

int Config_ChangeSpeed(void* config, int speed)
{
    record("Config_ChangeSpeed", {QString::number(speed)}, config);
    return 1;
}

// Both arrays are read during the call and must each hold count values unless null. Frequencies
// {60, 1000} with gains {3, -1.5} and count 2 give Config_SetAudioEqualize([60 1000],[3 -1.5],2).
// The count is logged as well, so it stays visible when an array is null.
int Config_SetAudioEqualize(void* config, const double* frequencies, const double* gains, int count)
{
    record("Config_SetAudioEqualize", {doubles(frequencies, count), doubles(gains, count), QString::number(count)},
           config);
    return 1;
}

} // extern "C"
