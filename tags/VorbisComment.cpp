#include "tags/VorbisComment.h"

#include <cstring>

namespace {

uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t be16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}

uint32_t le16(const uint8_t* p)
{
    return uint32_t(p[1]) << 8 | p[0];
}

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

bool isKnownPictureFormat(const uint8_t* d, int size)
{
    if (!d || size < 4)
        return false;
    return (d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G')
        || (d[0] == 0x8A && d[1] == 'M' && d[2] == 'N' && d[3] == 'G') || (d[0] == 0xFF && d[1] == 0xD8)
        || (d[0] == 'G' && d[1] == 'I' && d[2] == 'F') || (d[0] == 'B' && d[1] == 'M');
}

const char* sniffPictureFormat(const uint8_t* d, int size, uint32_t* width, uint32_t* height, uint32_t* depth)
{
    uint32_t w = 0, h = 0, bits = 0;
    const char* mime = "image/jpeg";
    if (d && size >= 4) {
        if ((d[0] == 0x89 || d[0] == 0x8A) && (d[1] == 'P' || d[1] == 'M') && d[2] == 'N' && d[3] == 'G') {
            mime = "image/png";
            if (size >= 16) {
                for (int64_t pos = 8; pos + 8 <= size;) {
                    const uint32_t length = be32(d + pos);
                    if (std::memcmp(d + pos + 4, "IHDR", 4) == 0) {
                        if (pos + 18 <= size) {
                            w = be32(d + pos + 8);
                            h = be32(d + pos + 12);
                            const uint32_t bitDepth = d[pos + 16];
                            const uint32_t type = d[pos + 17];
                            const uint32_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
                            bits = channels * bitDepth;
                        }
                        break;
                    }
                    pos += 12 + int64_t(length);
                }
            }
        } else if (d[0] == 0xFF && d[1] == 0xD8) {
            if (size >= 6) {
                for (int64_t pos = 2; pos + 4 <= size;) {
                    if (d[pos] == 0xFF && d[pos + 1] == 0xC0) {
                        if (pos + 9 <= size) {
                            h = be16(d + pos + 5);
                            w = be16(d + pos + 7);
                            bits = uint32_t(d[pos + 4]) * 3;
                        }
                        break;
                    }
                    pos += 2 + int64_t(be16(d + pos + 2));
                }
            }
        } else if (d[0] == 'G' && d[1] == 'I' && d[2] == 'F') {
            mime = "image/gif";
            if (size >= 11) {
                w = le16(d + 6);
                h = le16(d + 8);
                bits = (d[10] & 7u) + 1;
            }
        } else if (d[0] == 'B' && d[1] == 'M') {
            mime = "image/bmp";
            if (size >= 30) {
                w = le32(d + 18);
                h = le32(d + 22);
                bits = le16(d + 28);
            }
        }
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (depth)
        *depth = bits;
    return mime;
}

int base64Encode(const uint8_t* source, int sourceLength, char* destination, int capacity)
{
    if (!source || !destination || sourceLength < 0)
        return -1;
    const int64_t rounded = capacity / 4 * 4;
    if (rounded < 1)
        return -1;
    const int64_t needed = (int64_t(sourceLength) + 2) / 3 * 4;
    if (needed > rounded)
        return -1;
    int64_t out = 0;
    int i = 0;
    for (; i + 2 < sourceLength; i += 3) {
        const uint32_t v = uint32_t(source[i]) << 16 | uint32_t(source[i + 1]) << 8 | source[i + 2];
        destination[out++] = kAlphabet[v >> 18];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = kAlphabet[(v >> 6) & 63];
        destination[out++] = kAlphabet[v & 63];
    }
    const int rest = sourceLength - i;
    if (rest > 0) {
        uint32_t v = uint32_t(source[i]) << 16;
        if (rest == 2)
            v |= uint32_t(source[i + 1]) << 8;
        destination[out++] = kAlphabet[v >> 18];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        destination[out++] = '=';
    }
    // A full last group must still leave the output short of the capacity.
    if (rest == 0 && out >= rounded && sourceLength > 0)
        return -1;
    return int(out);
}

int base64Decode(const char* source, int sourceLength, uint8_t* destination, int capacity)
{
    if (!source || !destination || sourceLength < 0 || capacity < 1)
        return -1;
    uint32_t acc = 0;
    int bits = 0;
    int64_t out = 0;
    for (int i = 0; i < sourceLength; ++i) {
        const char c = source[i];
        if (c == '\r' || c == '\n')
            continue;
        if (c == '=')
            break;
        const char* hit = c ? std::strchr(kAlphabet, c) : nullptr;
        if (!hit)
            return -1;
        acc = (acc << 6) | uint32_t(hit - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (out + 1 >= capacity)
                return -1;
            destination[out++] = uint8_t(acc >> bits);
        }
    }
    return int(out);
}
