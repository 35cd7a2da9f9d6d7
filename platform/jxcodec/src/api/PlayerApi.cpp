// The Player_ calls of the C interface (and Info_OpenWithPlayer): handle
// checks here, the work in PlayerEngine. Edit setters run the Config_
// setter of the same name on the player's settings, so both read values
// alike.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/api/ImageBuffer.h"
#include "platform/jxcodec/src/input/InfoHandle.h"
#include "platform/jxcodec/src/input/MemoryStream.h"
#include "platform/jxcodec/src/player/PlayerEngine.h"
#include "platform/jxcodec/src/edit/SubtitleRenderer.h"
#include "platform/jxcodec/src/player/WaveRecorder.h"

#include <cstdio>
#include <new>
#include <string>

using jx::PlayerEngine;
using jx::PlayerSettings;

namespace {

// Puts a C face on the player: a handle is resolved to a PlayerEngine, and a handle that gives no
// engine ends the call with 0, null or an empty box. Transport, seeking and track calls go
// straight to the engine, while settings are changed by a small function that edit() runs on
// PlayerSettings. Those settings have two layers, s.base for what Config_ setters know and the
// player's own fields beside it, and both hold lists for overlays and music that must stay in
// step. Overlay and music setters take no slot, so the slot has to be chosen first.
PlayerEngine* engine(void* player)
{
    return PlayerEngine::fromHandle(player);
}

// Hands f to PlayerEngine::edit and passes f's int back as the C result. f gets a PlayerSettings
// reference and returns 1 when it took the value; a handle without an engine gives 0 and f is not
// run.
template <typename F>
int edit(void* player, F f)
{
    PlayerEngine* p = engine(player);
    // The label is a fixed text because __func__ would read "edit" here for whichever setter was
    // called.
    return p ? jx::guarded("a player setter", 0, [&] { return p->edit(f); }) : 0;
}

// Start and end are stored as given, with no swap or comparison, so a start after the end reaches
// the settings unchanged. Other members of TimeWindow keep their defaults.
jx::TimeWindow window(uint64_t start, uint64_t end)
{
    jx::TimeWindow w;
    w.start = start;
    w.end = end;
    return w;
}

// Opens the file for reading and closes it at once. The answer holds for this moment; a later open
// of the same path can still fail.
bool readable(const char* path)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// Shared by the file and the disc call, which differ in the disc flag alone. A null or empty path
// is turned away here, so the engine is not asked to open it and whatever it has open stays as it
// was.
int open(void* player, const char* path, unsigned width, unsigned height, bool disc)
{
    PlayerEngine* p = engine(player);
    if (!p || !path || !*path)
        return 0;
    return jx::guarded("a player open", 0, [&] { return p->open(path, width, height, disc) ? 1 : 0; });
}

// Reads the box of the overlay slot that is selected now. The getters for size and position each
// ask again, so two values read in a row come from two separate look-ups; without a player the box
// is a default-made one.
jx::OverlayBox box(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->overlayBox(p->overlaySlot()) : jx::OverlayBox();
}

} // namespace

// Setters that mirror a Config_ setter.
#define JX_PLAYER_CONFIG(name, params, ...)                                                                            \
    JX_API int Player_##name params                                                                                    \
    {                                                                                                                  \
        return edit(player, [&](PlayerSettings& s) { return Config_##name(&s.base, __VA_ARGS__); });                   \
    }

// Setters of values only the player has.
#define JX_PLAYER_VALUE(name, params, statement)                                                                       \
    JX_API int Player_##name params                                                                                    \
    {                                                                                                                  \
        return edit(player, [&](PlayerSettings& s) {                                                                   \
            statement;                                                                                                 \
            return 1;                                                                                                  \
        });                                                                                                            \
    }

// ---- Lifetime and opening ----

JX_API void* Player_Create(unsigned /*flags*/)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return new (std::nothrow) PlayerEngine; });
}

JX_API void* Player_AddRef(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->addRef() : nullptr;
}

JX_API int Player_Release(void* player)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    // Goes through release() and not delete, because Player_AddRef lets several holders share one
    // engine. A holder must not use the handle after giving up its own reference.
    p->release();
    return 1;
}

// The last two arguments are accepted and ignored; the path and the wanted size are what reach the
// engine.
JX_API int Player_OpenEx(void* player, const char* path, unsigned width, unsigned height, unsigned, unsigned)
{
    return open(player, path, width, height, false);
}

JX_API int Player_OpenDVDEx(void* player, const char* path, unsigned width, unsigned height, unsigned, unsigned)
{
    return open(player, path, width, height, true);
}

JX_API int Player_Close(void* player)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->close();
    return 1;
}

// Opens the player's current source a second time, on an info handle, so both handles and an open
// player are needed. The info handle gets its own reader for the path and does not share the
// player's.
JX_API int Info_OpenWithPlayer(void* info, void* player)
{
    jx::InfoHandle* h = jx::InfoHandle::fromHandle(info);
    PlayerEngine* p = engine(player);
    if (!h || !p || !p->isOpen())
        return 0;
    // Path and program are copied out before the wait for the info handle's mutex, so the values
    // used below are the ones the player had when the call came in.
    const std::string path = p->path();
    const unsigned program = p->program();
    // Read before the lock is taken: if the interrupt's generation moves on while this call waits
    // for the mutex, the open below still carries the older number and can be told apart from a
    // newer request.
    const unsigned generation = h->interrupt().generation();
    std::lock_guard<std::mutex> lock(h->mutex());
    if (!(p->isDisc() ? h->openDisc(path, generation) : h->openFile(path, generation)))
        return 0;
    // For program 0 the info handle stays as the open left it. For another number the selection is
    // passed on, and its result does not alter the 1 returned below.
    if (program > 0)
        h->selectProgram(program);
    return 1;
}

// ---- State and transport ----

namespace {
// Without a player or an open source the four state calls all give 0, so a 0 from one of them does
// not mean that the player is in one of the other three states.
int stateIs(void* player, PlayerEngine::State state)
{
    PlayerEngine* p = engine(player);
    return p && p->isOpen() && p->state() == state ? 1 : 0;
}
} // namespace

JX_API int Player_IsCompleted(void* player)
{
    return stateIs(player, PlayerEngine::State::Completed);
}

JX_API int Player_IsStop(void* player)
{
    return stateIs(player, PlayerEngine::State::Stopped);
}

JX_API int Player_IsPause(void* player)
{
    return stateIs(player, PlayerEngine::State::Paused);
}

JX_API int Player_IsRunning(void* player)
{
    return stateIs(player, PlayerEngine::State::Playing);
}

JX_API int Player_HasVideo(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->hasVideo() ? 1 : 0;
}

JX_API int Player_HasAudio(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->hasAudio() ? 1 : 0;
}

JX_API int Player_Play(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->play() ? 1 : 0;
}

JX_API int Player_Pause(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->pause() ? 1 : 0;
}

JX_API int Player_Stop(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->stop() ? 1 : 0;
}

JX_API int Player_ChangeSpeed(void* player, int speed)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    // The engine is told first and the settings second, so the speed in use and the stored one
    // follow the same number. The value returned is the one from Config_ChangeSpeed.
    p->setSpeed(speed);
    return p->edit([&](PlayerSettings& s) { return Config_ChangeSpeed(&s.base, speed); });
}

JX_API int Player_EnableLoop(void* player, int on)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->setLoop(on != 0);
    return 1;
}

// ---- Seeking ----

JX_API int Player_CanSeek(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->canSeek() ? 1 : 0;
}

JX_API int Player_Seek(void* player, uint64_t time)
{
    PlayerEngine* p = engine(player);
    // Exact asks for the given time itself; Player_FastSeek makes the same call with KeyBefore
    // instead, and that mode is the whole difference between the two.
    return p && p->seek(time, PlayerEngine::SeekMode::Exact, true) ? 1 : 0;
}

// The trailing int is ignored, so it cannot be used to pick another seek mode.
JX_API int Player_FastSeek(void* player, uint64_t time, int)
{
    PlayerEngine* p = engine(player);
    return p && p->seek(time, PlayerEngine::SeekMode::KeyBefore, true) ? 1 : 0;
}

JX_API int Player_BeginAsyncSeek(void* player, uint64_t window)
{
    PlayerEngine* p = engine(player);
    return p && p->beginAsyncSeek(window) ? 1 : 0;
}

JX_API int Player_EndAsyncSeek(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->endAsyncSeek() ? 1 : 0;
}

JX_API int Player_FrameStep(void* player, int direction)
{
    PlayerEngine* p = engine(player);
    return p && p->frameStep(direction) ? 1 : 0;
}

JX_API int Player_KeyFrameStep(void* player, int direction)
{
    PlayerEngine* p = engine(player);
    return p && p->keyFrameStep(direction) ? 1 : 0;
}

// ---- Times and sizes ----

JX_API uint64_t Player_GetDuration(void* player)
{
    PlayerEngine* p = engine(player);
    // The 0 for a missing player looks the same as a true 0, here and in the getters that follow.
    // A caller that must tell them apart has to check the handle in another way, for instance by a
    // call that returns 1 on success.
    return p ? p->duration() : 0;
}

JX_API uint64_t Player_GetPlayTime(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->playTime() : 0;
}

JX_API uint64_t Player_GetVideoTime(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->videoTime() : 0;
}

JX_API unsigned Player_GetVideoWidth(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->width() : 0;
}

JX_API unsigned Player_GetVideoHeight(void* player)
{
    PlayerEngine* p = engine(player);
    return p ? p->height() : 0;
}

namespace {

// One side of a player's aspect pair (the source's or the output's); 0
// without a player.
unsigned aspectPart(void* player, void (PlayerEngine::*pair)(unsigned&, unsigned&) const, bool wantX)
{
    PlayerEngine* p = engine(player);
    // Both parts start at 0 because the engine fills them through references, and nothing writes
    // them when there is no player.
    unsigned x = 0, y = 0;
    // The parentheses around p->*pair are required, since a function call binds tighter than ->*
    // does.
    if (p)
        (p->*pair)(x, y);
    // The pair is fetched whole and one half dropped, so the member function passed in must write
    // x first and y second.
    return wantX ? x : y;
}

} // namespace

JX_API unsigned Player_GetVideoAspectX(void* player)
{
    return aspectPart(player, &PlayerEngine::aspect, true);
}

JX_API unsigned Player_GetVideoAspectY(void* player)
{
    return aspectPart(player, &PlayerEngine::aspect, false);
}

JX_API unsigned Player_GetOutputAspectX(void* player)
{
    return aspectPart(player, &PlayerEngine::outputAspect, true);
}

JX_API unsigned Player_GetOutputAspectY(void* player)
{
    return aspectPart(player, &PlayerEngine::outputAspect, false);
}

// ---- Settings batch, frames, capture, wave data ----

JX_API int Player_BeginSettings(void* player)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    // The batch is state inside the engine. Setters called before Player_EndSettings take their
    // usual way through edit(), and no list of pending changes is kept here.
    p->beginSettings();
    return 1;
}

JX_API int Player_EndSettings(void* player)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->endSettings();
    return 1;
}

JX_API int Player_EnableShowWhenSetting(void* player, unsigned on)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->setShowWhenSetting(on != 0);
    return 1;
}

JX_API int Player_SetVideoFrameHandle(void* player, JXFrameCallback callback, void* user)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    // The user pointer is handed over with the callback and is neither read nor owned here, so
    // what it points to has to stay alive for as long as the callback may be called with it.
    p->setProcessedCallback(callback, user);
    return 1;
}

JX_API int Player_SetOriginalVideoFrameHandle(void* player, JXFrameCallback callback, void* user)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->setOriginalCallback(callback, user);
    return 1;
}

// The view pointer is dropped, as in Player_SetOriginalVideoView; 1 confirms the player handle and
// nothing about the view.
JX_API int Player_SetVideoView(void* player, void*)
{
    return engine(player) ? 1 : 0;
}

JX_API int Player_SetOriginalVideoView(void* player, void*)
{
    return engine(player) ? 1 : 0;
}

JX_API int Player_SetTimeInterval(void* player, uint64_t interval)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->setTimeInterval(interval);
    return 1;
}

JX_API int Player_ShowVideoFrame(void* player)
{
    PlayerEngine* p = engine(player);
    return p && p->refresh() ? 1 : 0;
}

// Same work as Player_ShowVideoFrame, as is Player_RefreshVideoFrame, so a change to that one call
// changes all three.
JX_API int Player_UpdateVideoFrame(void* player)
{
    return Player_ShowVideoFrame(player);
}

JX_API int Player_RefreshVideoFrame(void* player)
{
    return Player_ShowVideoFrame(player);
}

// The image belongs to the caller, who gives it back through Player_FreeVideoImage and not through
// free() or delete. The last argument is ignored, and null is returned without a player.
JX_API unsigned char* Player_CaptureVideoImage(void* player, unsigned width, unsigned height, unsigned)
{
    PlayerEngine* p = engine(player);
    return p ? p->capture(width, height) : nullptr;
}

JX_API int Player_FreeVideoImage(void* player, unsigned char* image)
{
    // The player is checked but not otherwise used, so images have to be handed back while the
    // handle is still valid. A pointer that ImageBuffer does not know as its own is refused with 0
    // and left alone.
    if (!engine(player) || !image || !jx::ImageBuffer::isOurs(image))
        return 0;
    return jx::ImageBuffer::release(image) ? 1 : 0;
}

JX_API int Player_EnableAudioWaveData(void* player, unsigned on)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    p->wave().setEnabled(on != 0);
    return 1;
}

JX_API unsigned char* Player_GetAudioWaveData(void* player, unsigned)
{
    PlayerEngine* p = engine(player);
    // The record passes to the caller and goes back through Player_FreeAudioWaveData. It is taken
    // out of the recorder by take(), so a caller should not count on reading the same record
    // twice.
    return p ? p->wave().take() : nullptr;
}

JX_API int Player_FreeAudioWaveData(void* player, unsigned char* record)
{
    // The record must be one that Player_GetAudioWaveData returned, since WaveRecorder::release is
    // what ends it. As with images, a valid player handle is needed at this point.
    if (!engine(player) || !record)
        return 0;
    jx::WaveRecorder::release(record);
    return 1;
}

// ---- Audio ----

JX_PLAYER_CONFIG(SetAudioVolume, (void* player, int volume), volume)

JX_API int Player_SetAudioDevice(void* player, const char* name)
{
    PlayerEngine* p = engine(player);
    if (!p)
        return 0;
    // A null name becomes an empty string, because a std::string cannot be made from a null
    // pointer.
    p->setAudioDevice(name ? name : "");
    return 1;
}

// The rate goes through as given. In the equalizer setter that follows, a count above 64 becomes 0
// bands and is not cut to 64: 64 pairs are passed on whole, 65 give none. The test comes before
// the cast, so the int cannot overflow.
JX_PLAYER_CONFIG(SetAudioRate, (void* player, int rate), rate)
JX_PLAYER_CONFIG(SetAudioEqualize, (void* player, const double* frequencies, const double* gains, unsigned count),
                 frequencies, gains, count > 64 ? 0 : int(count))

// ---- Tracks ----

JX_API int Player_SetProgrIndex(void* player, unsigned index)
{
    PlayerEngine* p = engine(player);
    if (!p || !p->isOpen())
        return 0;
    // Asking for the program already in use succeeds without another selection, so repeating the
    // call does not make the engine select its tracks again.
    if (index == p->program())
        return 1;
    return p->selectProgram(index) ? 1 : 0;
}

JX_API int Player_SetVideoIndex(void* player, int index)
{
    PlayerEngine* p = engine(player);
    return p && p->selectVideo(index) ? 1 : 0;
}

JX_API int Player_SetAudioIndex(void* player, int index)
{
    PlayerEngine* p = engine(player);
    return p && p->selectAudio(index) ? 1 : 0;
}

JX_API int Player_SetSubtlIndex(void* player, int index)
{
    PlayerEngine* p = engine(player);
    // Besides 0 to count - 1, the index -1 is let through to Config_SetSubtlIndex. With 3
    // subtitles -1, 0, 1 and 2 pass, while 3 and -2 give 0 and leave the settings as they were.
    if (!p || index < -1 || index >= p->subtitleCount())
        return 0;
    return p->edit([&](PlayerSettings& s) { return Config_SetSubtlIndex(&s.base, index); });
}

JX_API int Player_SetSubtlFileEx(void* player, const char* path, unsigned index, unsigned)
{
    // Checked before the settings are touched, so an unreadable path leaves the present subtitles
    // in place. A null or empty path skips the test and goes on to Config_SetSubtlFile.
    if (path && *path && !readable(path))
        return 0;
    return edit(player, [&](PlayerSettings& s) {
        s.subtitleFileStream = index;
        // A file and a memory stream are two sources for the same subtitles, so choosing one drops
        // the other. Without this the old stream would stay in the settings beside the new file.
        s.base.tracks.subtitleData.reset();
        return Config_SetSubtlFile(&s.base, path);
    });
}

JX_API int Player_SetSubtlFile(void* player, const char* path)
{
    return Player_SetSubtlFileEx(player, path, 0, 0);
}

JX_API int Player_SetSubtlStreamEx(void* player, void* stream, unsigned index, unsigned)
{
    // The caller may free its stream right after: the player keeps a copy.
    std::shared_ptr<const jx::MemoryStream> copy;
    // A null stream skips the checks and leaves copy empty; the edit below then clears both the
    // file name and the earlier data, which removes the external subtitles.
    if (stream) {
        const jx::MemoryStream* m = jx::MemoryStream::fromHandle(stream);
        if (!m || !engine(player))
            return 0;
        // The player is checked before this point, so a bad handle does not cost a copy of the
        // whole stream. The copy is shared and const: settings that hold it point to the same
        // bytes.
        copy = std::make_shared<jx::MemoryStream>(m->bytes().data(), m->bytes().size());
        // A throwaway renderer tries the data first. Bytes it cannot open end the call with 0
        // while the old subtitles are still set.
        jx::SubtitleRenderer check;
        if (!check.openData(*copy, 0))
            return 0;
    }
    return edit(player, [&](PlayerSettings& s) {
        s.subtitleFileStream = index;
        // Mirror image of the file setter: here the file name goes and the data stays, so one
        // source remains. Both change inside one edit, so no edit ends with the two sources set
        // together.
        s.base.tracks.subtitleFile.clear();
        s.base.tracks.subtitleData = copy;
        return 1;
    });
}

JX_API int Player_SetSubtlStream(void* player, void* stream)
{
    return Player_SetSubtlStreamEx(player, stream, 0, 0);
}

JX_PLAYER_CONFIG(EnableClosedCaption, (void* player, unsigned on), on)

// ---- Picture ----

JX_PLAYER_CONFIG(SetVideoRotate, (void* player, int degrees), degrees)
JX_PLAYER_CONFIG(SetVideoMirror, (void* player, int mirror), mirror)
JX_PLAYER_CONFIG(SetVideoPadAndColor, (void* player, int pad, uint32_t argb), pad, argb)
JX_PLAYER_CONFIG(SetVideoCrop, (void* player, double x, double y, double width, double height), x, y, width, height)
JX_PLAYER_CONFIG(SetVideoAspectRatio, (void* player, int x, int y), x, y)
JX_PLAYER_CONFIG(SetVideoSaturation, (void* player, int saturation), saturation)
JX_PLAYER_CONFIG(SetVideoContrast, (void* player, int contrast), contrast)
JX_PLAYER_CONFIG(SetVideoHue, (void* player, int hue), hue)
JX_PLAYER_CONFIG(SetVideoYOffset, (void* player, int brightness), brightness)
JX_PLAYER_VALUE(EnableVideoCropBorder, (void* player, unsigned on), s.cropBorder = on)
JX_PLAYER_VALUE(SetVideoCropBorderAlpha, (void* player, unsigned alpha), s.cropBorderAlpha = alpha > 255 ? 255 : alpha)

// ---- Overlays ----

JX_API int Player_SetVideoWatermarkMaxCount(void* player, unsigned count)
{
    return edit(player, [&](PlayerSettings& s) {
        const int r = Config_SetVideoWatermarkMaxCount(&s.base, count);
        // The player's own list takes its length from the base list and not from count, so the two
        // stay equal even when Config_SetVideoWatermarkMaxCount settles on another number. Overlay
        // values live in both lists under one slot, and a shorter list here would leave slots
        // without an entry.
        s.overlays.resize(s.base.overlays.size());
        return r;
    });
}

// Selects the overlay that the setters below act on, so it comes before them. Values known to
// Config_ land in s.base and the rest, such as image brightness or the show times, in s.overlay().
// The border alpha is the exception, as it is one value for all overlays; it is capped, so 300 is
// stored as 255. A null font file is stored as an empty string.
JX_PLAYER_CONFIG(SetWatermarkIndex, (void* player, int slot), slot)
JX_PLAYER_VALUE(SetWatermarkBorderAlpha, (void* player, unsigned alpha),
                s.overlayBorderAlpha = alpha > 255 ? 255 : alpha)
JX_PLAYER_CONFIG(SetWatermarkImageFile, (void* player, const char* path), path)
JX_PLAYER_CONFIG(SetWatermarkImageMaskFile, (void* player, const char* path), path)
JX_PLAYER_CONFIG(SetWatermarkImageMirror, (void* player, int mirror), mirror)
JX_PLAYER_VALUE(SetWatermarkImageBrightness, (void* player, int v), s.overlay().imageBrightness = v)
JX_PLAYER_VALUE(SetWatermarkImageSaturation, (void* player, int v), s.overlay().imageSaturation = v)
JX_PLAYER_VALUE(SetWatermarkImageContrast, (void* player, int v), s.overlay().imageContrast = v)
JX_PLAYER_VALUE(SetWatermarkImageHue, (void* player, int v), s.overlay().imageHue = v)
JX_PLAYER_VALUE(SetWatermarkImageYOffset, (void* player, int v), s.overlay().imageYOffset = v)
JX_PLAYER_VALUE(EnableWatermarkImageBorder, (void* player, int on), s.overlay().imageBorder = on)
JX_PLAYER_VALUE(SetWatermarkImageShowTime, (void* player, uint64_t start, uint64_t end),
                s.overlay().imageShow = window(start, end))
JX_PLAYER_VALUE(SetWatermarkImageSplitTime, (void* player, uint64_t start, uint64_t end),
                s.overlay().imageSplit = window(start, end))
JX_PLAYER_CONFIG(SetWatermarkImageMixMode, (void* player, int mode), mode)
JX_PLAYER_CONFIG(SetWatermarkImagePosition, (void* player, double x, double y), x, y)
JX_PLAYER_CONFIG(SetWatermarkImageSize, (void* player, double width, double height), width, height)
JX_PLAYER_CONFIG(SetWatermarkImageAngle, (void* player, int degrees), degrees)
JX_PLAYER_CONFIG(SetWatermarkImageAlpha, (void* player, int alpha), alpha)
JX_PLAYER_CONFIG(SetWatermarkImageScale, (void* player, int x, int y), x, y)
JX_PLAYER_CONFIG(SetWatermarkImageLoop, (void* player, int loop), loop)
JX_PLAYER_CONFIG(SetWatermarkImageCrop, (void* player, double x, double y, double width, double height), x, y, width,
                 height)
JX_PLAYER_CONFIG(SetWatermarkText, (void* player, const char* text), text)
JX_PLAYER_VALUE(SetWatermarkTextShowTime, (void* player, uint64_t start, uint64_t end),
                s.overlay().textShow = window(start, end))
JX_PLAYER_CONFIG(SetWatermarkTextLayerTopmost, (void* player, int on), on)
JX_PLAYER_CONFIG(SetWatermarkTextScale, (void* player, int x, int y), x, y)
JX_PLAYER_CONFIG(SetWatermarkTextFont, (void* player, const char* family), family)
JX_PLAYER_VALUE(SetWatermarkTextFontFile, (void* player, const char* path), s.overlay().textFontFile = path ? path : "")
JX_PLAYER_CONFIG(SetWatermarkTextSize, (void* player, int size), size)
JX_PLAYER_CONFIG(SetWatermarkTextBold, (void* player, int on), on)
JX_PLAYER_CONFIG(SetWatermarkTextItalic, (void* player, int on), on)
JX_PLAYER_CONFIG(SetWatermarkTextUnderline, (void* player, int on), on)
JX_PLAYER_CONFIG(SetWatermarkTextStrikeout, (void* player, int on), on)
JX_PLAYER_CONFIG(SetWatermarkTextColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetWatermarkTextShadowColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetWatermarkTextOutlineColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetWatermarkTextShadowOffset, (void* player, double offset), offset)
JX_PLAYER_CONFIG(SetWatermarkTextOutlineSize, (void* player, double size), size)
JX_PLAYER_CONFIG(SetWatermarkTextAngle, (void* player, int degrees), degrees)
JX_PLAYER_VALUE(SetWatermarkTextAlign, (void* player, int align), s.overlay().textAlign = align)
JX_PLAYER_CONFIG(SetWatermarkTextAlpha, (void* player, int alpha), alpha)
JX_PLAYER_CONFIG(SetWatermarkTextPosition, (void* player, double x, double y), x, y)
JX_PLAYER_CONFIG(SetWatermarkTextSpacingH, (void* player, double spacing), spacing)
JX_PLAYER_CONFIG(SetWatermarkTextSpacingV, (void* player, double spacing), spacing)
JX_PLAYER_VALUE(EnableWatermarkTextBorder, (void* player, int on), s.overlay().textBorder = on)

JX_API double Player_GetWatermarkTextWidth(void* player)
{
    // The box is measured for the selected overlay, so Player_SetWatermarkIndex decides whose text
    // this is. Text and image have separate rectangles in the same box.
    return box(player).text.width;
}

JX_API double Player_GetWatermarkTextHeight(void* player)
{
    return box(player).text.height;
}

JX_API double Player_GetWatermarkTextPosX(void* player)
{
    return box(player).text.x;
}

JX_API double Player_GetWatermarkTextPosY(void* player)
{
    return box(player).text.y;
}

JX_API double Player_GetWatermarkImageWidth(void* player)
{
    return box(player).image.width;
}

JX_API double Player_GetWatermarkImageHeight(void* player)
{
    return box(player).image.height;
}

JX_API double Player_GetWatermarkImagePosX(void* player)
{
    return box(player).image.x;
}

JX_API double Player_GetWatermarkImagePosY(void* player)
{
    return box(player).image.y;
}

// ---- Subtitle look ----

JX_PLAYER_CONFIG(SetSubtlAlpha, (void* player, int alpha), alpha)
JX_PLAYER_CONFIG(SetSubtlScale, (void* player, int x, int y), x, y)
JX_PLAYER_CONFIG(SetSubtlDelay, (void* player, int64_t delay), delay)
JX_PLAYER_CONFIG(SetSubtlTextFont, (void* player, const char* family), family)
JX_PLAYER_VALUE(SetSubtlTextFontFile, (void* player, const char* path), s.subtitleFontFile = path ? path : "")
JX_PLAYER_CONFIG(SetSubtlTextSize, (void* player, int size), size)
JX_PLAYER_CONFIG(SetSubtlTextBold, (void* player, int on), on)
JX_PLAYER_CONFIG(SetSubtlTextItalic, (void* player, int on), on)
JX_PLAYER_CONFIG(SetSubtlTextUnderline, (void* player, int on), on)
JX_PLAYER_CONFIG(SetSubtlTextStrikeout, (void* player, int on), on)
JX_PLAYER_CONFIG(SetSubtlTextColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetSubtlTextShadowColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetSubtlTextOutlineColor, (void* player, uint32_t argb), argb)
JX_PLAYER_CONFIG(SetSubtlTextShadowOffset, (void* player, double offset), offset)
JX_PLAYER_CONFIG(SetSubtlTextOutlineSize, (void* player, double size), size)
JX_PLAYER_VALUE(SetSubtlTextAngle, (void* player, int degrees), s.subtitleAngle = degrees)
JX_PLAYER_CONFIG(SetSubtlTextAlign, (void* player, int align), align)
JX_PLAYER_CONFIG(SetSubtlTextSpacingH, (void* player, double spacing), spacing)
JX_PLAYER_CONFIG(SetSubtlTextSpacingV, (void* player, double spacing), spacing)
JX_PLAYER_CONFIG(SetSubtlTextMarginH, (void* player, double margin), margin)
JX_PLAYER_CONFIG(SetSubtlTextMarginV, (void* player, double margin), margin)
JX_PLAYER_VALUE(SetSubtlImageOffsetH, (void* player, double offset), s.subtitleImageOffsetH = offset)
JX_PLAYER_VALUE(SetSubtlImageOffsetV, (void* player, double offset), s.subtitleImageOffsetV = offset)

// ---- Background music ----

JX_PLAYER_CONFIG(SetAudioBackgroundIndex, (void* player, int slot), slot)

JX_API int Player_SetAudioBackgroundLast(void* player, unsigned slot)
{
    return edit(player, [&](PlayerSettings& s) {
        // The slot is the last index to keep, so the number kept is one more, up to 16: slot 3
        // keeps 4 entries, 15 keeps 16 and 40 also keeps 16. Testing before adding 1 stops the
        // largest unsigned value from wrapping to 0 where size_t is 32 bits wide.
        const size_t keep = slot > 15 ? 16 : size_t(slot) + 1;
        // The lists are cut but not grown, and each is tested by itself because their lengths may
        // differ. With 2 entries and slot 3 nothing changes.
        if (s.base.sound.music.size() > keep)
            s.base.sound.music.resize(keep);
        if (s.music.size() > keep)
            s.music.resize(keep);
        return 1;
    });
}

JX_API int Player_SetAudioBackgroundReset(void* player)
{
    return edit(player, [&](PlayerSettings& s) {
        // Leaves one default entry and not an empty list, so slot 0 exists for the next setter.
        // Both lists and the slot number are reset together; an old slot number would point past
        // the single entry.
        s.base.sound.music.assign(1, jx::BackgroundMusic());
        s.base.musicSlot = 0;
        s.music.assign(1, jx::BackgroundPlayerSlot());
        return 1;
    });
}

JX_API int Player_SetAudioBackgroundFileEx(void* player, const char* path, unsigned index, unsigned)
{
    return edit(player, [&](PlayerSettings& s) {
        // Both lines act on the selected music slot. Dropping memoryCopy lets go of the private
        // file from an earlier stream call, which is no longer the source once a path is set.
        s.backgroundMusic().fileStream = index;
        s.backgroundMusic().memoryCopy.reset();
        return Config_SetAudioBackgroundFile(&s.base, path);
    });
}

JX_API int Player_SetAudioBackgroundFile(void* player, const char* path)
{
    return Player_SetAudioBackgroundFileEx(player, path, 0, 0);
}

JX_API int Player_SetAudioBackgroundStreamEx(void* player, void* stream, unsigned index, unsigned)
{
    // A null stream is treated as a null file path, so clearing the music takes the same way for
    // both kinds of source.
    if (!stream)
        return Player_SetAudioBackgroundFileEx(player, nullptr, index, 0);
    const jx::MemoryStream* m = jx::MemoryStream::fromHandle(stream);
    if (!m || !engine(player))
        return 0;
    // The music reader takes a file name: the bytes go to a private file.
    std::shared_ptr<const jx::PrivateFileCopy> file = jx::PrivateFileCopy::write(m->bytes());
    // The file is written before the edit begins, so a failed write returns 0 with the slot's
    // present music still set.
    if (!file)
        return 0;
    const std::string path = file->path();
    return edit(player, [&](PlayerSettings& s) {
        s.backgroundMusic().fileStream = index;
        // The slot shares ownership of the private file, which ties the file's life to the
        // settings that name it. Without this the last owner would be the local pointer, gone when
        // the call returns.
        s.backgroundMusic().memoryCopy = file;
        return Config_SetAudioBackgroundFile(&s.base, path.c_str());
    });
}

JX_API int Player_SetAudioBackgroundStream(void* player, void* stream)
{
    return Player_SetAudioBackgroundStreamEx(player, stream, 0, 0);
}

// Gives 0 for whatever is passed, so background music has to come from a file or a memory stream.
JX_API int Player_SetAudioBackgroundTrack(void*, void*)
{
    return 0;
}

// This setter and the ones up to the split time act on the slot picked by
// Player_SetAudioBackgroundIndex, as no slot is passed.
JX_PLAYER_CONFIG(SetAudioBackgroundLoop, (void* player, int loop), loop)
JX_PLAYER_CONFIG(SetAudioBackgroundMixMode, (void* player, int mode), mode)
JX_PLAYER_CONFIG(SetAudioBackgroundVolume, (void* player, int volume), volume)
JX_PLAYER_CONFIG(SetAudioBackgroundWeight, (void* player, int weight), weight)
JX_PLAYER_CONFIG(SetAudioBackgroundShowTime, (void* player, uint64_t start, uint64_t end), start, end)
JX_PLAYER_CONFIG(SetAudioBackgroundSplitTime, (void* player, uint64_t start, uint64_t end), start, end)

JX_API int Player_SetAudioBackgroundChannelMix(void* player, const unsigned* map, unsigned count)
{
    return edit(player, [&](PlayerSettings& s) {
        std::vector<unsigned>& mix = s.backgroundMusic().channelMix;
        // Cleared before the arguments are looked at: a null map or a count above 64 leaves the
        // mix empty and still returns 1. A map of 6 entries replaces the old one whole, and the
        // values are copied, so the caller's array is free afterwards.
        mix.clear();
        if (map && count <= 64)
            mix.assign(map, map + count);
        return 1;
    });
}

JX_API int Player_SetAudioBackgroundEqualize(void* player, const double* frequencies, const double* gains,
                                             unsigned count)
{
    return edit(player, [&](PlayerSettings& s) {
        jx::BackgroundPlayerSlot& slot = s.backgroundMusic();
        // Frequencies and gains are cleared and filled as a pair, so they keep the same length and
        // entry i of one belongs to entry i of the other. If either array is null or count is
        // above 64, both stay empty and the call still returns 1.
        slot.eqFrequencies.clear();
        slot.eqGains.clear();
        if (frequencies && gains && count <= 64) {
            slot.eqFrequencies.assign(frequencies, frequencies + count);
            slot.eqGains.assign(gains, gains + count);
        }
        return 1;
    });
}
