#pragma once

#include "tags/TagStream.h"

#include <string>

// A stream over a POSIX file descriptor. Mode 0 read only, 1 read-write,
// 2 read-write created and truncated.
class TagFileStream : public TagStream
{
public:
    TagFileStream(const wchar_t* path, int mode, int* error);
    ~TagFileStream() override;

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int64_t size() override;
    int64_t setSize(int64_t newSize) override;
    int64_t tell() override;
    int64_t seek(int64_t position) override;

    // When bytes behind the region would move, the whole file is written
    // beside the old one and renamed over it, so a failure at any point
    // leaves the original untouched.
    int replaceRegion(int64_t offset, int64_t oldLength, const void* data, int64_t newLength) override;

    // Builds the new file beside the old one and renames it over it once
    // complete.
    int rewriteFrom(int64_t offset, const TagStreamProducer& produce) override;

private:
    int64_t fd = -1;
    int openMode = -1;
    std::string path;
};
