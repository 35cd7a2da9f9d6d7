// Codec ids of the library's interface <-> FFmpeg's AVCodecID.
//
// Our ids are an older FFmpeg numbering (H.264 is 28) with some four-character
// ids ("H265", "XVID", "DX50", ...). Two explicit tables, one each way: never
// cast one kind of id to the other. Every module maps ids only through here.
#pragma once

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <cstdint>

namespace jx {

// Our id of an FFmpeg codec; 0 when we have none for it.
unsigned ourCodecId(AVCodecID id);
// FFmpeg's codec of one of our ids; AV_CODEC_ID_NONE when unknown.
AVCodecID avCodecId(unsigned ourId);

// Four-character ids as our interface spells them.
constexpr unsigned fourccHigh(char a, char b, char c, char d) // "H265": 'H' is the top byte
{
    return (unsigned(uint8_t(a)) << 24) | (unsigned(uint8_t(b)) << 16) | (unsigned(uint8_t(c)) << 8) | uint8_t(d);
}
constexpr unsigned fourccLow(char a, char b, char c, char d) // "XVID": 'X' is the low byte
{
    return uint8_t(a) | (unsigned(uint8_t(b)) << 8) | (unsigned(uint8_t(c)) << 16) | (unsigned(uint8_t(d)) << 24);
}

namespace ids {
constexpr unsigned kMpeg1 = 1, kMpeg2 = 2, kH263 = 5, kMjpeg = 8, kMpeg4 = 13, kMsMpeg4v3 = 17, kWmv1 = 18, kWmv2 = 19,
                   kFlv1 = 22, kDv = 25, kH264 = 28, kTheora = 31, kVc1 = 71, kWmv3 = 72, kVp8 = 141, kVp9 = 169;
constexpr unsigned kHevc = fourccHigh('H', '2', '6', '5');
constexpr unsigned kXvid = fourccLow('X', 'V', 'I', 'D');
constexpr unsigned kDivx5 = fourccLow('D', 'X', '5', '0');
constexpr unsigned kPcmS16le = 0x10000, kPcmS16be = 0x10001, kPcmS24be = 0x1000D, kAmrNb = 0x12000, kMp2 = 0x15000,
                   kMp3 = 0x15001, kAac = 0x15002, kAc3 = 0x15003, kVorbis = 0x15005, kWmav1 = 0x15007,
                   kWmav2 = 0x15008, kFlac = 0x1500C, kAlac = 0x15010, kWmaPro = 0x15026;
constexpr unsigned kDvdSub = 0x17000, kDvbSub = 0x17001, kText = 0x17002, kXsub = 0x17003, kSsa = 0x17004,
                   kMovText = 0x17005, kPgs = 0x17006, kTeletext = 0x17007, kSrt = 0x17008;
} // namespace ids

} // namespace jx
