#pragma once

#include <cstdint>

#include "core/CMediaAudioInfo.h"
#include "core/CMediaFormatInfo.h"
#include "core/CMediaVideoInfo.h"

// Opens one file and fills summary records of its video, audio and format.
class CMediaInfo
{
public:
    explicit CMediaInfo(const char* path = nullptr);
    ~CMediaInfo();
    CMediaInfo(const CMediaInfo&) = delete;
    CMediaInfo& operator=(const CMediaInfo&) = delete;

    bool isOpen() const { return m_hInfo != nullptr; }
    void GetVideoInfo(CMediaVideoInfo* info);
    void GetAudioInfo(CMediaAudioInfo* info);
    void GetFormatInfo(CMediaFormatInfo* info);

    // Where the thumbnail is taken: the middle of a long file, else 10 s
    // (past the end of a short one the library gives its last picture).
    static uint64_t thumbnailTime(uint64_t duration);

private:
    void* m_hInfo = nullptr;
    unsigned char* m_pThumbnail = nullptr;
};
