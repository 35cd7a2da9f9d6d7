#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>

class TagItemList;
class TagStream;

// The fixed 128-byte ID3v1/ID3v1.1 trailer at the end of a file.
class Id3v1TagBlock : public TagBlock
{
public:
    Id3v1TagBlock(TagStream* stream, int* error);
    ~Id3v1TagBlock() override;
    Id3v1TagBlock(const Id3v1TagBlock&) = delete;
    Id3v1TagBlock& operator=(const Id3v1TagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    void close();

    // True when the last 128 of size bytes of the stream start with "TAG".
    static bool hasTrailer(TagStream* stream, int64_t size);

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    // The text fields as read (UTF-32 bytes) and their bytes in the trailer,
    // so that a value the caller left alone is written back byte for byte.
    std::string readValue[7];
    std::string readBytes[7];
};
