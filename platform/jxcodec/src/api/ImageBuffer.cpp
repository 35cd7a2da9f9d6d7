/*
 * Hands out malloc blocks with a small header in front of the bytes the caller sees. The header
 * carries a tag and the length, which the other calls find by stepping back from the image
 * pointer.
 */
#include "platform/jxcodec/src/api/ImageBuffer.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace jx {

namespace {
constexpr uint32_t kMagic = 0x4A58494D; // "JXIM"

// Sits just before the bytes; 16 bytes keep the bytes aligned.
struct Header
{
    uint32_t magic;
    uint32_t size;
    uint64_t reserved;
};
static_assert(sizeof(Header) == 16, "header keeps alignment");

Header* headerOf(const unsigned char* image)
{
    return reinterpret_cast<Header*>(const_cast<unsigned char*>(image) - sizeof(Header));
}
} // namespace

unsigned char* ImageBuffer::allocate(size_t size)
{
    // Keeps the size within the header's 32-bit field and the sum below from overflowing: the
    // largest size accepted is 4294967279.
    if (size > std::numeric_limits<uint32_t>::max() - sizeof(Header))
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(Header) + size));
    if (!block)
        return nullptr;
    Header header{kMagic, uint32_t(size), 0};
    std::memcpy(block, &header, sizeof header);
    return block + sizeof(Header);
}

bool ImageBuffer::isOurs(const unsigned char* image)
{
    return image && headerOf(image)->magic == kMagic;
}

// 0 stands both for a foreign or null pointer and for a block allocated with size 0.
uint32_t ImageBuffer::size(const unsigned char* image)
{
    return isOurs(image) ? headerOf(image)->size : 0;
}

bool ImageBuffer::release(unsigned char* image)
{
    if (!isOurs(image))
        return false;
    Header* header = headerOf(image);
    header->magic = 0;
    // free needs the address malloc returned, which is the header's and not the image's.
    std::free(header);
    return true;
}

} // namespace jx
