#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The text chunks of the "LIST"/"INFO" chunk of a RIFF "WAVE" file.
class RiffInfoTagBlock : public TagBlock
{
public:
    RiffInfoTagBlock(TagStream* stream, int* error);
    ~RiffInfoTagBlock() override;
    RiffInfoTagBlock(const RiffInfoTagBlock&) = delete;
    RiffInfoTagBlock& operator=(const RiffInfoTagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    void close();

    uint32_t listChunkOffset() const { return listOffset; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    uint32_t riffSize = 0;
    uint32_t listOffset = 0;
    uint32_t listLength = 0;
    // End of the RIFF data as the file really holds it, and the end of the
    // last whole chunk the walk reached: a new LIST chunk goes there.
    int64_t riffEnd = 0;
    int64_t chunksEnd = 0;
    std::vector<std::string> kept;
    int writeTag();
};
