#pragma once

#include "tags/TagStream.h"

// A stream over caller memory; it never grows beyond the memory given.
class TagMemoryStream : public TagStream
{
public:
    TagMemoryStream(void* data, int size);

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int64_t size() override;
    int64_t setSize(int64_t newSize) override;
    int64_t tell() override;
    int64_t seek(int64_t position) override;

private:
    unsigned char* data = nullptr;
    int capacity = 0;
    int length = 0;
    int position = 0;
};
