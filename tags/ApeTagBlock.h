#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// An APEv1/APEv2 tag at the end of a stream, in front of any ID3v1 trailer.
// Items with keys it does not map are kept as they were.
class ApeTagBlock : public TagBlock
{
public:
    ApeTagBlock(TagStream* stream, int* error);
    ~ApeTagBlock() override;
    ApeTagBlock(const ApeTagBlock&) = delete;
    ApeTagBlock& operator=(const ApeTagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    bool understood() const override { return !unreadable; }
    void close();

    int64_t start() const { return tagStart; }
    int32_t length() const { return tagLength; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    int64_t tagStart = 0;
    int32_t tagLength = 0;
    bool unreadable = false;
    std::vector<std::string> kept;
    int writeTag();
};
