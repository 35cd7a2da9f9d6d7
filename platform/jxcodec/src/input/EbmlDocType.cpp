/*
 * Walks the elements of an EBML header held in memory, each an id, a length and a payload, until
 * it meets the DocType string. Malformed or cut-off elements end the walk with an empty result.
 */
#include "platform/jxcodec/src/input/EbmlDocType.h"

namespace jx {

namespace {

constexpr uint32_t kEbmlId = 0x1A45DFA3;
constexpr uint32_t kDocTypeId = 0x4282;

// An EBML variable-length number at p; keepMarker for element ids.
// Returns its length in bytes, 0 when malformed or cut off.
size_t readVint(const uint8_t* p, size_t left, bool keepMarker, uint64_t& value)
{
    // A zero first byte has no marker bit, and the loop below would never end on it.
    if (left == 0 || p[0] == 0)
        return 0;
    size_t length = 1;
    while (!(p[0] & (0x80 >> (length - 1))))
        ++length;
    if (length > 8 || length > left)
        return 0;
    // The first 1 bit gives the length, so 0x42 starts a two-byte number. 0x42 0x82 with the
    // marker kept is 0x4282; a size byte 0x9f without it is 31.
    value = keepMarker ? p[0] : (p[0] & (0xFF >> length));
    for (size_t i = 1; i < length; ++i)
        value = (value << 8) | p[i];
    return length;
}

} // namespace

std::string EbmlDocType::read(const uint8_t* head, size_t size)
{
    if (!head)
        return {};
    uint64_t id = 0, length = 0;
    size_t pos = readVint(head, size, true, id);
    if (!pos || id != kEbmlId)
        return {};
    const size_t sizeBytes = readVint(head + pos, size - pos, false, length);
    if (!sizeBytes)
        return {};
    pos += sizeBytes;
    // A header that claims more than the bytes at hand is read as far as they go.
    const size_t end = length < size - pos ? pos + size_t(length) : size;
    while (pos < end) {
        const size_t idBytes = readVint(head + pos, end - pos, true, id);
        if (!idBytes)
            return {};
        pos += idBytes;
        const size_t lenBytes = readVint(head + pos, end - pos, false, length);
        if (!lenBytes)
            return {};
        pos += lenBytes;
        if (length > end - pos)
            return {};
        if (id == kDocTypeId) {
            std::string docType(reinterpret_cast<const char*>(head + pos), size_t(length));
            const size_t nul = docType.find('\0'); // strings may be padded with NULs
            return nul == std::string::npos ? docType : docType.substr(0, nul);
        }
        pos += size_t(length);
    }
    return {};
}

} // namespace jx
