#pragma once

#include "tags/TagBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class TagItemList;
class TagStream;

// The comment header of the Vorbis stream in an Ogg file. Pages of other
// logical streams and every other packet are kept byte for byte.
class OggTagBlock : public TagBlock
{
public:
    OggTagBlock(TagStream* stream, int* error);
    ~OggTagBlock() override;
    OggTagBlock(const OggTagBlock&) = delete;
    OggTagBlock& operator=(const OggTagBlock&) = delete;

    int parse(TagStream* stream);
    int reload() override;
    int write() override;
    TagItemList* items() override { return list; }
    bool understood() const override { return !damaged; }
    int close();

    // One page as it lies in the file.
    struct Page
    {
        int64_t offset = 0;
        std::string header;
        std::string body;
        uint32_t serial() const;
        uint32_t sequence() const;
        int flags() const;
        int segments() const;
        int lacing(int i) const;
        int64_t size() const { return int64_t(header.size() + body.size()); }
    };
    static int readPageHeader(TagStream* stream, int64_t offset, Page& page);
    // Lays a packet out as pages; returns the page bytes.
    static std::string writePackets(const std::string& packet, uint32_t serial, uint32_t firstSequence,
                                    bool endOfStream, int64_t granule, uint32_t* pagesWritten);
    static void setChecksum(std::string& header, std::string& body);

    uint32_t serialNumber() const { return serial; }
    int64_t commentStartOffset() const { return commentStart; }
    int64_t commentEndOffset() const { return commentEnd; }
    uint32_t commentPacketLength() const { return commentLength; }

private:
    TagStream* stream = nullptr;
    TagItemList* list = nullptr;
    std::string vendor;
    bool haveVendor = false;
    uint32_t idPage = 0;
    uint32_t serial = 0;
    int64_t commentStart = 0;
    int64_t commentEnd = 0;
    uint32_t commentIndex = 0;
    uint32_t commentLength = 0;
    std::vector<std::string> kept;
    // A page of the stream failed its checksum or went missing before the
    // comment was read.
    bool damaged = false;

    struct PageReader;
    // The steps of a parse.
    static int64_t findFirstPage(TagStream* reader);
    static bool readIdentification(PageReader& pages, uint32_t& chosenSerial, uint32_t& idPage);
    void readComment(PageReader& pages);
    void takeComment(const unsigned char* packet, long bytes);

    int writeTag();
};

// Replaces [offset, offset + oldLength) with the replacement pages and adds
// pageDelta (modulo 2^32) to the sequence number of every later page of
// serial, setting their checksums. Other streams' pages are kept as they are.
int resizeOggStreamRegion(TagStream* stream, int64_t offset, int64_t oldLength, const std::string& replacement,
                          uint32_t serial, uint32_t pageDelta);
