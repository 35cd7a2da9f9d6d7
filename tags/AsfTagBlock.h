#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The tags in the Header Object of an ASF file: content description,
// extended content description and metadata library attributes.
// Attributes it does not map are kept.
class AsfTagBlock : public TagBlock
{
public:
    AsfTagBlock(TagStream* stream, int* error);
    ~AsfTagBlock() override;
    AsfTagBlock(const AsfTagBlock&) = delete;
    AsfTagBlock& operator=(const AsfTagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    int close();

    // True when the bytes start with the ASF header object's GUID.
    static bool startsWithHeader(const uint8_t* head, int length);
    // Adds the item one attribute value gives; false when it gives none.
    static bool readExtendedContent(TagItemList* list, const uint8_t* value, int fieldId, int countedFromZero,
                                    int dataType, int length, bool embeddedTag);

    uint64_t headerSize() const { return headerLength; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    uint64_t headerLength = 0;
    uint64_t tagBytes = 0;
    uint32_t objectCount = 0;
    std::string rating;
    std::vector<std::string> keptDescriptors;
    std::vector<std::string> keptRecords;

    struct Rebuild;
    // The steps of a write, in order.
    int writeTag();
    void dropRepeatedValues(std::vector<const Original*>& takes);
    bool copyOtherObjects(Rebuild& r) const;
    void addContentDescription(Rebuild& r) const;
    bool addExtendedContent(Rebuild& r, const std::vector<std::string>& unchangedDescriptors,
                            const std::vector<const Original*>& takes) const;
    bool addHeaderExtension(Rebuild& r, const std::vector<std::string>& unchangedRecords) const;
    int replaceHeader(Rebuild& r, int64_t fileSize);
};
