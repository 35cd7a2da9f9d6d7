#pragma once

#include <cstdint>

// One tag item, passed by value. Text data is zero-terminated UTF-32
// (wchar_t); size counts bytes without the terminator.
struct TagItem
{
    int32_t tagKind = -1;
    int32_t fieldId = -1;
    int32_t valueType = -1;
    int32_t size = 0;
    const void* data = nullptr;
};

namespace TagField {
enum Value
{
    Title = 0,
    Artist = 1,
    Album = 2,
    Genre = 3,
    Year = 4,
    Track = 5,
    Comment = 6,
    Copyright = 7,
    Lyrics = 8,
    Cover = 9,
    AlbumArtist = 10,
    Composer = 11,
    Grouping = 12,
    Disc = 13
};
}

namespace TagKind {
enum Value
{
    Id3v1 = 0,
    Id3v2 = 1,
    RiffInfo = 2,
    Asf = 3,
    Mp4 = 4,
    Ogg = 5,
    Ape = 6,
    Flac = 7
};
}

namespace AudioFileKind {
enum Value
{
    None = -1,
    Wav = 0,
    Wma = 1,
    Mp3 = 2,
    Aac = 3,
    M4a = 4,
    Ogg = 5,
    Ape = 6,
    Flac = 7
};
}

namespace TagValueType {
enum Value
{
    Text = 0,
    Binary = 1
};
}
