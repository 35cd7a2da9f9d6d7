/*
 * Converts between integers and bytes of a fixed order, one byte at a time through shifts, so
 * neither the host's byte order nor the alignment of the pointer matters. The set functions
 * overwrite bytes that must already exist, while the append functions extend a string.
 */
#pragma once

#include <cstdint>
#include <string>

// Fixed-width integers as the tag formats lay them out: big-endian (ID3v2,
// FLAC, MP4), little-endian (RIFF, APE, Vorbis, Ogg, ASF) and the 7-bit
// "synchsafe" sizes of ID3v2. Readers take any byte pointer; the caller has
// checked that the bytes are there.
namespace TagBytes {

inline uint16_t be16(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return uint16_t(b[0] << 8 | b[1]);
}

inline uint32_t be24(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
}

inline uint32_t be32(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    // Without the cast, a first byte of 0x80 or more would be shifted into the sign bit of an int.
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

inline uint64_t be64(const void* p)
{
    return uint64_t(be32(p)) << 32 | be32(static_cast<const unsigned char*>(p) + 4);
}

inline uint16_t le16(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return uint16_t(b[0] | b[1] << 8);
}

inline uint32_t le32(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

inline uint64_t le64(const void* p)
{
    // The low half comes first here, the reverse of be64.
    return uint64_t(le32(p)) | uint64_t(le32(static_cast<const unsigned char*>(p) + 4)) << 32;
}

inline uint32_t synchsafe32(const void* p)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    // Bit 7 of each byte is ignored, so the result stays below 2^28. The bytes 00 00 02 01 give 2
    // * 128 + 1 = 257.
    return uint32_t(b[0] & 0x7F) << 21 | uint32_t(b[1] & 0x7F) << 14 | uint32_t(b[2] & 0x7F) << 7 | (b[3] & 0x7F);
}

inline void setBe32(void* p, uint32_t v)
{
    unsigned char* b = static_cast<unsigned char*>(p);
    // The shift runs 24, 16, 8, 0, so 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        b[i] = (unsigned char)(v >> (24 - 8 * i));
}

inline void setBe64(void* p, uint64_t v)
{
    setBe32(p, uint32_t(v >> 32));
    setBe32(static_cast<unsigned char*>(p) + 4, uint32_t(v));
}

inline void setLe32(void* p, uint32_t v)
{
    unsigned char* b = static_cast<unsigned char*>(p);
    for (int i = 0; i < 4; ++i)
        b[i] = (unsigned char)(v >> (8 * i));
}

inline void setLe64(void* p, uint64_t v)
{
    setLe32(p, uint32_t(v));
    setLe32(static_cast<unsigned char*>(p) + 4, uint32_t(v >> 32));
}

// Stores the low 28 bits and drops the upper four, so the caller has to keep v below 2^28. 257
// becomes 00 00 02 01.
inline void setSynchsafe32(void* p, uint32_t v)
{
    unsigned char* b = static_cast<unsigned char*>(p);
    for (int i = 0; i < 4; ++i)
        b[i] = (unsigned char)((v >> (21 - 7 * i)) & 0x7F);
}

// Only the low 24 bits are stored.
inline void appendBe24(std::string& out, uint32_t v)
{
    out += char(v >> 16);
    out += char(v >> 8);
    out += char(v);
}

inline void appendBe32(std::string& out, uint32_t v)
{
    char b[4];
    setBe32(b, v);
    out.append(b, 4);
}

// Takes 32 bits but stores the low 16.
inline void appendLe16(std::string& out, uint32_t v)
{
    out += char(v);
    out += char(v >> 8);
}

inline void appendLe32(std::string& out, uint32_t v)
{
    char b[4];
    setLe32(b, v);
    // The explicit length lets zero bytes through, which a C string append would stop at.
    out.append(b, 4);
}

inline void appendLe64(std::string& out, uint64_t v)
{
    char b[8];
    setLe64(b, v);
    out.append(b, 8);
}

} // namespace TagBytes
