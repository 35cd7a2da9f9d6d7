/*
 * Puts playback, preview and live picture, sound, watermark and subtitle settings of the codec
 * library behind one QObject, so that Qt code works with methods instead of a bare handle. A
 * session begins with Create_Player, because the calls after it need the handle; OpenEx_Player or
 * OpenDVD_ExPlayer then loads a source, and Close_Player and Release_Player end it. Two fields
 * carry the wrapper's state, the handle and a flag about opening. Settings are passed on to the
 * library and have no copy here, so they can't be read back from this object.
 */
#pragma once

#include "platform/jxcodec/libJXCodec.h"

#include <QObject>
#include <cstdint>

// Owns one player handle of the codec library. A method named Stem_Player
// calls Player_Stem with the same arguments; without a handle nothing is
// called and the answer is false, 0, 0.0 or null.
class BQPlayerClass : public QObject
{
    Q_OBJECT
public:
    // QObject can't be copied, so a copy of the wrapper can't end up holding the same handle as a
    // second owner.
    explicit BQPlayerClass(QObject* parent = nullptr);
    ~BQPlayerClass() override;

    void* Create_Player(bool all);
    bool Reference_Player(void* otherHandle);
    void Release_Player();
    // Tests the pointer alone. A created player may still have no source; IsOpenPlayerSuccess
    // answers that from its own flag.
    bool IsCreatePlayer() const { return m_handle != nullptr; }
    // Lends the raw pointer for direct library calls. Ownership stays with this object, so a
    // caller must not release the handle or keep it beyond Release_Player.
    void* handle() const { return m_handle; }
    bool OpenEx_Player(const char* utf8Path, unsigned width, unsigned height, unsigned a, unsigned b);
    // The suffix is _ExPlayer here, so the Stem_Player naming rule doesn't yield the library
    // function's name for this method.
    bool OpenDVD_ExPlayer(const char* utf8Path, unsigned width, unsigned height, unsigned a, unsigned b);
    // Reads the stored flag without asking the library, so it can be called with no handle; a new
    // object answers false.
    bool IsOpenPlayerSuccess() const { return m_bOpen; }
    bool Close_Player();

    // Either a picture or a sound is enough.
    bool HasVideoAndAudio_Player();
    // Height in the high 32 bits, width in the low ones.
    uint64_t GetVideoSize_Player();
    // Aspect y in the high 32 bits, x in the low ones.
    uint64_t GetVideoAspectRatio_Player();
    // The processed pictures' display aspect, packed the same way.
    uint64_t GetOutputAspectRatio_Player();
    // Easily confused with EnableWatermarkImageBorder_Player: this name has an extra "t" and takes
    // unsigned, the other takes int. Both are separate methods, so check which one a call site
    // means.
    bool EnableWatermarkImageBordert_Player(unsigned on);

    // False has two meanings for this and the state queries after it: the state doesn't hold, or
    // there is no handle. Check IsCreatePlayer first where the difference matters.
    bool IsCompleted_Player();
    bool IsStop_Player();
    bool IsPause_Player();
    bool IsRunning_Player();
    bool HasVideo_Player();
    bool HasAudio_Player();
    bool Play_Player();
    bool Pause_Player();
    bool Stop_Player();
    bool ChangeSpeed_Player(int speed);
    bool EnableLoop_Player(int on);
    bool CanSeek_Player();
    // The time is unsigned, so a computed position must be clamped at 0 before the call: -1 would
    // arrive as 18446744073709551615.
    bool Seek_Player(uint64_t time);
    bool FastSeek_Player(uint64_t time, int mode);
    bool BeginAsyncSeek_Player(uint64_t window);
    bool EndAsyncSeek_Player();
    bool FrameStep_Player(int direction);
    bool KeyFrameStep_Player(int direction);
    // A 0 can also mean that there is no handle, so test the duration before dividing by it, for
    // example for a progress bar.
    uint64_t GetDuration_Player();
    uint64_t GetPlayTime_Player();
    uint64_t GetVideoTime_Player();
    bool BeginSettings_Player();
    bool EndSettings_Player();
    bool EnableShowWhenSetting_Player(unsigned on);
    bool SetVideoView_Player(void* view);
    bool SetOriginalVideoView_Player(void* view);
    // Both pointers are passed on as given. The wrapper has no field for them, so it can't keep
    // user alive; that is up to the caller.
    bool SetVideoFrameHandle_Player(JXFrameCallback callback, void* user);
    bool SetOriginalVideoFrameHandle_Player(JXFrameCallback callback, void* user);
    bool SetTimeInterval_Player(uint64_t interval);
    bool ShowVideoFrame_Player();
    bool UpdateVideoFrame_Player();
    bool RefreshVideoFrame_Player();
    // The returned buffer goes back through FreeVideoImage_Player. That call does nothing without
    // a handle, so give the image back before the player is released.
    unsigned char* CaptureVideoImage_Player(unsigned width, unsigned height, unsigned reserved);
    bool FreeVideoImage_Player(unsigned char* image);
    bool EnableAudioWaveData_Player(unsigned on);
    // Follows the same pattern as the captured image: return the record with
    // FreeAudioWaveData_Player while the handle still exists.
    unsigned char* GetAudioWaveData_Player(unsigned mode);
    bool FreeAudioWaveData_Player(unsigned char* record);
    bool SetVideoRotate_Player(int degrees);
    bool SetVideoMirror_Player(int mirror);
    bool SetVideoPadAndColor_Player(int pad, uint32_t argb);
    bool SetVideoCropBorderAlpha_Player(unsigned alpha);
    bool EnableVideoCropBorder_Player(unsigned on);
    bool SetVideoCrop_Player(double x, double y, double width, double height);
    bool SetVideoAspectRatio_Player(int x, int y);
    bool SetVideoSaturation_Player(int saturation);
    bool SetVideoContrast_Player(int contrast);
    bool SetVideoHue_Player(int hue);
    bool SetVideoYOffset_Player(int brightness);
    bool SetVideoWatermarkMaxCount_Player(unsigned count);
    // The watermark image and text setters below take no slot argument, so the watermark they act
    // on can't be named in the call itself.
    bool SetWatermarkIndex_Player(int slot);
    bool SetWatermarkBorderAlpha_Player(unsigned alpha);
    bool SetWatermarkImageFile_Player(const char* path);
    bool SetWatermarkImageMaskFile_Player(const char* path);
    bool SetWatermarkImageMirror_Player(int mirror);
    bool SetWatermarkImageBrightness_Player(int brightness);
    bool SetWatermarkImageSaturation_Player(int saturation);
    bool SetWatermarkImageContrast_Player(int contrast);
    bool SetWatermarkImageHue_Player(int hue);
    bool SetWatermarkImageYOffset_Player(int offset);
    bool EnableWatermarkImageBorder_Player(int on);
    bool SetWatermarkImageShowTime_Player(uint64_t start, uint64_t end);
    bool SetWatermarkImageSplitTime_Player(uint64_t start, uint64_t end);
    bool SetWatermarkImageMixMode_Player(int mode);
    bool SetWatermarkImagePosition_Player(double x, double y);
    bool SetWatermarkImageSize_Player(double width, double height);
    bool SetWatermarkImageAngle_Player(int degrees);
    bool SetWatermarkImageAlpha_Player(int alpha);
    bool SetWatermarkImageScale_Player(int x, int y);
    bool SetWatermarkImageLoop_Player(int loop);
    bool SetWatermarkImageCrop_Player(double x, double y, double width, double height);
    bool SetWatermarkText_Player(const char* text);
    bool SetWatermarkTextShowTime_Player(uint64_t start, uint64_t end);
    bool SetWatermarkTextLayerTopmost_Player(int on);
    bool SetWatermarkTextScale_Player(int x, int y);
    bool SetWatermarkTextFont_Player(const char* family);
    bool SetWatermarkTextFontFile_Player(const char* path);
    bool SetWatermarkTextSize_Player(int size);
    bool SetWatermarkTextBold_Player(int on);
    bool SetWatermarkTextItalic_Player(int on);
    bool SetWatermarkTextUnderline_Player(int on);
    bool SetWatermarkTextStrikeout_Player(int on);
    bool SetWatermarkTextColor_Player(uint32_t argb);
    bool SetWatermarkTextShadowColor_Player(uint32_t argb);
    bool SetWatermarkTextOutlineColor_Player(uint32_t argb);
    bool SetWatermarkTextShadowOffset_Player(double offset);
    bool SetWatermarkTextOutlineSize_Player(double size);
    bool SetWatermarkTextAngle_Player(int degrees);
    bool SetWatermarkTextAlign_Player(int align);
    bool SetWatermarkTextAlpha_Player(int alpha);
    bool SetWatermarkTextPosition_Player(double x, double y);
    bool SetWatermarkTextSpacingH_Player(double spacing);
    bool SetWatermarkTextSpacingV_Player(double spacing);
    bool EnableWatermarkTextBorder_Player(int on);
    // For this getter and the seven after it, 0.0 can be a missing handle as well as a measured
    // value.
    double GetWatermarkTextWidth_Player();
    double GetWatermarkTextHeight_Player();
    double GetWatermarkTextPosX_Player();
    double GetWatermarkTextPosY_Player();
    double GetWatermarkImageWidth_Player();
    double GetWatermarkImageHeight_Player();
    double GetWatermarkImagePosX_Player();
    double GetWatermarkImagePosY_Player();
    bool SetSubtlAlpha_Player(int alpha);
    bool SetSubtlScale_Player(int x, int y);
    // Signed, unlike the other times in this class, so a negative delay can be passed.
    bool SetSubtlDelay_Player(int64_t delay);
    bool SetSubtlTextFont_Player(const char* family);
    bool SetSubtlTextFontFile_Player(const char* path);
    bool SetSubtlTextSize_Player(int size);
    bool SetSubtlTextBold_Player(int on);
    bool SetSubtlTextItalic_Player(int on);
    bool SetSubtlTextUnderline_Player(int on);
    bool SetSubtlTextStrikeout_Player(int on);
    bool SetSubtlTextColor_Player(uint32_t argb);
    bool SetSubtlTextShadowColor_Player(uint32_t argb);
    bool SetSubtlTextOutlineColor_Player(uint32_t argb);
    bool SetSubtlTextShadowOffset_Player(double offset);
    bool SetSubtlTextOutlineSize_Player(double size);
    bool SetSubtlTextAngle_Player(int degrees);
    bool SetSubtlTextAlign_Player(int align);
    bool SetSubtlTextSpacingH_Player(double spacing);
    bool SetSubtlTextSpacingV_Player(double spacing);
    bool SetSubtlTextMarginH_Player(double margin);
    bool SetSubtlTextMarginV_Player(double margin);
    bool SetSubtlImageOffsetH_Player(double offset);
    bool SetSubtlImageOffsetV_Player(double offset);
    bool SetProgrIndex_Player(unsigned index);
    bool SetVideoIndex_Player(int index);
    bool SetAudioIndex_Player(int index);
    bool SetSubtlIndex_Player(int index);
    bool SetSubtlFile_Player(const char* path);
    bool SetSubtlStream_Player(void* stream);
    // The Ex form adds a stream index to the plain call; reserved is handed to the library like
    // the other arguments, not dropped here.
    bool SetSubtlFileEx_Player(const char* path, unsigned index, unsigned reserved);
    bool SetSubtlStreamEx_Player(void* stream, unsigned index, unsigned reserved);
    bool EnableClosedCaption_Player(unsigned on);
    bool SetAudioBackgroundIndex_Player(int slot);
    bool SetAudioBackgroundLast_Player(unsigned slot);
    bool SetAudioBackgroundReset_Player();
    bool SetAudioBackgroundFile_Player(const char* path);
    bool SetAudioBackgroundStream_Player(void* stream);
    bool SetAudioBackgroundTrack_Player(void* track);
    bool SetAudioBackgroundFileEx_Player(const char* path, unsigned index, unsigned reserved);
    bool SetAudioBackgroundStreamEx_Player(void* stream, unsigned index, unsigned reserved);
    bool SetAudioBackgroundLoop_Player(int loop);
    bool SetAudioBackgroundMixMode_Player(int mode);
    bool SetAudioBackgroundVolume_Player(int volume);
    bool SetAudioBackgroundWeight_Player(int weight);
    // A bare pointer carries no length, so map must hold at least count entries.
    bool SetAudioBackgroundChannelMix_Player(const unsigned* map, unsigned count);
    // The two arrays run in parallel under one count: with count 3, frequencies[2] belongs to
    // gains[2], and both need three entries.
    bool SetAudioBackgroundEqualize_Player(const double* frequencies, const double* gains, unsigned count);
    bool SetAudioBackgroundShowTime_Player(uint64_t start, uint64_t end);
    bool SetAudioBackgroundSplitTime_Player(uint64_t start, uint64_t end);
    bool SetAudioEqualize_Player(const double* frequencies, const double* gains, unsigned count);
    bool SetAudioRate_Player(uint64_t rate);
    // Unsigned 64-bit here, while the background volume is an int; a negative int passed here
    // would turn into a huge value.
    bool SetAudioVolume_Player(uint64_t volume);

private:
    // Null until a player exists, which is the state the methods test before calling the library.
    void* m_handle = nullptr;
    bool m_bOpen = false;
};
