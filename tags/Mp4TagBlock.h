#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The "ilst" items of moov/udta/meta in an MP4 file. Atoms it does not map
// are kept; chunk offsets follow the media data when it moves.
class Mp4TagBlock : public TagBlock
{
public:
    Mp4TagBlock(TagStream* stream, int* error);
    ~Mp4TagBlock() override;
    Mp4TagBlock(const Mp4TagBlock&) = delete;
    Mp4TagBlock& operator=(const Mp4TagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    bool understood() const override { return !unreadable; }
    int close();

    // True when the first box header names a type a movie file starts with.
    static bool startsWithKnownBox(const uint8_t* head, int length);
    static void decodeItem(TagItemList* list, const uint8_t* atomName, int fieldId, const uint8_t* value,
                           int valueLength);
    // Adds delta to every chunk offset above boundary in the tracks of a
    // movie box held in memory; false when a table is damaged or an entry
    // would not fit its width.
    static bool rewriteMetadata(std::string& movie, size_t headerLength, int64_t boundary, int64_t delta);

    int64_t movieOffset() const { return moovOffset; }
    int64_t userDataSize() const { return udtaSize; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    int64_t moovOffset = 0;
    int64_t moovSize = 0;
    int64_t udtaOffset = 0;
    int64_t udtaSize = 0;
    uint32_t moovLarge = 0;
    bool hadTags = false;
    // A meta box whose boxes do not add up: never written over.
    bool unreadable = false;
    int writeTag();
    // Whole atoms kept on rewrite: unknown ilst items, other meta children
    // and other udta children.
    std::vector<std::string> keptItems;
    std::vector<std::string> keptMeta;
    std::vector<std::string> keptUserData;
};
