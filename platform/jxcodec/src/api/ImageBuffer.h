// Image bytes handed out through the C interface (thumbnails, captures):
// a block that knows its own length, so Image_GetSize can answer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jx {

class ImageBuffer
{
public:
    // size bytes, uninitialised; null when out of memory.
    static unsigned char* allocate(size_t size);
    // False for a pointer that did not come from allocate (a plain mistake,
    // not a guarantee: the header before it is read).
    static bool isOurs(const unsigned char* image);
    static uint32_t size(const unsigned char* image);
    static bool release(unsigned char* image);
};

} // namespace jx
