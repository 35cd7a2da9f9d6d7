/*
 * Parses the input as a Vorbis comment from memory and again from a stream, with one list and one
 * set of kept strings for both, builds a comment from them, and tries the picture sniffer and
 * base64 decoder on the same bytes.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/VorbisComment.h"

#include <vector>

// The comment codec in memory and over a stream, then built back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    // A heap copy of exactly the input's size lets a sanitizer notice a read past its end.
    std::vector<uint8_t> exact(data, data + size);
    TagItemList list(20);
    std::vector<std::string> kept;
    parseVorbisComment(&list, exact.data(), 5, int(exact.size()), &kept);
    FuzzStream stream(data, size);
    readVorbisComment(&list, &stream, 7, int(size), &kept);
    std::vector<uint8_t> out(size * 3 + 4096, 0);
    buildVorbisComment(&list, out.data(), 5, int(out.size()), &kept);
    uint32_t w, h, d;
    sniffPictureFormat(exact.data(), int(exact.size()), &w, &h, &d);
    // The extra byte keeps the buffer from being empty when the input is.
    std::vector<uint8_t> decoded(size + 1);
    base64Decode(reinterpret_cast<const char*>(exact.data()), int(exact.size()), decoded.data(), int(decoded.size()));
    return 0;
}
