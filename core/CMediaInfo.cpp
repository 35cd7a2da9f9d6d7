/*
 * Reads a media file through one library handle that is opened in the constructor and kept until
 * the destructor. Each getter queries that handle and copies the answers into the caller's record;
 * without a handle, or without the stream it checks for, it returns early and the record keeps its
 * earlier values. The thumbnail is the one resource held besides the handle.
 */
#include "core/CMediaInfo.h"

#include "platform/jxcodec/libJXCodec.h"

namespace {
const uint64_t kThumbnailTime = 10000000; // µs
const unsigned kAnyFlags = 0xFFFFFFFFu;

const char* metaText(void* info, const char* key)
{
    return static_cast<const char*>(Info_GetMetaData(info, key));
}
} // namespace

CMediaInfo::CMediaInfo(const char* path)
{
    if (!path)
        return;
    m_hInfo = Info_Create(kAnyFlags);
    // A handle that failed to open is released without Info_Close and set to null, which is what
    // isOpen and the getters test.
    if (m_hInfo && Info_Open(m_hInfo, path) != 1) {
        Info_Release(m_hInfo);
        m_hInfo = nullptr;
    }
}

CMediaInfo::~CMediaInfo()
{
    if (!m_hInfo)
        return;
    // The picture is freed through the handle, so this has to come before the handle is released.
    if (m_pThumbnail)
        Info_FreeVideoImage(m_hInfo, m_pThumbnail);
    Info_Close(m_hInfo);
    Info_Release(m_hInfo);
}

uint64_t CMediaInfo::thumbnailTime(uint64_t duration)
{
    // A 30 s file gives 15 s and a 12 s file 6 s, while one of 10 s or less gives 10 s.
    return duration > kThumbnailTime ? duration / 2 : kThumbnailTime;
}

void CMediaInfo::GetVideoInfo(CMediaVideoInfo* info)
{
    if (!info || !m_hInfo || Info_HasVideo(m_hInfo) != 1)
        return;
    info->szCodecName = Info_GetStreamValueD(m_hInfo);
    info->nCodecId = Info_GetStreamValueE(m_hInfo);
    info->nWidth = Info_GetVideoWidth(m_hInfo);
    info->nHeight = Info_GetVideoHeight(m_hInfo);
    info->nAspectX = Info_GetVideoAspectRatioX(m_hInfo);
    info->nAspectY = Info_GetVideoAspectRatioY(m_hInfo);
    const unsigned num = Info_GetStreamValueB(m_hInfo);
    const unsigned den = Info_GetStreamValueC(m_hInfo);
    // Hundredths of a frame per second, cut rather than rounded: 24000/1001 gives 2397. A zero
    // denominator gives 0 instead of a division by zero.
    info->nFrameRate100 = den ? uint32_t(float(num) * 100.0f / float(den)) : 0;
    info->nBitRate = Info_GetStreamValueA(m_hInfo);
}

void CMediaInfo::GetAudioInfo(CMediaAudioInfo* info)
{
    if (!info || !m_hInfo || Info_HasAudio(m_hInfo) != 1)
        return;
    info->szCodecName = Info_GetAudioCodecName(m_hInfo);
    info->nBitRate = Info_GetTrackValueE(m_hInfo);
    info->nSampleRate = Info_GetTrackValueB(m_hInfo);
    info->nChannels = Info_GetTrackValueD(m_hInfo);
    info->nChannelLayout = Info_GetTrackValueC(m_hInfo);
    info->nCodecId = Info_GetTrackValueA(m_hInfo);
}

void CMediaInfo::GetFormatInfo(CMediaFormatInfo* info)
{
    if (!info || !m_hInfo || Info_HasVideo(m_hInfo) != 1)
        return;
    info->nDuration = Info_GetDuration(m_hInfo);
    info->szFormatName = Info_GetFormatName(m_hInfo);
    info->szTitle = metaText(m_hInfo, "title");
    info->szArtist = metaText(m_hInfo, "artist");
    info->szAlbum = metaText(m_hInfo, "album");
    info->szGenre = metaText(m_hInfo, "genre");
    info->szYear = metaText(m_hInfo, "year");
    info->szDate = metaText(m_hInfo, "date");
    // A second call replaces the picture instead of losing the first.
    if (m_pThumbnail)
        Info_FreeVideoImage(m_hInfo, m_pThumbnail);
    // Needs nDuration filled in above. The member keeps ownership, so a later call ends the life
    // of the pointer handed out here.
    m_pThumbnail = Info_GetVideoImage(m_hInfo, thumbnailTime(info->nDuration), 1, 0, 0, 0);
    info->pThumbnail = m_pThumbnail;
}
