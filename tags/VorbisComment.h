#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The picture rules every writer of a picture record applies, and the
// base64 codec of the picture entry.
const char* sniffPictureFormat(const uint8_t* data, int size, uint32_t* width, uint32_t* height, uint32_t* depth);
// True when the data starts with a PNG, MNG, JPEG, GIF or BMP signature.
bool isKnownPictureFormat(const uint8_t* data, int size);
// The FLAC picture record (a front cover without description) of a picture,
// as the FLAC PICTURE block and the "METADATA_BLOCK_PICTURE" entry hold it.
// A new picture may take an old one's type and description.
std::string buildPictureRecord(const uint8_t* picture, int size, uint32_t type = 3,
                               const std::string& description = std::string());
// Where the picture data lies inside a record of length bytes; false when
// the record's own sizes do not fit it. The size found may be 0.
bool findPictureData(const uint8_t* record, uint64_t length, uint64_t* offset, uint64_t* size);
int base64Encode(const uint8_t* source, int sourceLength, char* destination, int capacity);
int base64Decode(const char* source, int sourceLength, uint8_t* destination, int capacity);

// Reads a comment block of at most length bytes at the stream position.
// Entries that give no item (keys that map to no field, empty values,
// malformed entries) are appended, whole, to kept; raws gets the entry of
// each item added, in order.
// Both return 0, 1 when the entries run past the block (those that fit are
// read), or -1 when the block is no comment block at all.
int readVorbisComment(TagItemList* list, TagStream* stream, int tagKind, int length,
                      std::vector<std::string>* kept = nullptr, std::vector<std::string>* raws = nullptr);
int parseVorbisComment(TagItemList* list, const uint8_t* data, int tagKind, int length,
                       std::vector<std::string>* kept = nullptr, std::vector<std::string>* raws = nullptr);
// Writes a block into buffer; on entry its first 4 bytes hold the length of
// a vendor string already behind them, or 0. Kept entries follow the items.
// keys, when given, holds a key per item (empty for the field's own); for a
// picture, the whole entry it replaces, whose type and description it keeps.
// Returns the block length, or -1.
int buildVorbisComment(TagItemList* list, uint8_t* buffer, int tagKind, int capacity,
                       const std::vector<std::string>* kept = nullptr, const std::vector<std::string>* keys = nullptr);
// A whole block into out: the vendor string (the library's own when empty),
// the items and the kept entries, built in room for the fixed parts plus
// reserved bytes for the items. False when that room would pass 2 GiB.
bool buildVorbisCommentBlock(TagItemList* list, int tagKind, const std::string& vendor, uint64_t reserved,
                             const std::vector<std::string>& kept, std::string& out,
                             const std::vector<std::string>* keys = nullptr);
