// A byte stream over an owned copy of some bytes (an embedded picture, a
// side subtitle file given in memory): the object behind Info_GetCoverImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct AVIOContext;

namespace jx {

class MemoryStream
{
public:
    MemoryStream(const void* data, size_t size);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // A fresh reader over the bytes (read and seek), freed with freeReader.
    // The stream must outlive it.
    AVIOContext* newReader() const;
    static void freeReader(AVIOContext** reader);

    // Checks that a pointer from the C interface is one of ours.
    static MemoryStream* fromHandle(void* handle);

private:
    struct Cursor;
    static int readPacket(void* opaque, uint8_t* buf, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    uint32_t magic_;
    std::vector<uint8_t> bytes_;
};

} // namespace jx
