/*
 * Reads the text sub-chunks of a WAVE file's LIST/INFO chunk into an item list and writes the
 * edited list back. parse walks the top-level chunks until it meets LIST/INFO, then turns
 * sub-chunks into items, whose raw bytes go to noteOriginal, or into entries of kept. write takes
 * a snapshot of the list and lets writeTag rebuild the whole LIST chunk from unchanged, new and
 * kept sub-chunks; it then parses the file again on success or restores the snapshot. writeTag
 * replaces the region that parse found, so the file must not change between the two.
 */
#include "tags/RiffInfoTagBlock.h"

#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace TagBytes;

namespace {

constexpr uint32_t kMaxValue = 8388608;

struct InfoId
{
    const char* id;
    int field;
};

const InfoId kReadIds[] = {{"INAM", 0}, {"TITL", 0}, {"IART", 1}, {"IPRD", 2}, {"IGNR", 3},
                           {"GENR", 3}, {"ICRD", 4}, {"YEAR", 4}, {"IPRT", 5}, {"ITRK", 5},
                           {"TRCK", 5}, {"ICMT", 6}, {"CMNT", 6}, {"COMM", 6}, {"ICOP", 7}};
// Indexed by field number, so the order has to follow the numbers in kReadIds. ITRK and TRCK both
// read as field 5, and a new value of field 5 is stored as IPRT.
const char* const kWriteIds[8] = {"INAM", "IART", "IPRD", "IGNR", "ICRD", "IPRT", "ICMT", "ICOP"};

// Replaces one region and the RIFF size together: in place when no byte
// moves, otherwise as one rebuilt file, so the size never disagrees.
int replaceWithRiffSize(TagStream* stream, int64_t offset, int64_t oldLength, const std::string& data,
                        uint32_t riffSize)
{
    std::string size;
    appendLe32(size, riffSize);
    if (int64_t(data.size()) == oldLength) {
        if (!data.empty() && !tagWriteAt(stream, offset, data.data(), int64_t(data.size())))
            return -1;
        return tagWriteAt(stream, 4, size.data(), 4) ? 0 : -1;
    }
    // The sink receives the file from byte 4 on: the new size, bytes 8 up to offset, the new data,
    // then what followed the old region. A file too short to hold the old region fails the
    // rewrite.
    return stream->rewriteFrom(4, [&](TagStreamSink& sink) {
        const int64_t total = stream->size();
        return total >= offset + oldLength && sink.put(size.data(), 4) && tagCopyRange(stream, 8, offset, sink) &&
            sink.put(data.data(), int64_t(data.size())) && tagCopyRange(stream, offset + oldLength, total, sink);
    });
}

} // namespace

RiffInfoTagBlock::RiffInfoTagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

RiffInfoTagBlock::~RiffInfoTagBlock()
{
    close();
}

void RiffInfoTagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    listOffset = 0;
    listLength = 0;
    kept.clear();
}

int RiffInfoTagBlock::reload()
{
    // After close the member is null, and parse then answers -1.
    TagStream* s = stream;
    return parse(s);
}

int RiffInfoTagBlock::parse(TagStream* stream_)
{
    if (!stream_)
        return -1;
    TagBufferedReader reader(stream_);
    unsigned char header[12];
    if (!tagReadAt(&reader, 0, header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return -1;
    const int64_t fileSize = reader.size();
    if (fileSize < 12)
        return -1;

    // The old list goes only after the header checks have passed, so a stream that is no WAVE file
    // leaves the earlier state in place.
    delete list;
    list = new TagItemList(20);
    stream = stream_;
    kept.clear();
    originals.clear();
    riffSize = le32(header + 4);
    listOffset = 0;
    listLength = 0;
    // A streaming writer leaves 0 here, a cut file a size beyond its end.
    riffEnd = (riffSize == 0 || int64_t(riffSize) + 8 > fileSize) ? fileSize : int64_t(riffSize) + 8;
    // listOffset holds 32 bits; this cap keeps each chunk position the walk accepts within them.
    if (riffEnd > 0xFFFFFFFFll)
        riffEnd = 0xFFFFFFFFll;

    int64_t pos = 12;
    chunksEnd = 12;
    while (pos + 8 <= riffEnd) {
        unsigned char chunk[12];
        if (!tagReadAt(&reader, pos, chunk, 8))
            break;
        const int64_t size = le32(chunk + 4);
        if (pos + 8 + size > riffEnd)
            break;
        if (std::memcmp(chunk, "LIST", 4) == 0 && size >= 4) {
            if (!tagReadExact(&reader, chunk + 8, 4))
                break;
            if (std::memcmp(chunk + 8, "INFO", 4) == 0) {
                listOffset = uint32_t(pos);
                // The pad byte counts only if it lies inside the RIFF data. A LIST of size 27 at
                // offset 12 ends at 47: the length is 36 when more data follows, but 35 when
                // riffEnd is 47.
                listLength = uint32_t(size + 8 + ((size & 1) && pos + 8 + size < riffEnd ? 1 : 0));
                break;
            }
        }
        const int64_t next = pos + 8 + size + (size & 1);
        // A last chunk may lack its pad byte: size 5 at offset 12 gives next = 26, but with
        // riffEnd at 25 chunksEnd becomes 25. writeTag relies on this odd value to add the missing
        // byte.
        chunksEnd = std::min(next, riffEnd);
        pos = next;
    }
    if (listLength == 0)
        return 0;

    const int64_t listEnd = int64_t(listOffset) + listLength;
    // Skips the LIST id, its size and the INFO type, 12 bytes in all.
    pos = int64_t(listOffset) + 12;
    while (pos + 8 <= listEnd) {
        unsigned char sub[8];
        if (!tagReadAt(&reader, pos, sub, 8))
            break;
        const int64_t size = le32(sub + 4);
        if (pos + 8 + size > listEnd)
            break;
        int field = -1;
        for (const InfoId& id : kReadIds) {
            if (std::memcmp(id.id, sub, 4) == 0) {
                field = id.field;
                break;
            }
        }
        std::string data(size_t(size), '\0');
        if (size > 0 && size <= kMaxValue && !tagReadExact(&reader, &data[0], size))
            break;
        bool used = false;
        if (field >= 0 && size >= 1 && size <= kMaxValue) {
            // The text is passed on without a length, so a terminator is added in case the chunk
            // holds none.
            std::string text = data;
            text += '\0';
            // FFmpeg and most tools write UTF-8; older tools wrote the local code page.
            const int encoding =
                TagItemList::isWellFormedUtf8(text.data()) ? TagTextEncoding::Utf8 : TagTextEncoding::EightBit;
            used = list->addText(TagKind::RiffInfo, field, encoding, text.data()) == 0;
        }
        if (size > 0 && size <= kMaxValue) {
            std::string chunk(reinterpret_cast<const char*>(sub), 8);
            chunk += data;
            // The raw copy is padded even if the file lacked the pad byte, so entries can be
            // joined without losing alignment: a 5-byte value is kept as 8 + 5 + 1 = 14 bytes.
            if (size & 1)
                chunk += '\0';
            // noteOriginal pairs the bytes with the last item of the list, so it has to run before
            // another item is added. Sub-chunks that gave no item are kept as raw bytes instead.
            if (used)
                noteOriginal(list, chunk);
            else
                kept.push_back(chunk);
        }
        pos += 8 + size + (size & 1);
    }
    return 0;
}

int RiffInfoTagBlock::write()
{
    if (!stream || !list)
        return -1;
    // writeTag rearranges the list before it touches the file, so the snapshot has to be taken
    // first. A result of 1 also takes the restoring branch.
    const ListCopy saved = copyList(list);
    const int r = writeTag();
    if (r == 0)
        parse(stream);
    else
        restoreList(list, saved);
    return r;
}

int RiffInfoTagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    // Runs after splitChanges because takes has to shrink along with the list: takes[i] is read
    // for item i below.
    keepWritableItems(list, takes, TagField::Copyright);
    const int64_t fileSize = stream->size();
    if (fileSize < 12)
        return -1;
    // The RIFF size as the file really is, before this change.
    const int64_t riffData = riffEnd - 8;

    // With nothing left to store, an existing LIST chunk is cut out whole and the RIFF size drops
    // by its length.
    if (list->count() == 0 && kept.empty() && unchanged.empty()) {
        if (listLength == 0)
            return 1;
        if (replaceWithRiffSize(stream, listOffset, listLength, std::string(), uint32_t(riffData - listLength)) < 0)
            return -1;
        riffEnd -= listLength;
        listOffset = 0;
        listLength = 0;
        return 0;
    }

    // The explicit length is needed because the zero bytes reserved for the size would otherwise
    // end the literal.
    std::string chunk("LIST\0\0\0\0INFO", 12);
    for (const std::string& sub : unchanged)
        chunk += sub;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        std::string text;
        // A value that cannot be written fails the write rather than going missing.
        if (!TagItemList::convertText(static_cast<const wchar_t*>(item.data), TagTextEncoding::Utf8, text))
            return -1;
        // The value keeps its terminator and is padded to an even size.
        const size_t n = text.size() + 1;
        // A new value keeps the id of the chunk it replaces.
        const Original* o = takes[size_t(i)];
        chunk.append(o && o->raw.size() >= 8 ? o->raw.data() : kWriteIds[item.fieldId], 4);
        // Rounds the size, terminator included, up to even: 4 bytes of text make n = 5 and a
        // stored size of 6, and 5 bytes make n = 6, which stays 6.
        appendLe32(chunk, uint32_t((n + 1) & ~size_t(1)));
        chunk.append(text.c_str(), n);
        if (n & 1)
            chunk += '\0';
    }
    for (const std::string& sub : kept)
        chunk += sub;
    if (chunk.size() > 0x7FFFFFF0u)
        return -1;
    // The size field leaves out the id and itself. Each part appended above has an even length, so
    // the chunk needs no pad byte after it.
    const uint32_t listSize = uint32_t(chunk.size() - 8);
    setLe32(&chunk[4], listSize);

    int64_t offset = listOffset;
    int64_t oldLength = listLength;
    std::string data = chunk;
    if (listLength == 0) {
        offset = chunksEnd;
        oldLength = 0;
        // A last chunk of odd size without its pad byte would leave the new chunk unaligned.
        if (offset & 1)
            data.insert(data.begin(), '\0');
    }
    // The inserted pad byte counts as well, since data includes it. With riffData 100, an old
    // chunk of 36 and new data of 50 the result is 114.
    const int64_t newRiff = riffData - oldLength + int64_t(data.size());
    if (newRiff > 0xFFFFFFFFll)
        return -1;
    if (replaceWithRiffSize(stream, offset, oldLength, data, uint32_t(newRiff)) < 0)
        return -1;
    // Steps over the inserted pad byte: with chunksEnd 25 and a 40-byte chunk, data has 41 bytes
    // and the chunk starts at 26.
    listOffset = uint32_t(offset + int64_t(data.size() - chunk.size()));
    listLength = uint32_t(chunk.size());
    riffEnd = newRiff + 8;
    riffSize = uint32_t(newRiff);
    return 0;
}
