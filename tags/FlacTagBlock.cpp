/*
 * Reads the comment and picture blocks of a FLAC stream into one item list and stores changes by
 * rebuilding the whole metadata area. parse walks the blocks, records where the area starts and
 * how long it is, and remembers the raw form of what became items. write hands writeTag to
 * writeThenReload; writeTag separates unchanged raw entries from changed items, copies the non-tag
 * blocks and swaps the new area in at the recorded place. Entries and pictures that give no item
 * travel in kept and keptPictures, so a rewrite does not drop them.
 */
#include "tags/FlacTagBlock.h"

#include "tags/AudioStreamProbe.h"
#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <algorithm>
#include <cstring>

using namespace TagBytes;

namespace {

// Largest body length that fits the 24-bit field of a block header.
constexpr uint32_t kMaxBlockBody = 0xFFFFFF;
// A longer picture record gives no item; parse keeps it raw in keptPictures instead.
constexpr uint32_t kMaxPicture = 8388608;
// Marks a stored PICTURE block among the comment entries of the originals.
const char kPictureMark = '\x06';

// The top bit of the type byte stays clear, so no block is marked last here: type 4 with length
// 300 gives 04 00 01 2C. writeTag sets that bit once it knows which header comes last.
void putHeader(std::string& out, int type, uint32_t length)
{
    out += char(type);
    appendBe24(out, length);
}

} // namespace

FlacTagBlock::FlacTagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

FlacTagBlock::~FlacTagBlock()
{
    close();
}

int FlacTagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    start = 0;
    tagBytes = 0;
    metaLength = 0;
    kept.clear();
    keptPictures.clear();
    originals.clear();
    unreadable = false;
    return 0;
}

// close clears stream, so the pointer is saved first. Closing is needed because parse allocates a
// list without freeing the old one and appends to the kept vectors. If parse then fails, stream
// and list stay null and write returns -1.
int FlacTagBlock::reload()
{
    TagStream* s = stream;
    close();
    return parse(s);
}

int FlacTagBlock::parse(TagStream* source)
{
    if (!source)
        return -1;
    TagBufferedReader reader(source);
    int64_t base = skipId3v2Header(&reader);
    if (base < 0)
        base = 0;
    int64_t skip = 0;
    uint8_t b[8];
    for (;;) {
        if (!tagReadAt(&reader, base + skip, b, 4))
            return -1;
        if (b[0] != 0)
            break;
        // Steps over zero bytes before the marker, up to four a pass: 00 00 66 4C moves two bytes,
        // so the next read starts at the 66.
        skip += 1 + (b[1] == 0) + (b[2] == 0) + (b[3] == 0);
        if (skip >= 4096)
            return -1;
    }
    int64_t streamStart = base + skip;
    // In the Ogg mapping, "FLAC" is followed by major version 1, a minor version and a two-byte
    // header count, which puts the native marker 8 bytes further on.
    if (std::memcmp(b, "FLAC", 4) == 0) {
        if (!tagReadAt(&reader, streamStart + 4, b, 8) || b[0] != 1 || std::memcmp(b + 4, "fLaC", 4) != 0)
            return -1;
        streamStart += 8;
    } else if (std::memcmp(b, "fLaC", 4) != 0) {
        return -1;
    }

    struct Body
    {
        int64_t offset;
        uint32_t length;
    };
    std::vector<Body> comments, pictures;
    uint64_t bytes = 0;
    bool streamInfo = false;
    int64_t pos = streamStart + 4;
    const int64_t fileSize = reader.size();
    // A short read or a body running past the end of the file stops the walk without failing the
    // parse, provided STREAMINFO was seen. metaLength then covers whole blocks only, and writeTag
    // refuses the area because it has no last-block flag.
    for (;;) {
        if (!tagReadAt(&reader, pos, b, 4))
            break;
        const int type = b[0] & 0x7F;
        const uint32_t length = be24(b + 1);
        const int64_t body = pos + 4;
        if (body + length > fileSize)
            break;
        if (type == 4 || type == 6) {
            (type == 4 ? comments : pictures).push_back({body, length});
            // The 4-byte header counts too, so even an empty comment block makes tagBytes
            // non-zero.
            bytes += length + 4;
        } else if (type == 0) {
            uint8_t info[18];
            if (length < 34 || !tagReadExact(&reader, info, 18))
                return -1;
            // The rate is 20 bits across three bytes: 0A C4 4x gives 0xAC44, which is 44100. The
            // sample size is 5 bits stored minus one, so a stored 15 means 16 bits.
            const uint32_t rate = uint32_t(info[10]) << 12 | uint32_t(info[11]) << 4 | info[12] >> 4;
            const uint32_t bits = ((uint32_t(info[12]) & 1) << 4 | info[13] >> 4) + 1;
            if (rate < 1 || rate > 655350 || bits < 4 || bits > 32)
                return -1;
            streamInfo = true;
        }
        pos = body + length;
        if (b[0] & 0x80)
            break;
    }
    if (!streamInfo)
        return -1;
    // Members are set only from here on, so a rejected stream never gets a list.
    stream = source;
    list = new TagItemList(20);
    start = streamStart;
    tagBytes = uint32_t(std::min<uint64_t>(bytes, 0xFFFFFFFFu));
    metaLength = uint32_t(pos - streamStart);

    for (const Body& c : comments) {
        std::vector<std::string> raws;
        const int before = list->count();
        // A comment block whose entries do not add up is not written over.
        if (!tagSeekTo(&reader, c.offset) ||
            (readVorbisComment(list, &reader, TagKind::Flac, int(c.length), &kept, &raws) != 0 && c.length > 0))
            unreadable = true;
        // raws runs parallel to the items this block added: item before + k came from raws[k].
        for (int i = before; i < list->count() && size_t(i - before) < raws.size(); ++i)
            noteOriginal(list, raws[size_t(i - before)], false, i);
    }
    for (const Body& p : pictures) {
        std::vector<uint8_t> record(p.length);
        if (!tagReadAt(&reader, p.offset, record.data(), p.length))
            continue;
        const std::string whole = kPictureMark + std::string(reinterpret_cast<const char*>(record.data()), p.length);
        uint64_t at, n;
        if (p.length >= 8 && p.length <= kMaxPicture && findPictureData(record.data(), p.length, &at, &n) && n > 0 &&
            list->addBinary(TagKind::Flac, TagField::Cover, int(n), record.data() + at) == 0)
            noteOriginal(list, whole);
        else
            keptPictures.push_back(whole.substr(1));
    }
    return 0;
}

int FlacTagBlock::write()
{
    if (!stream || !list || unreadable)
        return -1;
    return writeThenReload(list, [this] { return writeTag(); });
}

int FlacTagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    // takes is indexed like the list: takes[i] is the original that item i replaces, or null. It
    // goes to keepWritableItems together with the list because the loops below rely on that match.
    splitChanges(list, unchanged, takes);
    keepWritableItems(list, takes, TagField::Cover);
    // Pictures the caller did not change go back as their own blocks.
    std::vector<std::string> entries, pictureBlocks = keptPictures;
    for (const std::string& u : unchanged) {
        if (!u.empty() && u[0] == kPictureMark)
            pictureBlocks.push_back(u.substr(1));
        else
            entries.push_back(u);
    }
    entries.insert(entries.end(), kept.begin(), kept.end());
    std::vector<std::string> ownKeys;
    // A changed comment entry passes on its own key, the text before "=": "TITLE=Old" gives
    // "TITLE". New items and pictures give an empty string.
    for (const Original* o : takes)
        ownKeys.push_back(o && !o->raw.empty() && o->raw[0] != kPictureMark ? o->raw.substr(0, o->raw.find('='))
                                                                            : std::string());
    // Size estimate: text counts twice its stored bytes, a cover once, plus 60 for each item. It
    // is therefore zero only for an empty list, which the next test relies on.
    uint64_t reserved = 0;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        reserved += (item.fieldId == TagField::Cover ? uint64_t(item.size) : 2 * uint64_t(item.size)) + 60;
    }
    // Nothing to store and nothing to remove. With old tag blocks present the rewrite goes on,
    // since it is what removes them.
    if (reserved == 0 && tagBytes == 0 && entries.empty() && pictureBlocks.empty())
        return 1;

    // Copy every block that is not a tag; a walk that does not end on the
    // last-block flag means the area is damaged and is left alone.
    std::string out;
    uint8_t h[4];
    if (!tagReadAt(stream, start, h, 4) || std::memcmp(h, "fLaC", 4) != 0)
        return -1;
    out.append("fLaC", 4);
    std::string vendor;
    bool vendorTaken = false;
    int64_t pos = start + 4;
    const int64_t end = start + metaLength;
    bool sawLast = false;
    while (pos + 4 <= end) {
        if (!tagReadAt(stream, pos, h, 4))
            return -1;
        const int type = h[0] & 0x7F;
        const uint32_t length = be24(h + 1);
        if (pos + 4 + length > end)
            return -1;
        if (type == 4) {
            if (!vendorTaken && length >= 4) {
                uint8_t word[4];
                if (!tagReadExact(stream, word, 4))
                    return -1;
                const uint32_t v = le32(word);
                // The vendor text is limited by its own length word, by 60 bytes and by the block
                // body, then cut at the first zero byte. The first comment block with a non-zero
                // length word supplies it.
                const uint32_t n = std::min<uint32_t>({v, 60u, length - 4});
                if (v > 0) {
                    vendor.assign(n, '\0');
                    if (n > 0 && !tagReadExact(stream, &vendor[0], n))
                        return -1;
                    vendor = vendor.substr(0, std::strlen(vendor.c_str()));
                    vendorTaken = true;
                }
            }
        } else if (type != 6) {
            std::string body(length, '\0');
            if (length > 0 && !tagReadExact(stream, &body[0], length))
                return -1;
            putHeader(out, type, length);
            out += body;
        }
        pos += 4 + length;
        if (h[0] & 0x80) {
            sawLast = true;
            break;
        }
    }
    if (!sawLast)
        return -1;

    // One comment block is written even without entries, replacing however many the area held.
    const size_t commentOffset = out.size();
    std::string comment;
    // Bodies are 24-bit: larger tags are refused, never wrapped.
    if (!buildVorbisCommentBlock(list, TagKind::Flac, vendor, reserved, entries, comment, &ownKeys) ||
        comment.size() > kMaxBlockBody)
        return -1;
    putHeader(out, 4, uint32_t(comment.size()));
    out += comment;
    // An offset rather than a pointer, because out may reallocate as it grows.
    size_t lastHeader = commentOffset;
    for (const std::string& record : pictureBlocks) {
        lastHeader = out.size();
        putHeader(out, 6, uint32_t(record.size()));
        out += record;
    }
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        if (item.fieldId != TagField::Cover)
            continue;
        // A new picture in place of an old one keeps its type and description.
        uint32_t type = 3;
        std::string description;
        const Original* o = takes[size_t(i)];
        if (o && o->raw.size() > 1 && o->raw[0] == kPictureMark) {
            const uint8_t* d = reinterpret_cast<const uint8_t*>(o->raw.data() + 1);
            const uint64_t length = o->raw.size() - 1;
            uint64_t at, n;
            if (findPictureData(d, length, &at, &n)) {
                type = be32(d);
                // The description follows the MIME text, so its place depends on that length: with
                // the 9 bytes of "image/png", its length word is at 17 and its text at 21.
                const uint32_t mime = be32(d + 4);
                description.assign(reinterpret_cast<const char*>(d + 12 + mime), be32(d + 8 + mime));
            }
        }
        const std::string record =
            buildPictureRecord(static_cast<const uint8_t*>(item.data), item.size, type, description);
        if (record.size() > kMaxBlockBody)
            return -1;
        lastHeader = out.size();
        putHeader(out, 6, uint32_t(record.size()));
        out += record;
    }
    out[lastHeader] = char(out[lastHeader] | 0x80);
    if (out.size() > 0xFFFFFFFFu)
        return -1;
    if (replaceStreamRegion(stream, start, metaLength, out.data(), int64_t(out.size())) < 0)
        return -1;
    // Keeps the recorded area in step with the stream, so that a later write replaces exactly
    // these bytes.
    metaLength = uint32_t(out.size());
    tagBytes = uint32_t(out.size() - commentOffset);
    return 0;
}
