#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// An ID3v2 tag at the start of a stream: reads 2.2, 2.3 and 2.4, writes 2.3.
// Frames it does not map are kept, converted to the 2.3 layout.
class Id3v2TagBlock : public TagBlock
{
public:
    Id3v2TagBlock(TagStream* stream, int* error);
    ~Id3v2TagBlock() override;
    Id3v2TagBlock(const Id3v2TagBlock&) = delete;
    Id3v2TagBlock& operator=(const Id3v2TagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    bool understood() const override { return !unreadable; }
    void close();

    uint32_t length() const { return tagLength; }
    // Frames kept as they were, each a complete 2.3 frame.
    const std::vector<std::string>& keptFrames() const { return kept; }

private:
    void putPlainCommentFirst();
    void handleFrame(int version, const char* id, int flags, std::string data, bool tagUnsync);
    bool decodeFrame(int field, const char* id, const std::string& data);
    // The frame in the 2.3 layout, or empty when 2.3 has no room for it.
    static std::string frameFor23(int version, const char* id, int flags, std::string data, bool tagUnsync);
    int writeTag();

    // What a decoded frame had besides its value, for a new value to inherit.
    struct Attributes
    {
        std::string language;
        std::wstring description;
        std::string mime;
        int pictureType = 3;
    };

    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    uint32_t tagLength = 0;
    bool unreadable = false;
    std::vector<std::string> kept;
    // One per original, in the same order.
    std::vector<Attributes> attributes;
};
