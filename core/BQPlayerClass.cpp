/*
 * Drives one player of the codec library through a single handle. Create_Player makes a player, or
 * Reference_Player joins an existing one; then a file or disc is opened, settings are sent and
 * playback is controlled. The calls hand their arguments to a Player_ function, turn its integer
 * answer into bool, and answer false, 0 or null when there is no handle. Apart from the handle and
 * m_bOpen nothing is remembered here, so questions about state go to the library when they are
 * asked. Release_Player ends the cycle and is also run by the destructor.
 */
#include "core/BQPlayerClass.h"

#include <climits>

namespace {
// Limits a 64-bit value to what an int can hold, for library calls that take int. 48000 stays
// 48000, and 3000000000 becomes 2147483647 instead of turning negative. The comparison is made in
// 64 bits, before anything is cut off.
int clampInt(uint64_t value)
{
    return value > uint64_t(INT_MAX) ? INT_MAX : int(value);
}
} // namespace

BQPlayerClass::BQPlayerClass(QObject* parent)
    : QObject(parent)
{
}

// Running the full release here means an owner can delete the object while media is playing,
// without stopping it first.
BQPlayerClass::~BQPlayerClass()
{
    Release_Player();
}

// Gives up the previous player first, so a repeated call does not leak a handle; the media opened
// on the old one is closed with it. The returned raw handle still belongs to this object and must
// not be released by the caller. It is null when creation fails.
void* BQPlayerClass::Create_Player(bool all)
{
    Release_Player();
    // The two masks differ in one bit only: 0xFFFFFFFD is 0xFFFFFFFF with the bit of value 2
    // cleared.
    m_handle = Player_Create(all ? 0xFFFFFFFF : 0xFFFFFFFD);
    return m_handle;
}

// Joins a player made elsewhere by taking a further reference. No open call is needed afterwards:
// m_bOpen follows from the handle being non-null. Release_Player later runs the same stop, close
// and release on this handle as on a created one.
bool BQPlayerClass::Reference_Player(void* otherHandle)
{
    Release_Player();
    m_handle = Player_AddRef(otherHandle);
    m_bOpen = m_handle != nullptr;
    return m_bOpen;
}

void BQPlayerClass::Release_Player()
{
    // Cleared before the null test, so the flag is false after this call whether or not a handle
    // existed.
    m_bOpen = false;
    if (!m_handle)
        return;
    // Stopping and closing need a live handle, so the reference is dropped last.
    Player_Stop(m_handle);
    Player_Close(m_handle);
    Player_Release(m_handle);
    // Marks the object as empty. A second release then returns early, and the methods answer with
    // their defaults instead of using a dead handle.
    m_handle = nullptr;
}

// m_bOpen records the latest attempt, so a failed open after a successful one sets it back to
// false. Create_Player or Reference_Player has to come first; without a handle nothing is tried
// and the result is false.
bool BQPlayerClass::OpenEx_Player(const char* utf8Path, unsigned width, unsigned height, unsigned a, unsigned b)
{
    m_bOpen = m_handle && Player_OpenEx(m_handle, utf8Path, width, height, a, b) != 0;
    return m_bOpen;
}

// Differs from OpenEx_Player only in the library's disc entry point; m_bOpen is kept in the same
// way, so later code need not know which of the two was used.
bool BQPlayerClass::OpenDVD_ExPlayer(const char* utf8Path, unsigned width, unsigned height, unsigned a, unsigned b)
{
    m_bOpen = m_handle && Player_OpenDVDEx(m_handle, utf8Path, width, height, a, b) != 0;
    return m_bOpen;
}

// Closes the media but keeps the handle; giving that up is the work of Release_Player.
bool BQPlayerClass::Close_Player()
{
    return m_handle && Player_Close(m_handle) != 0;
}

// True when either kind of stream is present, although the name says "And": an audio-only file
// gives true. To require both, combine HasVideo_Player and HasAudio_Player. Video is asked for
// only when there is no audio.
bool BQPlayerClass::HasVideoAndAudio_Player()
{
    return m_handle && (Player_HasAudio(m_handle) != 0 || Player_HasVideo(m_handle) != 0);
}

// Packs two numbers into one: the height in the upper 32 bits, the width in the lower. 1920x1080
// gives 0x0000043800000780. A caller takes the width with a cast to uint32_t and the height with a
// shift right by 32. A missing handle gives 0, which reads as 0x0.
uint64_t BQPlayerClass::GetVideoSize_Player()
{
    if (!m_handle)
        return 0;
    // The cast comes before the shift because shifting a 32-bit value by 32 places is undefined.
    return uint64_t(Player_GetVideoHeight(m_handle)) << 32 | uint64_t(Player_GetVideoWidth(m_handle));
}

// Packed like the video size, with Y in the upper half and X in the lower: 16:9 gives
// 0x0000000900000010.
uint64_t BQPlayerClass::GetVideoAspectRatio_Player()
{
    if (!m_handle)
        return 0;
    return uint64_t(Player_GetVideoAspectY(m_handle)) << 32 | uint64_t(Player_GetVideoAspectX(m_handle));
}

// Same packing as GetVideoAspectRatio_Player, but asks for the output's ratio, so the two can be
// compared directly as numbers.
uint64_t BQPlayerClass::GetOutputAspectRatio_Player()
{
    if (!m_handle)
        return 0;
    return uint64_t(Player_GetOutputAspectY(m_handle)) << 32 | uint64_t(Player_GetOutputAspectX(m_handle));
}

// Reaches the same library function as EnableWatermarkImageBorder_Player; the difference is the
// unsigned parameter, which is cast to int here.
bool BQPlayerClass::EnableWatermarkImageBordert_Player(unsigned on)
{
    return m_handle && Player_EnableWatermarkImageBorder(m_handle, int(on)) != 0;
}

// False also when there is no handle, so a loop that waits for the end of playback has to watch
// IsCompleted_Player and the player's existence together.
bool BQPlayerClass::IsCompleted_Player()
{
    return m_handle && Player_IsCompleted(m_handle) != 0;
}

// A released player is not reported as stopped: without a handle this is false, as are the pause
// and running questions. Code that needs "not playing" should negate IsRunning_Player instead.
bool BQPlayerClass::IsStop_Player()
{
    return m_handle && Player_IsStop(m_handle) != 0;
}

bool BQPlayerClass::IsPause_Player()
{
    return m_handle && Player_IsPause(m_handle) != 0;
}

bool BQPlayerClass::IsRunning_Player()
{
    return m_handle && Player_IsRunning(m_handle) != 0;
}

bool BQPlayerClass::HasVideo_Player()
{
    return m_handle && Player_HasVideo(m_handle) != 0;
}

bool BQPlayerClass::HasAudio_Player()
{
    return m_handle && Player_HasAudio(m_handle) != 0;
}

// The result tells whether the library accepted the command. The playing state is not kept here;
// read it with IsRunning_Player, IsPause_Player or IsStop_Player.
bool BQPlayerClass::Play_Player()
{
    return m_handle && Player_Play(m_handle) != 0;
}

bool BQPlayerClass::Pause_Player()
{
    return m_handle && Player_Pause(m_handle) != 0;
}

bool BQPlayerClass::Stop_Player()
{
    return m_handle && Player_Stop(m_handle) != 0;
}

bool BQPlayerClass::ChangeSpeed_Player(int speed)
{
    return m_handle && Player_ChangeSpeed(m_handle, speed) != 0;
}

bool BQPlayerClass::EnableLoop_Player(int on)
{
    return m_handle && Player_EnableLoop(m_handle, on) != 0;
}

// Seek_Player does not consult this itself, so a caller that wants to disable a seek bar has to
// ask.
bool BQPlayerClass::CanSeek_Player()
{
    return m_handle && Player_CanSeek(m_handle) != 0;
}

// The time is handed on without being compared with GetDuration_Player, so limiting it is up to
// the caller.
bool BQPlayerClass::Seek_Player(uint64_t time)
{
    return m_handle && Player_Seek(m_handle, time) != 0;
}

// Unlike Seek_Player it carries a mode, which goes to the library unread.
bool BQPlayerClass::FastSeek_Player(uint64_t time, int mode)
{
    return m_handle && Player_FastSeek(m_handle, time, mode) != 0;
}

// This class does not record that an asynchronous seek has begun. The caller has to match it with
// EndAsyncSeek_Player, on the same handle.
bool BQPlayerClass::BeginAsyncSeek_Player(uint64_t window)
{
    return m_handle && Player_BeginAsyncSeek(m_handle, window) != 0;
}

bool BQPlayerClass::EndAsyncSeek_Player()
{
    return m_handle && Player_EndAsyncSeek(m_handle) != 0;
}

// The signed direction is passed as given, so a negative value reaches the library as a negative
// value.
bool BQPlayerClass::FrameStep_Player(int direction)
{
    return m_handle && Player_FrameStep(m_handle, direction) != 0;
}

bool BQPlayerClass::KeyFrameStep_Player(int direction)
{
    return m_handle && Player_KeyFrameStep(m_handle, direction) != 0;
}

// 0 can also mean that there is no handle, so test it before dividing by it, for instance when
// working out a progress position.
uint64_t BQPlayerClass::GetDuration_Player()
{
    return m_handle ? Player_GetDuration(m_handle) : 0;
}

uint64_t BQPlayerClass::GetPlayTime_Player()
{
    return m_handle ? Player_GetPlayTime(m_handle) : 0;
}

uint64_t BQPlayerClass::GetVideoTime_Player()
{
    return m_handle ? Player_GetVideoTime(m_handle) : 0;
}

// Opens a group of settings that EndSettings_Player closes. Nothing here counts or checks the
// pairs, so a path that leaves early between them must still make the closing call.
bool BQPlayerClass::BeginSettings_Player()
{
    return m_handle && Player_BeginSettings(m_handle) != 0;
}

bool BQPlayerClass::EndSettings_Player()
{
    return m_handle && Player_EndSettings(m_handle) != 0;
}

bool BQPlayerClass::EnableShowWhenSetting_Player(unsigned on)
{
    return m_handle && Player_EnableShowWhenSetting(m_handle, on) != 0;
}

// The view is an opaque pointer that is only passed through. This class neither keeps nor frees
// it, so its lifetime is the caller's concern.
bool BQPlayerClass::SetVideoView_Player(void* view)
{
    return m_handle && Player_SetVideoView(m_handle, view) != 0;
}

bool BQPlayerClass::SetOriginalVideoView_Player(void* view)
{
    return m_handle && Player_SetOriginalVideoView(m_handle, view) != 0;
}

// Neither the callback nor the user pointer is stored here. Whatever user points to has to stay
// alive for as long as the library may still call back.
bool BQPlayerClass::SetVideoFrameHandle_Player(JXFrameCallback callback, void* user)
{
    return m_handle && Player_SetVideoFrameHandle(m_handle, callback, user) != 0;
}

// Registers separately from SetVideoFrameHandle_Player, with its own user pointer, so setting one
// does not go through the other.
bool BQPlayerClass::SetOriginalVideoFrameHandle_Player(JXFrameCallback callback, void* user)
{
    return m_handle && Player_SetOriginalVideoFrameHandle(m_handle, callback, user) != 0;
}

bool BQPlayerClass::SetTimeInterval_Player(uint64_t interval)
{
    return m_handle && Player_SetTimeInterval(m_handle, interval) != 0;
}

// Showing, updating and refreshing a frame are three different library calls, not aliases, so one
// cannot be swapped for another without checking the effect.
bool BQPlayerClass::ShowVideoFrame_Player()
{
    return m_handle && Player_ShowVideoFrame(m_handle) != 0;
}

bool BQPlayerClass::UpdateVideoFrame_Player()
{
    return m_handle && Player_UpdateVideoFrame(m_handle) != 0;
}

bool BQPlayerClass::RefreshVideoFrame_Player()
{
    return m_handle && Player_RefreshVideoFrame(m_handle) != 0;
}

// A non-null image must go back through FreeVideoImage_Player before Release_Player or a new
// Create_Player, because the free call needs the handle. Null means no handle or no picture.
unsigned char* BQPlayerClass::CaptureVideoImage_Player(unsigned width, unsigned height, unsigned reserved)
{
    return m_handle ? Player_CaptureVideoImage(m_handle, width, height, reserved) : nullptr;
}

// Without a handle nothing is freed and the result is false.
bool BQPlayerClass::FreeVideoImage_Player(unsigned char* image)
{
    return m_handle && Player_FreeVideoImage(m_handle, image) != 0;
}

bool BQPlayerClass::EnableAudioWaveData_Player(unsigned on)
{
    return m_handle && Player_EnableAudioWaveData(m_handle, on) != 0;
}

// The record is returned to the library with FreeAudioWaveData_Player, not with
// FreeVideoImage_Player or delete, and while the handle still exists.
unsigned char* BQPlayerClass::GetAudioWaveData_Player(unsigned mode)
{
    return m_handle ? Player_GetAudioWaveData(m_handle, mode) : nullptr;
}

bool BQPlayerClass::FreeAudioWaveData_Player(unsigned char* record)
{
    return m_handle && Player_FreeAudioWaveData(m_handle, record) != 0;
}

// The angle is not normalised: 450 reaches the library as 450, not as 90.
bool BQPlayerClass::SetVideoRotate_Player(int degrees)
{
    return m_handle && Player_SetVideoRotate(m_handle, degrees) != 0;
}

bool BQPlayerClass::SetVideoMirror_Player(int mirror)
{
    return m_handle && Player_SetVideoMirror(m_handle, mirror) != 0;
}

// Both values travel in one call, so changing only the colour means passing the current pad value
// again.
bool BQPlayerClass::SetVideoPadAndColor_Player(int pad, uint32_t argb)
{
    return m_handle && Player_SetVideoPadAndColor(m_handle, pad, argb) != 0;
}

bool BQPlayerClass::SetVideoCropBorderAlpha_Player(unsigned alpha)
{
    return m_handle && Player_SetVideoCropBorderAlpha(m_handle, alpha) != 0;
}

bool BQPlayerClass::EnableVideoCropBorder_Player(unsigned on)
{
    return m_handle && Player_EnableVideoCropBorder(m_handle, on) != 0;
}

// The four numbers are neither scaled nor limited here; they must already be in the form the
// library expects.
bool BQPlayerClass::SetVideoCrop_Player(double x, double y, double width, double height)
{
    return m_handle && Player_SetVideoCrop(m_handle, x, y, width, height) != 0;
}

// Takes X and Y separately, while GetVideoAspectRatio_Player returns them packed. To feed a result
// back, pass the lower 32 bits as x and the upper 32 bits as y.
bool BQPlayerClass::SetVideoAspectRatio_Player(int x, int y)
{
    return m_handle && Player_SetVideoAspectRatio(m_handle, x, y) != 0;
}

bool BQPlayerClass::SetVideoSaturation_Player(int saturation)
{
    return m_handle && Player_SetVideoSaturation(m_handle, saturation) != 0;
}

bool BQPlayerClass::SetVideoContrast_Player(int contrast)
{
    return m_handle && Player_SetVideoContrast(m_handle, contrast) != 0;
}

bool BQPlayerClass::SetVideoHue_Player(int hue)
{
    return m_handle && Player_SetVideoHue(m_handle, hue) != 0;
}

// What the parameter calls brightness is sent as the library's Y offset. For the watermark image,
// brightness and Y offset are two separate calls.
bool BQPlayerClass::SetVideoYOffset_Player(int brightness)
{
    return m_handle && Player_SetVideoYOffset(m_handle, brightness) != 0;
}

bool BQPlayerClass::SetVideoWatermarkMaxCount_Player(unsigned count)
{
    return m_handle && Player_SetVideoWatermarkMaxCount(m_handle, count) != 0;
}

// The watermark setters that follow take no slot number, so the slot has to be chosen here before
// them. With two layers the order is slot 0, its settings, slot 1, its settings.
bool BQPlayerClass::SetWatermarkIndex_Player(int slot)
{
    return m_handle && Player_SetWatermarkIndex(m_handle, slot) != 0;
}

bool BQPlayerClass::SetWatermarkBorderAlpha_Player(unsigned alpha)
{
    return m_handle && Player_SetWatermarkBorderAlpha(m_handle, alpha) != 0;
}

// The path is passed on as it is, with no check that the file exists; false is the only sign of a
// problem.
bool BQPlayerClass::SetWatermarkImageFile_Player(const char* path)
{
    return m_handle && Player_SetWatermarkImageFile(m_handle, path) != 0;
}

bool BQPlayerClass::SetWatermarkImageMaskFile_Player(const char* path)
{
    return m_handle && Player_SetWatermarkImageMaskFile(m_handle, path) != 0;
}

bool BQPlayerClass::SetWatermarkImageMirror_Player(int mirror)
{
    return m_handle && Player_SetWatermarkImageMirror(m_handle, mirror) != 0;
}

bool BQPlayerClass::SetWatermarkImageBrightness_Player(int brightness)
{
    return m_handle && Player_SetWatermarkImageBrightness(m_handle, brightness) != 0;
}

bool BQPlayerClass::SetWatermarkImageSaturation_Player(int saturation)
{
    return m_handle && Player_SetWatermarkImageSaturation(m_handle, saturation) != 0;
}

bool BQPlayerClass::SetWatermarkImageContrast_Player(int contrast)
{
    return m_handle && Player_SetWatermarkImageContrast(m_handle, contrast) != 0;
}

bool BQPlayerClass::SetWatermarkImageHue_Player(int hue)
{
    return m_handle && Player_SetWatermarkImageHue(m_handle, hue) != 0;
}

bool BQPlayerClass::SetWatermarkImageYOffset_Player(int offset)
{
    return m_handle && Player_SetWatermarkImageYOffset(m_handle, offset) != 0;
}

bool BQPlayerClass::EnableWatermarkImageBorder_Player(int on)
{
    return m_handle && Player_EnableWatermarkImageBorder(m_handle, on) != 0;
}

// Start and end are not compared or swapped here, so the caller has to supply them in order.
bool BQPlayerClass::SetWatermarkImageShowTime_Player(uint64_t start, uint64_t end)
{
    return m_handle && Player_SetWatermarkImageShowTime(m_handle, start, end) != 0;
}

bool BQPlayerClass::SetWatermarkImageSplitTime_Player(uint64_t start, uint64_t end)
{
    return m_handle && Player_SetWatermarkImageSplitTime(m_handle, start, end) != 0;
}

bool BQPlayerClass::SetWatermarkImageMixMode_Player(int mode)
{
    return m_handle && Player_SetWatermarkImageMixMode(m_handle, mode) != 0;
}

bool BQPlayerClass::SetWatermarkImagePosition_Player(double x, double y)
{
    return m_handle && Player_SetWatermarkImagePosition(m_handle, x, y) != 0;
}

bool BQPlayerClass::SetWatermarkImageSize_Player(double width, double height)
{
    return m_handle && Player_SetWatermarkImageSize(m_handle, width, height) != 0;
}

bool BQPlayerClass::SetWatermarkImageAngle_Player(int degrees)
{
    return m_handle && Player_SetWatermarkImageAngle(m_handle, degrees) != 0;
}

bool BQPlayerClass::SetWatermarkImageAlpha_Player(int alpha)
{
    return m_handle && Player_SetWatermarkImageAlpha(m_handle, alpha) != 0;
}

bool BQPlayerClass::SetWatermarkImageScale_Player(int x, int y)
{
    return m_handle && Player_SetWatermarkImageScale(m_handle, x, y) != 0;
}

bool BQPlayerClass::SetWatermarkImageLoop_Player(int loop)
{
    return m_handle && Player_SetWatermarkImageLoop(m_handle, loop) != 0;
}

bool BQPlayerClass::SetWatermarkImageCrop_Player(double x, double y, double width, double height)
{
    return m_handle && Player_SetWatermarkImageCrop(m_handle, x, y, width, height) != 0;
}

bool BQPlayerClass::SetWatermarkText_Player(const char* text)
{
    return m_handle && Player_SetWatermarkText(m_handle, text) != 0;
}

// Text has its own show time, position, angle, alpha and scale, separate from the image setters. A
// layer that changes from image to text needs the text versions called as well.
bool BQPlayerClass::SetWatermarkTextShowTime_Player(uint64_t start, uint64_t end)
{
    return m_handle && Player_SetWatermarkTextShowTime(m_handle, start, end) != 0;
}

bool BQPlayerClass::SetWatermarkTextLayerTopmost_Player(int on)
{
    return m_handle && Player_SetWatermarkTextLayerTopmost(m_handle, on) != 0;
}

bool BQPlayerClass::SetWatermarkTextScale_Player(int x, int y)
{
    return m_handle && Player_SetWatermarkTextScale(m_handle, x, y) != 0;
}

// Selects a font by family name; SetWatermarkTextFontFile_Player takes a path instead. The two are
// different library calls, so a path does not belong here.
bool BQPlayerClass::SetWatermarkTextFont_Player(const char* family)
{
    return m_handle && Player_SetWatermarkTextFont(m_handle, family) != 0;
}

bool BQPlayerClass::SetWatermarkTextFontFile_Player(const char* path)
{
    return m_handle && Player_SetWatermarkTextFontFile(m_handle, path) != 0;
}

bool BQPlayerClass::SetWatermarkTextSize_Player(int size)
{
    return m_handle && Player_SetWatermarkTextSize(m_handle, size) != 0;
}

bool BQPlayerClass::SetWatermarkTextBold_Player(int on)
{
    return m_handle && Player_SetWatermarkTextBold(m_handle, on) != 0;
}

bool BQPlayerClass::SetWatermarkTextItalic_Player(int on)
{
    return m_handle && Player_SetWatermarkTextItalic(m_handle, on) != 0;
}

bool BQPlayerClass::SetWatermarkTextUnderline_Player(int on)
{
    return m_handle && Player_SetWatermarkTextUnderline(m_handle, on) != 0;
}

bool BQPlayerClass::SetWatermarkTextStrikeout_Player(int on)
{
    return m_handle && Player_SetWatermarkTextStrikeout(m_handle, on) != 0;
}

// The colour goes over as one 32-bit number without reordering its bytes, and so do the shadow and
// outline colours.
bool BQPlayerClass::SetWatermarkTextColor_Player(uint32_t argb)
{
    return m_handle && Player_SetWatermarkTextColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetWatermarkTextShadowColor_Player(uint32_t argb)
{
    return m_handle && Player_SetWatermarkTextShadowColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetWatermarkTextOutlineColor_Player(uint32_t argb)
{
    return m_handle && Player_SetWatermarkTextOutlineColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetWatermarkTextShadowOffset_Player(double offset)
{
    return m_handle && Player_SetWatermarkTextShadowOffset(m_handle, offset) != 0;
}

bool BQPlayerClass::SetWatermarkTextOutlineSize_Player(double size)
{
    return m_handle && Player_SetWatermarkTextOutlineSize(m_handle, size) != 0;
}

bool BQPlayerClass::SetWatermarkTextAngle_Player(int degrees)
{
    return m_handle && Player_SetWatermarkTextAngle(m_handle, degrees) != 0;
}

bool BQPlayerClass::SetWatermarkTextAlign_Player(int align)
{
    return m_handle && Player_SetWatermarkTextAlign(m_handle, align) != 0;
}

bool BQPlayerClass::SetWatermarkTextAlpha_Player(int alpha)
{
    return m_handle && Player_SetWatermarkTextAlpha(m_handle, alpha) != 0;
}

bool BQPlayerClass::SetWatermarkTextPosition_Player(double x, double y)
{
    return m_handle && Player_SetWatermarkTextPosition(m_handle, x, y) != 0;
}

bool BQPlayerClass::SetWatermarkTextSpacingH_Player(double spacing)
{
    return m_handle && Player_SetWatermarkTextSpacingH(m_handle, spacing) != 0;
}

bool BQPlayerClass::SetWatermarkTextSpacingV_Player(double spacing)
{
    return m_handle && Player_SetWatermarkTextSpacingV(m_handle, spacing) != 0;
}

bool BQPlayerClass::EnableWatermarkTextBorder_Player(int on)
{
    return m_handle && Player_EnableWatermarkTextBorder(m_handle, on) != 0;
}

// Sizes and positions are read back from the library, not from values set earlier through this
// class. 0 also stands for a missing handle.
double BQPlayerClass::GetWatermarkTextWidth_Player()
{
    return m_handle ? Player_GetWatermarkTextWidth(m_handle) : 0;
}

double BQPlayerClass::GetWatermarkTextHeight_Player()
{
    return m_handle ? Player_GetWatermarkTextHeight(m_handle) : 0;
}

// 0 is a possible position as well as the answer without a handle, so it cannot serve as a test
// for a missing player.
double BQPlayerClass::GetWatermarkTextPosX_Player()
{
    return m_handle ? Player_GetWatermarkTextPosX(m_handle) : 0;
}

double BQPlayerClass::GetWatermarkTextPosY_Player()
{
    return m_handle ? Player_GetWatermarkTextPosY(m_handle) : 0;
}

// The image layer's size and position have their own getters; the text getters above ask different
// library functions.
double BQPlayerClass::GetWatermarkImageWidth_Player()
{
    return m_handle ? Player_GetWatermarkImageWidth(m_handle) : 0;
}

double BQPlayerClass::GetWatermarkImageHeight_Player()
{
    return m_handle ? Player_GetWatermarkImageHeight(m_handle) : 0;
}

double BQPlayerClass::GetWatermarkImagePosX_Player()
{
    return m_handle ? Player_GetWatermarkImagePosX(m_handle) : 0;
}

double BQPlayerClass::GetWatermarkImagePosY_Player()
{
    return m_handle ? Player_GetWatermarkImagePosY(m_handle) : 0;
}

bool BQPlayerClass::SetSubtlAlpha_Player(int alpha)
{
    return m_handle && Player_SetSubtlAlpha(m_handle, alpha) != 0;
}

bool BQPlayerClass::SetSubtlScale_Player(int x, int y)
{
    return m_handle && Player_SetSubtlScale(m_handle, x, y) != 0;
}

// Signed, unlike the other times in this class, so a negative delay arrives unchanged.
bool BQPlayerClass::SetSubtlDelay_Player(int64_t delay)
{
    return m_handle && Player_SetSubtlDelay(m_handle, delay) != 0;
}

// The subtitle style calls mirror the watermark text ones but use their own library functions, so
// styling one leaves the other to be set separately.
bool BQPlayerClass::SetSubtlTextFont_Player(const char* family)
{
    return m_handle && Player_SetSubtlTextFont(m_handle, family) != 0;
}

bool BQPlayerClass::SetSubtlTextFontFile_Player(const char* path)
{
    return m_handle && Player_SetSubtlTextFontFile(m_handle, path) != 0;
}

bool BQPlayerClass::SetSubtlTextSize_Player(int size)
{
    return m_handle && Player_SetSubtlTextSize(m_handle, size) != 0;
}

bool BQPlayerClass::SetSubtlTextBold_Player(int on)
{
    return m_handle && Player_SetSubtlTextBold(m_handle, on) != 0;
}

bool BQPlayerClass::SetSubtlTextItalic_Player(int on)
{
    return m_handle && Player_SetSubtlTextItalic(m_handle, on) != 0;
}

bool BQPlayerClass::SetSubtlTextUnderline_Player(int on)
{
    return m_handle && Player_SetSubtlTextUnderline(m_handle, on) != 0;
}

bool BQPlayerClass::SetSubtlTextStrikeout_Player(int on)
{
    return m_handle && Player_SetSubtlTextStrikeout(m_handle, on) != 0;
}

bool BQPlayerClass::SetSubtlTextColor_Player(uint32_t argb)
{
    return m_handle && Player_SetSubtlTextColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetSubtlTextShadowColor_Player(uint32_t argb)
{
    return m_handle && Player_SetSubtlTextShadowColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetSubtlTextOutlineColor_Player(uint32_t argb)
{
    return m_handle && Player_SetSubtlTextOutlineColor(m_handle, argb) != 0;
}

bool BQPlayerClass::SetSubtlTextShadowOffset_Player(double offset)
{
    return m_handle && Player_SetSubtlTextShadowOffset(m_handle, offset) != 0;
}

bool BQPlayerClass::SetSubtlTextOutlineSize_Player(double size)
{
    return m_handle && Player_SetSubtlTextOutlineSize(m_handle, size) != 0;
}

bool BQPlayerClass::SetSubtlTextAngle_Player(int degrees)
{
    return m_handle && Player_SetSubtlTextAngle(m_handle, degrees) != 0;
}

bool BQPlayerClass::SetSubtlTextAlign_Player(int align)
{
    return m_handle && Player_SetSubtlTextAlign(m_handle, align) != 0;
}

bool BQPlayerClass::SetSubtlTextSpacingH_Player(double spacing)
{
    return m_handle && Player_SetSubtlTextSpacingH(m_handle, spacing) != 0;
}

bool BQPlayerClass::SetSubtlTextSpacingV_Player(double spacing)
{
    return m_handle && Player_SetSubtlTextSpacingV(m_handle, spacing) != 0;
}

// Margins have no counterpart among the watermark text setters, which use an explicit position
// instead.
bool BQPlayerClass::SetSubtlTextMarginH_Player(double margin)
{
    return m_handle && Player_SetSubtlTextMarginH(m_handle, margin) != 0;
}

bool BQPlayerClass::SetSubtlTextMarginV_Player(double margin)
{
    return m_handle && Player_SetSubtlTextMarginV(m_handle, margin) != 0;
}

bool BQPlayerClass::SetSubtlImageOffsetH_Player(double offset)
{
    return m_handle && Player_SetSubtlImageOffsetH(m_handle, offset) != 0;
}

bool BQPlayerClass::SetSubtlImageOffsetV_Player(double offset)
{
    return m_handle && Player_SetSubtlImageOffsetV(m_handle, offset) != 0;
}

bool BQPlayerClass::SetProgrIndex_Player(unsigned index)
{
    return m_handle && Player_SetProgrIndex(m_handle, index) != 0;
}

// The video, audio and subtitle indexes are signed, so a negative value gets through, while the
// program index above is unsigned.
bool BQPlayerClass::SetVideoIndex_Player(int index)
{
    return m_handle && Player_SetVideoIndex(m_handle, index) != 0;
}

bool BQPlayerClass::SetAudioIndex_Player(int index)
{
    return m_handle && Player_SetAudioIndex(m_handle, index) != 0;
}

bool BQPlayerClass::SetSubtlIndex_Player(int index)
{
    return m_handle && Player_SetSubtlIndex(m_handle, index) != 0;
}

bool BQPlayerClass::SetSubtlFile_Player(const char* path)
{
    return m_handle && Player_SetSubtlFile(m_handle, path) != 0;
}

bool BQPlayerClass::SetSubtlStream_Player(void* stream)
{
    return m_handle && Player_SetSubtlStream(m_handle, stream) != 0;
}

// Adds an index to what SetSubtlFile_Player takes; the reserved value is passed along without
// being read here.
bool BQPlayerClass::SetSubtlFileEx_Player(const char* path, unsigned index, unsigned reserved)
{
    return m_handle && Player_SetSubtlFileEx(m_handle, path, index, reserved) != 0;
}

bool BQPlayerClass::SetSubtlStreamEx_Player(void* stream, unsigned index, unsigned reserved)
{
    return m_handle && Player_SetSubtlStreamEx(m_handle, stream, index, reserved) != 0;
}

bool BQPlayerClass::EnableClosedCaption_Player(unsigned on)
{
    return m_handle && Player_EnableClosedCaption(m_handle, on) != 0;
}

// The background setters below that take a file, volume or time carry no slot number, so the slot
// has to be selected here first, as with SetWatermarkIndex_Player.
bool BQPlayerClass::SetAudioBackgroundIndex_Player(int slot)
{
    return m_handle && Player_SetAudioBackgroundIndex(m_handle, slot) != 0;
}

bool BQPlayerClass::SetAudioBackgroundLast_Player(unsigned slot)
{
    return m_handle && Player_SetAudioBackgroundLast(m_handle, slot) != 0;
}

bool BQPlayerClass::SetAudioBackgroundReset_Player()
{
    return m_handle && Player_SetAudioBackgroundReset(m_handle) != 0;
}

bool BQPlayerClass::SetAudioBackgroundFile_Player(const char* path)
{
    return m_handle && Player_SetAudioBackgroundFile(m_handle, path) != 0;
}

// The stream pointer is neither copied nor owned by this class.
bool BQPlayerClass::SetAudioBackgroundStream_Player(void* stream)
{
    return m_handle && Player_SetAudioBackgroundStream(m_handle, stream) != 0;
}

bool BQPlayerClass::SetAudioBackgroundTrack_Player(void* track)
{
    return m_handle && Player_SetAudioBackgroundTrack(m_handle, track) != 0;
}

bool BQPlayerClass::SetAudioBackgroundFileEx_Player(const char* path, unsigned index, unsigned reserved)
{
    return m_handle && Player_SetAudioBackgroundFileEx(m_handle, path, index, reserved) != 0;
}

bool BQPlayerClass::SetAudioBackgroundStreamEx_Player(void* stream, unsigned index, unsigned reserved)
{
    return m_handle && Player_SetAudioBackgroundStreamEx(m_handle, stream, index, reserved) != 0;
}

bool BQPlayerClass::SetAudioBackgroundLoop_Player(int loop)
{
    return m_handle && Player_SetAudioBackgroundLoop(m_handle, loop) != 0;
}

bool BQPlayerClass::SetAudioBackgroundMixMode_Player(int mode)
{
    return m_handle && Player_SetAudioBackgroundMixMode(m_handle, mode) != 0;
}

bool BQPlayerClass::SetAudioBackgroundVolume_Player(int volume)
{
    return m_handle && Player_SetAudioBackgroundVolume(m_handle, volume) != 0;
}

bool BQPlayerClass::SetAudioBackgroundWeight_Player(int weight)
{
    return m_handle && Player_SetAudioBackgroundWeight(m_handle, weight) != 0;
}

// The map must hold at least count entries, because the length cannot be checked from the pointer.
bool BQPlayerClass::SetAudioBackgroundChannelMix_Player(const unsigned* map, unsigned count)
{
    return m_handle && Player_SetAudioBackgroundChannelMix(m_handle, map, count) != 0;
}

// Two parallel arrays: frequencies[i] belongs to gains[i], and both need at least count entries.
// For 10 bands that is 10 doubles in each.
bool BQPlayerClass::SetAudioBackgroundEqualize_Player(const double* frequencies, const double* gains, unsigned count)
{
    return m_handle && Player_SetAudioBackgroundEqualize(m_handle, frequencies, gains, count) != 0;
}

// Takes a start and an end like SetAudioBackgroundSplitTime_Player, but the two pairs go to
// different library functions, so one does not replace the other.
bool BQPlayerClass::SetAudioBackgroundShowTime_Player(uint64_t start, uint64_t end)
{
    return m_handle && Player_SetAudioBackgroundShowTime(m_handle, start, end) != 0;
}

bool BQPlayerClass::SetAudioBackgroundSplitTime_Player(uint64_t start, uint64_t end)
{
    return m_handle && Player_SetAudioBackgroundSplitTime(m_handle, start, end) != 0;
}

// Has the same array rules as SetAudioBackgroundEqualize_Player, but addresses the player's audio
// rather than a background slot, so no slot is selected first.
bool BQPlayerClass::SetAudioEqualize_Player(const double* frequencies, const double* gains, unsigned count)
{
    return m_handle && Player_SetAudioEqualize(m_handle, frequencies, gains, count) != 0;
}

// The caller's value is 64 bits wide but the library takes int. Limiting it keeps an oversized
// rate large and positive; a plain cast could make it negative or small.
bool BQPlayerClass::SetAudioRate_Player(uint64_t rate)
{
    return m_handle && Player_SetAudioRate(m_handle, clampInt(rate)) != 0;
}

// Limited like the rate, at INT_MAX only; a tighter upper bound on loudness is not applied here.
bool BQPlayerClass::SetAudioVolume_Player(uint64_t volume)
{
    return m_handle && Player_SetAudioVolume(m_handle, clampInt(volume)) != 0;
}
