#pragma once

#include "tags/TagStream.h"

// A window of another stream from offset to its end; does not own it.
class TagSubStream : public TagStream
{
public:
    TagSubStream(TagStream* source, int64_t offset);

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int64_t size() override;
    int64_t setSize(int64_t newSize) override;
    int64_t tell() override;
    int64_t seek(int64_t position) override;

private:
    TagStream* source = nullptr;
    int64_t offset = 0;
};
