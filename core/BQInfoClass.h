/*
 * Declares the wrapper through which BQInfoManager reads a media source: one raw handle, made by
 * Create_Info, and thin calls that use it. As a QObject the class cannot be copied, so no copy can
 * release the same handle a second time.
 */
#pragma once

#include <QObject>
#include <cstdint>

// Owns one media-information handle of the codec library. Every method is
// safe without a handle and then answers false, 0, null or "".
class BQInfoClass : public QObject
{
    Q_OBJECT
public:
    explicit BQInfoClass(QObject* parent = nullptr);
    ~BQInfoClass() override;

    void Create_Info();
    void Release_Info();
    bool IsCreateInfo() const { return m_handle != nullptr; }
    // Lends the raw handle without adding a reference; it must not be used after Release_Info or
    // the destructor has run.
    void* handle() const { return m_handle; }

    bool Open_Info(const char* path);
    bool OpenStream_Info(void* stream);
    bool OpenDVD_Info(const char* path);
    bool OpenWithPlayer_Info(void* player);

    bool HasVideo_Info();
    bool HasAudio_Info();
    unsigned GetVideoWidth_Info();
    unsigned GetVideoHeight_Info();
    unsigned GetVideoAspectRatioX_Info();
    unsigned GetVideoAspectRatioY_Info();
    const void* GetMetaData_Info(const char* key);
    // Returns a buffer that has to be passed to FreeVideoImage_Info before the handle is released.
    unsigned char* GetVideoImage_Info(uint64_t time, unsigned a, unsigned b, unsigned c, unsigned d);
    bool FreeVideoImage_Info(unsigned char* image);
    const char* GetProgrName_Info();
    unsigned GetProgrCount_Info();
    unsigned GetVideoCount_Info();
    unsigned GetAudioCount_Info();
    unsigned GetSubtlCount_Info();
    bool SetProgrIndex_Info(unsigned index);
    bool SetVideoIndex_Info(unsigned index);
    bool SetAudioIndex_Info(unsigned index);
    bool SetSubtlIndex_Info(unsigned index);
    bool SetSubtlFile_Info(const char* path);
    bool SetSubtlStream_Info(void* stream);
    bool SetSubtlFileEx_Info(const char* path, unsigned a, unsigned b);
    bool SetSubtlStreamEx_Info(void* stream, unsigned a, unsigned b);
    bool EnableClosedCaption_Info(unsigned on);
    unsigned GetChapterCount_Info();
    uint64_t GetChapterStartTime_Info(unsigned index);
    uint64_t GetChapterDuration_Info(unsigned index);
    const char* GetChapterTitle_Info(unsigned index);
    uint64_t GetDuration_Info();

private:
    // Null means no handle; Create_Info makes one only in that state, and Release_Info returns to
    // it.
    void* m_handle = nullptr;
};
