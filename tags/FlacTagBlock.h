#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The VORBIS_COMMENT and PICTURE metadata blocks of a native FLAC stream.
class FlacTagBlock : public TagBlock
{
public:
    FlacTagBlock(TagStream* stream, int* error);
    ~FlacTagBlock() override;
    FlacTagBlock(const FlacTagBlock&) = delete;
    FlacTagBlock& operator=(const FlacTagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    bool understood() const override { return !unreadable; }
    int close();

    int64_t streamStart() const { return start; }
    uint32_t metadataLength() const { return metaLength; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    int64_t start = 0;
    uint32_t tagBytes = 0;
    uint32_t metaLength = 0;
    // Comment entries with keys that map to no field, kept on rewrite.
    std::vector<std::string> kept;
    // PICTURE blocks that give no item, kept as they are.
    std::vector<std::string> keptPictures;
    bool unreadable = false;
    int writeTag();
};
