#pragma once

#include <cstdint>

class TagItemList;
class TagStream;

// The picture rules every writer of a picture record applies, and the
// base64 codec of the picture entry.
const char* sniffPictureFormat(const uint8_t* data, int size, uint32_t* width, uint32_t* height,
                               uint32_t* depth);
// True when the data starts with a PNG, MNG, JPEG, GIF or BMP signature.
bool isKnownPictureFormat(const uint8_t* data, int size);
int base64Encode(const uint8_t* source, int sourceLength, char* destination, int capacity);
int base64Decode(const char* source, int sourceLength, uint8_t* destination, int capacity);
