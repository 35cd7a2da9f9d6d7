#pragma once

#include "tags/TagStream.h"

// A read-only 4096-byte read buffer in front of another stream, so that
// parsers reading many small fields cost no system call each. While it is
// in use, nothing else moves the source.
class TagBufferedReader : public TagStream
{
public:
    explicit TagBufferedReader(TagStream* source);
    ~TagBufferedReader() override;
    TagBufferedReader(const TagBufferedReader&) = delete;
    TagBufferedReader& operator=(const TagBufferedReader&) = delete;

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int64_t size() override;
    int64_t setSize(int64_t newSize) override;
    int64_t tell() override;
    int64_t seek(int64_t position) override;
    int replaceRegion(int64_t offset, int64_t oldLength, const void* data, int64_t newLength) override;

private:
    TagStream* source = nullptr;
    unsigned char* buffer = nullptr;
    int capacity = 4096;
    int bufferPos = 0;
    int available = 0;
    // Where the source stands, as far as this reader moved it; -1 until
    // asked once. Probing seeks often: asking the file each time costs a
    // system call per probe.
    int64_t sourcePos = -1;
    int64_t sourcePosition();
};
