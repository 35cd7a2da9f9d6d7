// The DocType of a Matroska / WebM file ("matroska", "webm"), read from its
// EBML header: the file's brand, as "major_brand" is for MP4 files. FFmpeg's
// demuxer checks it but does not pass it on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace jx {

class EbmlDocType
{
public:
    // The first bytes of the file; "" when they hold no EBML header with a DocType.
    static std::string read(const uint8_t* head, size_t size);
    // Enough bytes for any real EBML header.
    static constexpr size_t kHeadBytes = 4096;
};

} // namespace jx
