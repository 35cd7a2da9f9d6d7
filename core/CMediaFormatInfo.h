#pragma once

#include <cstdint>

// Summary of a file's container, filled by CMediaInfo. The texts and the
// thumbnail belong to the reader and live as long as it does.
struct CMediaFormatInfo
{
    uint64_t nDuration = 0; // microseconds
    const char* szFormatName = nullptr;
    const char* szTitle = nullptr;
    const char* szArtist = nullptr;
    const char* szAlbum = nullptr;
    const char* szGenre = nullptr;
    const char* szYear = nullptr;
    const char* szDate = nullptr;
    const void* pReserved = nullptr;
    const unsigned char* pThumbnail = nullptr; // a JPEG file
};
