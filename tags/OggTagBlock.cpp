/*
 * Reads and rewrites the comment header of one Vorbis stream inside an Ogg file. parse() finds the
 * first page, picks the stream by its identification header and records where the comment packet
 * lies in commentStart, commentEnd, commentIndex and commentLength. write() depends on those
 * values matching the file: writeTag() reads the pages again, cuts the old packet out, builds new
 * pages and lets resizeOggStreamRegion() renumber what follows. A successful write ends with
 * close() and a new parse(), so a list pointer fetched earlier is no longer valid.
 */
#include "tags/OggTagBlock.h"

#include "tags/AudioStreamProbe.h"
#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <ogg/ogg.h>

#include <cstring>
#include <memory>

using namespace TagBytes;

namespace {

constexpr int kReadChunk = 65536;

// Builds one complete page in on-disk field order. The caller passes at most 255 lacing values,
// since their count is stored in one byte, and they must add up to the body size.
std::string pageBytes(int flags, int64_t granule, uint32_t serial, uint32_t sequence, const std::vector<int>& lacing,
                      const std::string& body)
{
    std::string header("OggS\0", 5);
    header += char(flags);
    appendLe64(header, uint64_t(granule));
    appendLe32(header, serial);
    appendLe32(header, sequence);
    // The checksum field has to exist before setChecksum() runs, because the sum covers the whole
    // header and is then stored in these four bytes.
    header.append(4, '\0');
    header += char(lacing.size());
    for (int l : lacing)
        header += char(l);
    std::string b = body;
    OggTagBlock::setChecksum(header, b);
    return header + b;
}

// A packet ends at the first lacing value below 255, so a length that is a multiple of 255 still
// needs a closing 0: 600 gives 255, 255, 90 and 510 gives 255, 255, 0.
void lacingFor(uint64_t length, std::vector<int>& out)
{
    for (uint64_t n = length / 255; n > 0; --n)
        out.push_back(255);
    out.push_back(int(length % 255));
}

bool isVorbisHeader(const unsigned char* p, long length, int type)
{
    return length >= 7 && p[0] == type && std::memcmp(p + 1, "vorbis", 6) == 0;
}

} // namespace

uint32_t OggTagBlock::Page::serial() const
{
    return le32(header.data() + 14);
}

uint32_t OggTagBlock::Page::sequence() const
{
    return le32(header.data() + 18);
}

int OggTagBlock::Page::flags() const
{
    return (unsigned char)header[5];
}

int OggTagBlock::Page::segments() const
{
    return (unsigned char)header[26];
}

int OggTagBlock::Page::lacing(int i) const
{
    return (unsigned char)header[27 + i];
}

// Writes into header in place. It must run again after any change to a page's header or body, as
// readers drop pages whose sum does not match.
void OggTagBlock::setChecksum(std::string& header, std::string& body)
{
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(&header[0]);
    page.header_len = long(header.size());
    // An empty body has no first byte to point at; the header address only stands in, as body_len
    // is 0 and nothing is read through it.
    page.body = reinterpret_cast<unsigned char*>(body.empty() ? &header[0] : &body[0]);
    page.body_len = long(body.size());
    ogg_page_checksum_set(&page);
}

// Reads the page starting exactly at offset, body included, and returns 0 or -1. The checksum is
// not verified here. On failure page may be partly filled, so its contents count only after a 0.
int OggTagBlock::readPageHeader(TagStream* stream, int64_t offset, Page& page)
{
    unsigned char head[27];
    if (!tagReadAt(stream, offset, head, 27) || std::memcmp(head, "OggS", 4) != 0 || head[4] != 0)
        return -1;
    page.offset = offset;
    page.header.assign(reinterpret_cast<const char*>(head), 27);
    const int segments = head[26];
    std::string lacing(size_t(segments), '\0');
    // Continues from where the 27-byte read stopped, so no other read of the stream may come
    // between these calls.
    if (segments > 0 && !tagReadExact(stream, &lacing[0], segments))
        return -1;
    page.header += lacing;
    int bodyLength = 0;
    for (unsigned char l : lacing)
        bodyLength += l;
    page.body.assign(size_t(bodyLength), '\0');
    if (bodyLength > 0 && !tagReadExact(stream, &page.body[0], bodyLength))
        return -1;
    return 0;
}

// Lays one packet over as many pages as it needs, starting on a fresh page. A page holds at most
// 255 segments of 255 bytes, 65025 in all: a 70000-byte packet gives one full page, then a page
// with the continued flag and 4975 bytes (nineteen 255s and a 130).
std::string OggTagBlock::writePackets(const std::string& packet, uint32_t serial, uint32_t firstSequence,
                                      bool endOfStream, int64_t granule, uint32_t* pagesWritten)
{
    std::string out;
    const size_t full = packet.size() / 65025;
    for (size_t k = 0; k < full; ++k) {
        // No packet ends on these pages.
        out += pageBytes(k == 0 ? 0 : 1, -1, serial, firstSequence + uint32_t(k), std::vector<int>(255, 255),
                         packet.substr(k * 65025, 65025));
    }
    // With exactly 65025 bytes, rest is 0 and the last page has an empty body and a single 0
    // lacing value, which is what ends the packet.
    const size_t rest = packet.size() % 65025;
    std::vector<int> lacing;
    lacingFor(rest, lacing);
    out += pageBytes((full > 0 ? 1 : 0) | (endOfStream ? 4 : 0), granule, serial, firstSequence + uint32_t(full),
                     lacing, packet.substr(full * 65025));
    if (pagesWritten)
        *pagesWritten = uint32_t(full + 1);
    return out;
}

// Replaces oldLength bytes at offset and adds pageDelta to the number of each later page with this
// serial. The addition wraps at 32 bits, so a shrinking region works too: a delta of -1 arrives as
// 0xFFFFFFFF and turns page 5 into page 4.
int resizeOggStreamRegion(TagStream* stream, int64_t offset, int64_t oldLength, const std::string& replacement,
                          uint32_t serial, uint32_t pageDelta)
{
    if (!stream)
        return -1;
    // With the page count unchanged, the later pages keep their numbers and checksums, so no page
    // needs to be parsed.
    if (pageDelta == 0)
        return replaceStreamRegion(stream, offset, oldLength, replacement.data(), int64_t(replacement.size()));
    const int64_t regionEnd = offset + oldLength;
    return stream->rewriteFrom(offset, [&](TagStreamSink& sink) {
        if (!sink.put(replacement.data(), int64_t(replacement.size())))
            return false;
        const int64_t total = stream->size();
        int64_t pos = regionEnd;
        std::vector<char> raw(kReadChunk);
        while (pos < total) {
            OggTagBlock::Page page;
            if (OggTagBlock::readPageHeader(stream, pos, page) == 0) {
                // Pages of other streams have their own numbering and pass through untouched.
                if (page.serial() == serial) {
                    setLe32(&page.header[18], page.sequence() + pageDelta);
                    OggTagBlock::setChecksum(page.header, page.body);
                }
                if (!sink.put(page.header.data(), int64_t(page.header.size())) ||
                    !sink.put(page.body.data(), int64_t(page.body.size())))
                    return false;
                pos += page.size();
                continue;
            }
            // Not a page here: carry the bytes over up to the next capture pattern.
            const int want = int(std::min<int64_t>(kReadChunk, total - pos));
            if (!tagReadAt(stream, pos, raw.data(), want))
                return false;
            int skip = want;
            // Starts at 1 because position 0 has just failed to read as a page; starting at 0
            // could find the same bytes again and never advance.
            for (int i = 1; i + 4 <= want; ++i) {
                if (std::memcmp(raw.data() + i, "OggS", 4) == 0) {
                    skip = i;
                    break;
                }
            }
            // The last three bytes may be the start of a capture pattern cut by the buffer end, so
            // they are left for the next round. At the end of the file they are copied too.
            if (skip == want && want > 3 && pos + want < total)
                skip = want - 3;
            if (!sink.put(raw.data(), skip))
                return false;
            pos += skip;
        }
        return true;
    });
}

OggTagBlock::OggTagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

OggTagBlock::~OggTagBlock()
{
    close();
}

int OggTagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    vendor.clear();
    haveVendor = false;
    idPage = serial = commentIndex = commentLength = 0;
    commentStart = commentEnd = 0;
    kept.clear();
    originals.clear();
    damaged = false;
    return 0;
}

int OggTagBlock::reload()
{
    // close() clears stream, so it is saved first. If the parse then fails, stream and list stay
    // null and write() refuses to run.
    TagStream* s = stream;
    close();
    return parse(s);
}

// The pages of the file in order, with the file offset of each, and the
// packets of the one logical stream fed to os.
struct OggTagBlock::PageReader
{
    // The source must already stand at begin, otherwise the offsets from next() do not match the
    // file.
    PageReader(TagBufferedReader* source, int64_t begin)
        : reader(source)
        , consumed(begin)
    {
        ogg_sync_init(&sync);
        ogg_stream_init(&os, -1);
    }
    ~PageReader()
    {
        ogg_sync_clear(&sync);
        ogg_stream_clear(&os);
    }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    bool feed()
    {
        char* buffer = ogg_sync_buffer(&sync, kReadChunk);
        if (!buffer)
            return false;
        const int got = reader->read(buffer, kReadChunk);
        if (got <= 0) {
            // A read error is treated like the end of the data.
            eof = true;
            return false;
        }
        ogg_sync_wrote(&sync, got);
        return true;
    }

    // Next whole page and its file offset; false at the end of the data.
    bool next(ogg_page& page, int64_t& offset)
    {
        for (;;) {
            // A positive result is the size of a page, a negative one the number of bytes skipped,
            // and 0 asks for more data. Adding both kinds to consumed keeps it a true file offset.
            // The page points into the sync buffer, so use it before calling next() again.
            const long n = ogg_sync_pageseek(&sync, &page);
            if (n > 0) {
                offset = consumed;
                consumed += n;
                return true;
            }
            if (n < 0) {
                // Bytes that are no page, or a page that fails its checksum.
                consumed += -n;
                skipped = true;
                continue;
            }
            if (eof || !feed())
                return false;
        }
    }

    TagBufferedReader* reader;
    ogg_sync_state sync;
    ogg_stream_state os;
    int64_t consumed; // file offset of the next byte the sync state hands out
    bool eof = false;
    bool skipped = false;
};

// Returns -1 without setting stream or list when no usable identification header is found. A file
// with no comment still parses with 0, leaving commentLength at 0.
int OggTagBlock::parse(TagStream* source)
{
    if (!source)
        return -1;
    TagBufferedReader reader(source);
    const int64_t begin = findFirstPage(&reader);
    if (begin < 0 || !tagSeekTo(&reader, begin))
        return -1;
    PageReader pages(&reader, begin);
    if (!pages.feed())
        return -1;
    uint32_t chosenSerial = 0;
    if (!readIdentification(pages, chosenSerial, idPage))
        return -1;
    stream = source;
    list = new TagItemList(20);
    serial = chosenSerial;
    // Default for a stream without a comment: an empty region right behind the identification
    // page, where writeTag() will insert one.
    commentStart = commentEnd = pages.consumed;
    // Bytes skipped before this point do not concern the comment, so they must not mark it as
    // damaged.
    pages.skipped = false;
    readComment(pages);
    return 0;
}

// Tries 4096 positions after any leading ID3v2 header; returns -1 if the pattern is not there or
// the data ends first.
int64_t OggTagBlock::findFirstPage(TagStream* reader)
{
    int64_t base = skipId3v2Header(reader);
    if (base < 0)
        base = 0;
    for (int i = 0; i < 4096; ++i) {
        char magic[4];
        if (!tagReadAt(reader, base + i, magic, 4))
            return -1;
        if (std::memcmp(magic, "OggS", 4) == 0)
            return base + i;
    }
    return -1;
}

bool OggTagBlock::readIdentification(PageReader& pages, uint32_t& chosenSerial, uint32_t& idPage)
{
    ogg_page page;
    ogg_packet packet;
    int64_t pageOffset = 0;
    bool chosen = false;
    for (;;) {
        // First pages of all streams stand together at the front, so a page without the beginning
        // flag means the search has failed.
        if (!pages.next(page, pageOffset) || !ogg_page_bos(&page))
            return false;
        if (!chosen) {
            // The first stream whose first page is a Vorbis identification header.
            if (page.body_len >= 7 && !isVorbisHeader(page.body, page.body_len, 1))
                continue;
            chosen = true;
            chosenSerial = uint32_t(ogg_page_serialno(&page));
            ogg_stream_reset_serialno(&pages.os, int(chosenSerial));
        }
        if (uint32_t(ogg_page_serialno(&page)) != chosenSerial)
            continue;
        if (ogg_stream_pagein(&pages.os, &page) != 0)
            return false;
        const uint32_t number = uint32_t(ogg_page_pageno(&page));
        const int r = ogg_stream_packetout(&pages.os, &packet);
        if (r == 1) {
            if (!isVorbisHeader(packet.packet, packet.bytes, 1))
                return false;
            idPage = number;
            return true;
        }
        if (r < 0)
            return false;
    }
}

// Follows the chosen stream until its comment packet is complete. candidate is the page where the
// current packet may have begun and fromCandidate counts the packets finished since then. If a
// comment starts on the page at 58 and ends on the one at 4200, commentStart is 58 and commentEnd
// is 4200, the offset of the last page and not its end.
void OggTagBlock::readComment(PageReader& pages)
{
    ogg_page page;
    ogg_packet packet;
    int64_t pageOffset = 0;
    int64_t candidate = pages.consumed;
    uint32_t fromCandidate = 0;
    int64_t lastPaged = pages.consumed;
    for (;;) {
        if (!pages.next(page, pageOffset)) {
            damaged = pages.skipped;
            return;
        }
        if (uint32_t(ogg_page_serialno(&page)) != serial)
            continue;
        if (ogg_stream_pagein(&pages.os, &page) != 0)
            continue;
        lastPaged = pageOffset;
        // A continued page carries on a packet begun earlier, so candidate must stay on the
        // earlier page.
        if (!ogg_page_continued(&page)) {
            candidate = pageOffset;
            fromCandidate = 0;
        }
        int r;
        while ((r = ogg_stream_packetout(&pages.os, &packet)) != 0) {
            if (r < 0) {
                // A hole: a page of the stream was lost or damaged.
                damaged = true;
                continue;
            }
            if (isVorbisHeader(packet.packet, packet.bytes, 3)) {
                takeComment(packet.packet, packet.bytes);
                damaged = damaged || pages.skipped;
                commentStart = candidate;
                commentIndex = fromCandidate;
                commentEnd = lastPaged;
                return;
            }
            // The three header packets are numbered 0 to 2; beyond them there is no comment left
            // to find.
            if (packet.packetno > 2) {
                damaged = damaged || pages.skipped;
                return;
            }
            ++fromCandidate;
        }
    }
}

// Skips the 7-byte type and signature, then fills list and kept. raws runs parallel to the list,
// which ties each item to its original text for splitChanges().
void OggTagBlock::takeComment(const unsigned char* packet, long bytes)
{
    std::vector<std::string> raws;
    if (parseVorbisComment(list, packet + 7, TagKind::Ogg, int(bytes - 7), &kept, &raws) != 0)
        damaged = true;
    for (int i = 0; i < list->count() && size_t(i) < raws.size(); ++i)
        noteOriginal(list, raws[size_t(i)], false, i);
    // Needs the 7-byte prefix and the 4-byte vendor length; the copy is also limited to the bytes
    // remaining in the packet.
    if (bytes >= 11) {
        const uint32_t v = le32(packet + 7);
        const uint64_t n = std::min<uint64_t>({v, 60, uint64_t(bytes - 11)});
        vendor.assign(reinterpret_cast<const char*>(packet + 11), size_t(n));
        haveVendor = true;
    }
    commentLength = uint32_t(bytes);
}

// Returns 0 when written, 1 when there was nothing to write and -1 on failure. For any result but
// 0, the caller's items are put back, since writeTag() alters the list on its way.
int OggTagBlock::write()
{
    // A comment that could not be read is not written over.
    if (!stream || !list || damaged)
        return -1;
    const ListCopy saved = copyList(list);
    const int r = writeTag();
    if (r != 0 && list)
        restoreList(list, saved);
    return r;
}

int OggTagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    keepWritableItems(list, takes, TagField::Cover);
    // New values keep the key of the entry they replace.
    std::vector<std::string> ownKeys;
    // One key per entry of takes, in the same order: "Artist=Foo" gives "Artist", and a new item
    // gives an empty key.
    for (const Original* o : takes) {
        if (o && o->field == TagField::Cover)
            ownKeys.push_back(o->raw);
        else
            ownKeys.push_back(o && !o->raw.empty() ? o->raw.substr(0, o->raw.find('=')) : std::string());
    }
    std::vector<std::string> entries = unchanged;
    entries.insert(entries.end(), kept.begin(), kept.end());
    uint64_t reserved = 0;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        reserved += 2 * uint64_t(item.size) + (item.fieldId == TagField::Cover ? 116 : 60);
    }
    // Each list item adds to reserved, so this means no items, no old comment and no entries to
    // keep; the file is left alone.
    if (reserved == 0 && commentLength == 0 && entries.empty())
        return 1;

    // The new comment packet.
    std::string comment;
    if (!buildVorbisCommentBlock(list, TagKind::Ogg, vendor, reserved, entries, comment, &ownKeys))
        return -1;
    // Packet type 3, the signature, the comment data and the framing bit that Vorbis requires at
    // the end.
    const std::string packet = std::string("\x03vorbis", 7) + comment + '\x01';

    // The pages that now carry the comment, re-read and checked against the parse.
    std::vector<Page> region;
    int64_t regionEnd = commentStart;
    if (commentLength > 0) {
        for (int64_t pos = commentStart;;) {
            Page page;
            if (readPageHeader(stream, pos, page) < 0)
                return -1;
            region.push_back(page);
            pos += page.size();
            regionEnd = pos;
            if (page.offset >= commentEnd)
                break;
        }
        // If the pages no longer begin and end where the parse saw them, the file has changed and
        // nothing is written.
        if (region.front().serial() != serial || region.back().offset != commentEnd || region.back().serial() != serial)
            return -1;
    }

    std::vector<int> beforeLacing, afterLacing;
    std::string beforeBody, afterBody;
    std::string foreign;
    const Page* first = nullptr;
    const Page* last = nullptr;
    uint32_t oldCommentLength = 0;
    if (!region.empty()) {
        // These point into region, which must not grow from here on; the loop below also compares
        // page addresses with first.
        first = &region.front();
        last = &region.back();
        // Split the Vorbis pages into what precedes the comment, the comment, and what follows.
        bool inComment = false, done = false;
        uint32_t packetsSeen = 0;
        for (const Page& page : region) {
            if (page.serial() != serial) {
                // Pages of other streams lying between the comment pages are collected in order
                // and written back ahead of the new comment pages.
                foreign += page.header + page.body;
                continue;
            }
            size_t bodyPos = 0;
            for (int i = 0; i < page.segments(); ++i) {
                const int l = page.lacing(i);
                if (done) {
                    afterLacing.push_back(l);
                    afterBody += page.body.substr(bodyPos, size_t(l));
                } else if (!inComment && &page == first && packetsSeen < commentIndex) {
                    beforeLacing.push_back(l);
                    beforeBody += page.body.substr(bodyPos, size_t(l));
                    if (l < 255)
                        ++packetsSeen;
                } else {
                    inComment = true;
                    oldCommentLength += uint32_t(l);
                    if (l < 255)
                        done = true;
                }
                bodyPos += size_t(l);
            }
        }
        // The segments taken as the comment must add up to the parsed packet length, or the split
        // is wrong and the write stops.
        if (!done || oldCommentLength != commentLength)
            return -1;
    }

    std::vector<int> commentLacing;
    lacingFor(packet.size(), commentLacing);
    std::string replacement;
    int64_t delta = 0;
    const int64_t regionStart = commentStart;
    // delta stays 0 on this path, so the rest of the file needs no renumbering.
    if (region.size() == 1 && beforeLacing.size() + commentLacing.size() + afterLacing.size() <= 255) {
        // Everything still fits on the one page: same number, same flags.
        std::vector<int> lacing = beforeLacing;
        lacing.insert(lacing.end(), commentLacing.begin(), commentLacing.end());
        lacing.insert(lacing.end(), afterLacing.begin(), afterLacing.end());
        const int64_t granule = int64_t(le64(first->header.data() + 6));
        replacement =
            pageBytes(first->flags(), granule, serial, first->sequence(), lacing, beforeBody + packet + afterBody);
    } else {
        uint32_t sequence = first ? first->sequence() : idPage + 1;
        int64_t lastGranule = 0;
        bool eos = false;
        if (last) {
            lastGranule = int64_t(le64(last->header.data() + 6));
            eos = (last->flags() & 4) != 0;
        }
        const bool following = !afterLacing.empty();
        if (!beforeLacing.empty())
            replacement += pageBytes(first->flags() & ~4, following ? 0 : lastGranule, serial, sequence++, beforeLacing,
                                     beforeBody);
        replacement += foreign;
        uint32_t pages = 0;
        replacement += writePackets(packet, serial, sequence, eos && !following, following ? 0 : lastGranule, &pages);
        sequence += pages;
        if (following)
            replacement += pageBytes(eos ? 4 : 0, lastGranule, serial, sequence++, afterLacing, afterBody);
        const uint32_t oldNext = last ? last->sequence() + 1 : idPage + 1;
        // The shift for all later pages: if page 1 becomes pages 1 to 3, sequence ends at 4,
        // oldNext is 2 and delta is 2.
        delta = int64_t(sequence) - int64_t(oldNext);
    }

    const int r =
        resizeOggStreamRegion(stream, regionStart, regionEnd - regionStart, replacement, serial, uint32_t(delta));
    if (r < 0)
        return -1;
    // Offsets and page numbers changed: take them from the file again.
    TagStream* s = stream;
    close();
    if (parse(s) < 0) {
        // Keeps the stream and an empty list, so that write() has somewhere to restore the
        // caller's items.
        stream = s;
        list = new TagItemList(20);
        return -1;
    }
    return 0;
}
