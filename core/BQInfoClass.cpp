/*
 * Passes questions about one media source to the codec library through a single handle.
 * Create_Info has to come first, then one of the open calls; after that streams, chapters,
 * metadata and images can be read. Methods test the handle before using it, and the library's
 * integer results become bool by comparison with zero. Release_Info ends the cycle, and the
 * destructor runs it as well.
 */
#include "core/BQInfoClass.h"

#include "platform/jxcodec/libJXCodec.h"

BQInfoClass::BQInfoClass(QObject* parent)
    : QObject(parent)
{
}

BQInfoClass::~BQInfoClass()
{
    Release_Info();
}

void BQInfoClass::Create_Info()
{
    if (!m_handle)
        m_handle = Info_Create(0xFFFFFFFF);
}

// Closes the source before dropping the handle, because Info_Close still needs it. Clearing
// m_handle makes a second call, such as the destructor's after an explicit release, return at
// once.
void BQInfoClass::Release_Info()
{
    if (!m_handle)
        return;
    Info_Close(m_handle);
    Info_Release(m_handle);
    m_handle = nullptr;
}

// False means either that there is no handle or that the library refused the path; IsCreateInfo
// tells the two apart.
bool BQInfoClass::Open_Info(const char* path)
{
    return m_handle && Info_Open(m_handle, path) != 0;
}
bool BQInfoClass::OpenStream_Info(void* stream)
{
    return m_handle && Info_OpenStream(m_handle, stream) != 0;
}
bool BQInfoClass::OpenDVD_Info(const char* path)
{
    return m_handle && Info_OpenDVD(m_handle, path) != 0;
}
bool BQInfoClass::OpenWithPlayer_Info(void* player)
{
    return m_handle && Info_OpenWithPlayer(m_handle, player) != 0;
}
bool BQInfoClass::HasVideo_Info()
{
    return m_handle && Info_HasVideo(m_handle) != 0;
}
bool BQInfoClass::HasAudio_Info()
{
    return m_handle && Info_HasAudio(m_handle) != 0;
}
unsigned BQInfoClass::GetVideoWidth_Info()
{
    return m_handle ? Info_GetVideoWidth(m_handle) : 0;
}
unsigned BQInfoClass::GetVideoHeight_Info()
{
    return m_handle ? Info_GetVideoHeight(m_handle) : 0;
}
unsigned BQInfoClass::GetVideoAspectRatioX_Info()
{
    return m_handle ? Info_GetVideoAspectRatioX(m_handle) : 0;
}
unsigned BQInfoClass::GetVideoAspectRatioY_Info()
{
    return m_handle ? Info_GetVideoAspectRatioY(m_handle) : 0;
}
// The type behind the pointer depends on the key: BQInfoManager reads text keys as a C string, but
// hands "cover_image" to the MetaValue functions.
const void* BQInfoClass::GetMetaData_Info(const char* key)
{
    return m_handle ? Info_GetMetaData(m_handle, key) : nullptr;
}

// A non-null image has to go back through FreeVideoImage_Info while this handle still exists;
// after Release_Info that call frees nothing.
unsigned char* BQInfoClass::GetVideoImage_Info(uint64_t time, unsigned a, unsigned b, unsigned c, unsigned d)
{
    return m_handle ? Info_GetVideoImage(m_handle, time, a, b, c, d) : nullptr;
}

bool BQInfoClass::FreeVideoImage_Info(unsigned char* image)
{
    return m_handle && Info_FreeVideoImage(m_handle, image) != 0;
}

const char* BQInfoClass::GetProgrName_Info()
{
    const char* name = m_handle ? Info_GetProgrName(m_handle) : nullptr;
    // Neither a missing handle nor a null name gets through, so a caller can build a string from
    // the result directly.
    return name ? name : "";
}

unsigned BQInfoClass::GetProgrCount_Info()
{
    return m_handle ? Info_GetProgrCount(m_handle) : 0;
}
unsigned BQInfoClass::GetVideoCount_Info()
{
    return m_handle ? Info_GetVideoCount(m_handle) : 0;
}
unsigned BQInfoClass::GetAudioCount_Info()
{
    return m_handle ? Info_GetAudioCount(m_handle) : 0;
}
unsigned BQInfoClass::GetSubtlCount_Info()
{
    return m_handle ? Info_GetSubtlCount(m_handle) : 0;
}
bool BQInfoClass::SetProgrIndex_Info(unsigned index)
{
    return m_handle && Info_SetProgrIndex(m_handle, index) != 0;
}
bool BQInfoClass::SetVideoIndex_Info(unsigned index)
{
    // The library takes this index as int, unlike the program index, so 0xFFFFFFFF arrives as -1.
    return m_handle && Info_SetVideoIndex(m_handle, int(index)) != 0;
}
bool BQInfoClass::SetAudioIndex_Info(unsigned index)
{
    return m_handle && Info_SetAudioIndex(m_handle, int(index)) != 0;
}
bool BQInfoClass::SetSubtlIndex_Info(unsigned index)
{
    return m_handle && Info_SetSubtlIndex(m_handle, int(index)) != 0;
}
bool BQInfoClass::SetSubtlFile_Info(const char* path)
{
    return m_handle && Info_SetSubtlFile(m_handle, path) != 0;
}
bool BQInfoClass::SetSubtlStream_Info(void* stream)
{
    return m_handle && Info_SetSubtlStream(m_handle, stream) != 0;
}

bool BQInfoClass::SetSubtlFileEx_Info(const char* path, unsigned a, unsigned b)
{
    return m_handle && Info_SetSubtlFileEx(m_handle, path, a, b) != 0;
}

bool BQInfoClass::SetSubtlStreamEx_Info(void* stream, unsigned a, unsigned b)
{
    return m_handle && Info_SetSubtlStreamEx(m_handle, stream, a, b) != 0;
}

bool BQInfoClass::EnableClosedCaption_Info(unsigned on)
{
    return m_handle && Info_EnableClosedCaption(m_handle, on) != 0;
}
unsigned BQInfoClass::GetChapterCount_Info()
{
    return m_handle ? Info_GetChapterCount(m_handle) : 0;
}
uint64_t BQInfoClass::GetChapterStartTime_Info(unsigned index)
{
    return m_handle ? Info_GetChapterStartTime(m_handle, index) : 0;
}
uint64_t BQInfoClass::GetChapterDuration_Info(unsigned index)
{
    return m_handle ? Info_GetChapterDuration(m_handle, index) : 0;
}

const char* BQInfoClass::GetChapterTitle_Info(unsigned index)
{
    const char* title = m_handle ? Info_GetChapterTitle(m_handle, index) : nullptr;
    // BQInfoManager assigns the title to a std::string, where a null pointer would be undefined
    // behaviour.
    return title ? title : "";
}

uint64_t BQInfoClass::GetDuration_Info()
{
    return m_handle ? Info_GetDuration(m_handle) : 0;
}
