/*
 * Turns a comment block (vendor string, entry count, length-prefixed KEY=value entries) into tag
 * items and builds such a block again. readVorbisComment loads the bytes for parseVorbisComment,
 * which sorts entries into list items, with their source text in raws, and the remainder in kept.
 * On the way back, buildVorbisCommentBlock prepares a buffer holding the vendor string and
 * buildVorbisComment appends the items and then the kept entries. Pictures travel as base64 text
 * around a binary picture record, which the helpers build, locate, encode and decode.
 */
#include "tags/VorbisComment.h"

#include "tags/TagBytes.h"
#include "tags/TagItem.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"

#include <algorithm>
#include <cstring>

using namespace TagBytes;

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

bool isKnownPictureFormat(const uint8_t* d, int size)
{
    if (!d || size < 4)
        return false;
    return (d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G') ||
        (d[0] == 0x8A && d[1] == 'M' && d[2] == 'N' && d[3] == 'G') || (d[0] == 0xFF && d[1] == 0xD8) ||
        (d[0] == 'G' && d[1] == 'I' && d[2] == 'F') || (d[0] == 'B' && d[1] == 'M');
}

// Data that matches no signature is still reported as image/jpeg, and the three numbers stay zero
// when the header is missing or cut short. Each output pointer may be null.
const char* sniffPictureFormat(const uint8_t* d, int size, uint32_t* width, uint32_t* height, uint32_t* depth)
{
    uint32_t w = 0, h = 0, bits = 0;
    const char* mime = "image/jpeg";
    if (d && size >= 4) {
        if ((d[0] == 0x89 || d[0] == 0x8A) && (d[1] == 'P' || d[1] == 'M') && d[2] == 'N' && d[3] == 'G') {
            mime = "image/png";
            if (size >= 16) {
                // Chunks start after the 8-byte signature. Each has a length, a type, its data and
                // a checksum, so the next one is 12 + length bytes on. The 64-bit position keeps a
                // huge length from wrapping and simply ends the loop.
                for (int64_t pos = 8; pos + 8 <= size;) {
                    const uint32_t length = be32(d + pos);
                    if (std::memcmp(d + pos + 4, "IHDR", 4) == 0) {
                        // The colour type is the last byte needed: 8 bytes of chunk header, 4 of
                        // width, 4 of height, then depth and type make 18.
                        if (pos + 18 <= size) {
                            w = be32(d + pos + 8);
                            h = be32(d + pos + 12);
                            const uint32_t bitDepth = d[pos + 16];
                            const uint32_t type = d[pos + 17];
                            // Samples per pixel by colour type: RGB has 3, grey with alpha 2, RGB
                            // with alpha 4, grey and palette 1. Type 6 at 8 bits per sample gives
                            // 32.
                            const uint32_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
                            bits = channels * bitDepth;
                        }
                        break;
                    }
                    pos += 12 + int64_t(length);
                }
            }
        } else if (d[0] == 0xFF && d[1] == 0xD8) {
            if (size >= 6) {
                // A segment length counts its own two bytes but not the two marker bytes, hence
                // the step of 2 + length. Even a length of zero moves forward, so the loop ends.
                for (int64_t pos = 2; pos + 4 <= size;) {
                    if (d[pos] == 0xFF && d[pos + 1] == 0xC0) {
                        if (pos + 9 <= size) {
                            // The frame header stores the height before the width.
                            h = be16(d + pos + 5);
                            w = be16(d + pos + 7);
                            bits = uint32_t(d[pos + 4]) * 3;
                        }
                        break;
                    }
                    pos += 2 + int64_t(be16(d + pos + 2));
                }
            }
        } else if (d[0] == 'G' && d[1] == 'I' && d[2] == 'F') {
            mime = "image/gif";
            if (size >= 11) {
                w = le16(d + 6);
                h = le16(d + 8);
                // The low three bits hold the bit count less one: 0xF7 gives 7 + 1 = 8.
                bits = (d[10] & 7u) + 1;
            }
        } else if (d[0] == 'B' && d[1] == 'M') {
            mime = "image/bmp";
            if (size >= 30) {
                w = le32(d + 18);
                h = le32(d + 22);
                bits = le16(d + 28);
            }
        }
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (depth)
        *depth = bits;
    return mime;
}

// The numbers in this record are big-endian, unlike the little-endian lengths of the comment block
// around it. The field order must match what findPictureData walks through. size must not be
// negative, as it is converted to size_t for the copy.
std::string buildPictureRecord(const uint8_t* picture, int size, uint32_t type, const std::string& description)
{
    uint32_t w, h, depth;
    const char* mime = sniffPictureFormat(picture, size, &w, &h, &depth);
    std::string record;
    appendBe32(record, type);
    appendBe32(record, uint32_t(std::strlen(mime)));
    record += mime;
    appendBe32(record, uint32_t(description.size()));
    record += description;
    appendBe32(record, w);
    appendBe32(record, h);
    appendBe32(record, depth);
    // The colour count, written as zero, still has to be present because the data length is found
    // by its position.
    appendBe32(record, 0);
    appendBe32(record, uint32_t(size));
    record.append(reinterpret_cast<const char*>(picture), size_t(size));
    return record;
}

// Finds the image bytes inside a picture record without copying; offset is relative to d. With a
// 9-byte MIME type and an empty description, the fixed fields start at 21 and the data at 41. A
// stated data length beyond the record is cut to the bytes that remain. The outputs are set only
// on success.
bool findPictureData(const uint8_t* d, uint64_t length, uint64_t* offset, uint64_t* size)
{
    // Type, then the MIME type and the description, each behind its length.
    if (length < 8)
        return false;
    const uint64_t mime = be32(d + 4);
    // The 64-bit sums cannot wrap for a 32-bit length, and the second test guarantees the four
    // bytes of the description length read below.
    if (mime + 8 > length || length - 8 - mime < 4)
        return false;
    const uint64_t rest = length - 8 - mime;
    const uint64_t description = be32(d + 8 + mime);
    // Twenty bytes are the five 32-bit fields between the description and the image. Testing
    // description first keeps the subtraction from going below zero.
    if (description > rest - 4 || rest - 4 - description < 20)
        return false;
    // Width, height, depth, colours and the data length come next.
    const uint64_t at = 12 + mime + description;
    *offset = at + 20;
    *size = std::min<uint64_t>(be32(d + at + 16), rest - 4 - description - 20);
    return true;
}

// Returns the number of characters written, without a terminator or line breaks, or -1. A source
// length divisible by three needs room for a further group: 3 bytes give 4 characters but require
// a capacity of 8.
int base64Encode(const uint8_t* source, int sourceLength, char* destination, int capacity)
{
    if (!source || !destination || sourceLength < 0)
        return -1;
    const int64_t rounded = capacity / 4 * 4;
    if (rounded < 1)
        return -1;
    // Rounds up to whole groups of three bytes: 4 bytes give 6 / 3 * 4 = 8 characters.
    const int64_t needed = (int64_t(sourceLength) + 2) / 3 * 4;
    if (needed > rounded)
        return -1;
    int64_t out = 0;
    int i = 0;
    for (; i + 2 < sourceLength; i += 3) {
        const uint32_t v = uint32_t(source[i]) << 16 | uint32_t(source[i + 1]) << 8 | source[i + 2];
        destination[out++] = kAlphabet[v >> 18];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = kAlphabet[(v >> 6) & 63];
        destination[out++] = kAlphabet[v & 63];
    }
    const int rest = sourceLength - i;
    // One leftover byte becomes two characters and two padding signs, two bytes become three and
    // one.
    if (rest > 0) {
        uint32_t v = uint32_t(source[i]) << 16;
        if (rest == 2)
            v |= uint32_t(source[i + 1]) << 8;
        destination[out++] = kAlphabet[v >> 18];
        destination[out++] = kAlphabet[(v >> 12) & 63];
        destination[out++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        destination[out++] = '=';
    }
    // A full last group must still leave the output short of the capacity.
    if (rest == 0 && out >= rounded && sourceLength > 0)
        return -1;
    return int(out);
}

// Returns the number of bytes decoded, or -1 for a foreign character or too little room. Line
// breaks are skipped, and the first padding sign ends the input whatever follows it.
int base64Decode(const char* source, int sourceLength, uint8_t* destination, int capacity)
{
    if (!source || !destination || sourceLength < 0 || capacity < 1)
        return -1;
    uint32_t acc = 0;
    int bits = 0;
    int64_t out = 0;
    for (int i = 0; i < sourceLength; ++i) {
        const char c = source[i];
        if (c == '\r' || c == '\n')
            continue;
        if (c == '=')
            break;
        // strchr also finds the terminator of kAlphabet, so a zero byte has to be excluded or it
        // would pass as value 64.
        const char* hit = c ? std::strchr(kAlphabet, c) : nullptr;
        if (!hit)
            return -1;
        // Old bits may fall off the top of acc, since just the lowest bits are still pending. For
        // "TW", 19 and 22 give 1238 with 12 bits; shifting by 4 yields 77, the letter M.
        acc = (acc << 6) | uint32_t(hit - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The last byte of the destination stays unused, so capacity must exceed the decoded
            // size by at least one.
            if (out + 1 >= capacity)
                return -1;
            destination[out++] = uint8_t(acc >> bits);
        }
    }
    return int(out);
}

namespace {

constexpr uint32_t kMaxEntryValue = 8388608;

// Maps an entry key to a field number. Keys must be upper case, because keyEquals folds only the
// entry's side.
struct CommentKey
{
    const char* key;
    int field;
};

// LYRICIST is read as lyrics only when no LYRICS entry exists.
const CommentKey kReadKeys[] = {
    {"TITLE", 0},  {"ARTIST", 1},    {"ALBUM", 2},       {"DATE", 4},   {"TRACKNUMBER", 5},
    {"GENRE", 3},  {"COMMENT", 6},   {"COPYRIGHT", 7},   {"LYRICS", 8}, {"METADATA_BLOCK_PICTURE", 9},
    {"AUTHOR", 1}, {"PERFORMER", 1}, {"DESCRIPTION", 6}, {"YEAR", 4}};
// Indexed by field number, so the order must agree with the numbers in kReadKeys: GENRE is 3, DATE
// 4 and TRACKNUMBER 5.
const char* const kWriteKeys[10] = {"TITLE",       "ARTIST",  "ALBUM",     "GENRE",  "DATE",
                                    "TRACKNUMBER", "COMMENT", "COPYRIGHT", "LYRICS", "METADATA_BLOCK_PICTURE"};

bool keyEquals(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 'a' + 'A') : a[i];
        if (c != b[i])
            return false;
    }
    return true;
}

// Handles one entry. An empty or malformed one, or one with an empty value,
// is no item but is kept as it stands.
void takeEntry(TagItemList* list, int tagKind, const std::string& entry, std::vector<std::string>* kept,
               std::vector<std::string>& lyricists, std::vector<std::string>* raws)
{
    const size_t eq = entry.find('=');
    if (entry.empty() || eq == std::string::npos || eq == 0 || eq + 1 == entry.size()) {
        if (kept)
            kept->push_back(entry);
        return;
    }
    int field = -1;
    // The longest known key has 22 characters, so a longer prefix than this cannot match and goes
    // to kept.
    if (eq <= 32) {
        const std::string key = entry.substr(0, eq);
        for (const CommentKey& k : kReadKeys) {
            if (keyEquals(key, k.key)) {
                field = k.field;
                break;
            }
        }
        // Set aside until every entry has been seen, because a LYRICS entry may still follow;
        // finishLyrics decides.
        if (field < 0 && keyEquals(key, "LYRICIST")) {
            lyricists.push_back(entry);
            return;
        }
    }
    // Stays false for an unknown key, an oversized value, a picture that cannot be decoded or an
    // item the list refuses. Such an entry goes to kept unchanged, so a rebuild can write it back.
    bool used = false;
    const size_t valueLength = entry.size() - eq - 1;
    if (field >= 0 && valueLength <= kMaxEntryValue) {
        if (field == TagField::Cover) {
            // The extra byte satisfies base64Decode, which leaves the last byte of its destination
            // free.
            std::vector<uint8_t> record(valueLength + 1);
            const int k = base64Decode(entry.data() + eq + 1, int(valueLength), record.data(), int(record.size()));
            uint64_t at, n;
            if (k >= 0 && findPictureData(record.data(), uint64_t(k), &at, &n) && n > 0)
                used = list->addBinary(tagKind, TagField::Cover, int(n), record.data() + at) == 0;
        } else {
            std::string value = entry.substr(eq + 1);
            value += '\0';
            used = list->addText(tagKind, field, TagTextEncoding::Utf8, value.data()) == 0;
        }
    }
    // raws grows by one for each item added, in the same order.
    if (used && raws)
        raws->push_back(entry);
    if (!used && kept)
        kept->push_back(entry);
}

// Runs after the last entry. The list is examined once, before the loop, so several LYRICIST
// entries all become lyrics if none existed; otherwise they all go to kept. Items that were in the
// list before parsing count as well.
void finishLyrics(TagItemList* list, int tagKind, std::vector<std::string>& lyricists, std::vector<std::string>* kept,
                  std::vector<std::string>* raws)
{
    bool haveLyrics = false;
    for (int i = 0; i < list->count(); ++i)
        haveLyrics = haveLyrics || list->getItem(i).fieldId == TagField::Lyrics;
    for (const std::string& entry : lyricists) {
        bool used = false;
        if (!haveLyrics) {
            std::string value = entry.substr(entry.find('=') + 1);
            value += '\0';
            used = list->addText(tagKind, TagField::Lyrics, TagTextEncoding::Utf8, value.data()) == 0;
        }
        if (used && raws)
            raws->push_back(entry);
        if (!used && kept)
            kept->push_back(entry);
    }
}

} // namespace

// Returns 0 for a complete block, 1 when the end of the data cuts an entry, and -1 for a bad
// header. With 1, the entries before the cut have already been handled.
int parseVorbisComment(TagItemList* list, const uint8_t* data, int tagKind, int length, std::vector<std::string>* kept,
                       std::vector<std::string>* raws)
{
    if (!list || !data || length < 4)
        return -1;
    const uint64_t vendor = le32(data);
    // Eight bytes are the vendor length and the entry count around the vendor string.
    if (vendor + 8 > uint64_t(length))
        return -1;
    const uint32_t count = le32(data + 4 + vendor);
    uint64_t p = vendor + 8;
    std::vector<std::string> lyricists;
    int result = 0;
    // count may be any 32-bit value. Nothing is allocated from it, and the bounds tests below end
    // the loop.
    for (uint32_t i = 0; i < count; ++i) {
        // Fewer entries than announced is harmless where the block ends
        // after the last one; an entry cut by the end of the block is not.
        if (p + 4 > uint64_t(length)) {
            // With a length of 40, p at 40 is a clean end and p at 38 leaves two stray bytes of an
            // entry.
            result = p < uint64_t(length) ? 1 : 0;
            break;
        }
        const uint64_t l = le32(data + p);
        if (p + 4 + l > uint64_t(length)) {
            result = 1;
            break;
        }
        const std::string entry(reinterpret_cast<const char*>(data + p + 4), size_t(l));
        p += 4 + l;
        takeEntry(list, tagKind, entry, kept, lyricists, raws);
    }
    // Also reached after an early break, so LYRICIST entries set aside before a cut are not lost.
    finishLyrics(list, tagKind, lyricists, kept, raws);
    return result;
}

// Starts at the stream's current position and, on success, leaves it behind the loaded block, not
// behind the last entry. length may reach past the end of the stream.
int readVorbisComment(TagItemList* list, TagStream* stream, int tagKind, int length, std::vector<std::string>* kept,
                      std::vector<std::string>* raws)
{
    if (!list || !stream || length < 4)
        return -1;
    const int64_t start = stream->tell();
    const int64_t total = stream->size();
    if (start < 0 || total < start)
        return -1;
    // The block as far as the stream holds it; reading entries stops where it ends.
    std::vector<uint8_t> block(size_t(std::min<int64_t>(length, total - start)));
    if (block.size() < 4 || !tagReadExact(stream, block.data(), int64_t(block.size())))
        return -1;
    if (uint64_t(le32(block.data())) + 8 > uint64_t(length))
        return -1;
    return parseVorbisComment(list, block.data(), tagKind, int(block.size()), kept, raws);
}

// buffer is input as well as output: it must begin with a vendor length and that many vendor
// bytes, which are kept. A zero length is replaced by a default chosen by tagKind. Returns the
// bytes used or -1. Entries that do not fit are left out, while later, shorter ones may still go
// in.
int buildVorbisComment(TagItemList* list, uint8_t* buffer, int tagKind, int capacity,
                       const std::vector<std::string>* kept, const std::vector<std::string>* keys)
{
    if (!list || !buffer || capacity < 4)
        return -1;
    uint64_t vendor = le32(buffer);
    if (vendor + 8 > uint64_t(capacity))
        return -1;
    if (vendor == 0) {
        const char* name = tagKind == 5 ? "Xiph.Org libVorbis I 20120203 (Omnipresent)"
            : tagKind == 7              ? "reference libFLAC 1.2.1 20070917"
                                        : "libnone";
        vendor = std::strlen(name);
        if (vendor + 8 > uint64_t(capacity))
            return -1;
        setLe32(buffer, uint32_t(vendor));
        std::memcpy(buffer + 4, name, size_t(vendor));
    }
    uint64_t p = vendor + 8;
    uint32_t count = 0;
    // The count is filled in at the end, when it is known which entries found room.
    setLe32(buffer + 4 + vendor, 0);
    // The stored length covers key, equals sign and value, but not its own four bytes. TITLE with
    // a 3-byte value stores 9 and takes 13 bytes.
    auto putEntry = [&](const std::string& key, const char* value, size_t length) {
        const uint64_t entry = key.size() + 1 + length;
        if (p + 4 + entry > uint64_t(capacity) || entry > 0xFFFFFFFFull)
            return;
        setLe32(buffer + p, uint32_t(entry));
        std::memcpy(buffer + p + 4, key.data(), key.size());
        buffer[p + 4 + key.size()] = '=';
        std::memcpy(buffer + p + 5 + key.size(), value, length);
        p += 4 + entry;
        ++count;
    };
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        if (item.fieldId < 0 || item.fieldId > 9 || item.size <= 0)
            continue;
        if (item.fieldId == TagField::Cover) {
            if (tagKind == 7)
                continue;
            // A picture in place of an old entry keeps its type and description.
            uint32_t pictureType = 3;
            std::string description;
            // For a picture, keys holds the whole old entry, key and base64 value; for a text item
            // it holds the bare key. Both are indexed like the list.
            if (keys && size_t(i) < keys->size()) {
                const std::string& old = (*keys)[size_t(i)];
                const size_t eq = old.find('=');
                if (eq != std::string::npos && old.size() > eq + 1) {
                    std::vector<uint8_t> oldRecord(old.size() - eq);
                    const int k = base64Decode(old.data() + eq + 1, int(old.size() - eq - 1), oldRecord.data(),
                                               int(oldRecord.size()));
                    uint64_t at, n;
                    if (k >= 0 && findPictureData(oldRecord.data(), uint64_t(k), &at, &n)) {
                        const uint8_t* d = oldRecord.data();
                        const uint32_t mime = be32(d + 4);
                        pictureType = be32(d);
                        // findPictureData has already shown that the description lies within the
                        // record.
                        description.assign(reinterpret_cast<const char*>(d + 12 + mime), be32(d + 8 + mime));
                    }
                }
            }
            const std::string record =
                buildPictureRecord(static_cast<const uint8_t*>(item.data), item.size, pictureType, description);
            const std::string key = kWriteKeys[9];
            // Five bytes are the entry length and the equals sign. With a capacity of 1000, p at
            // 100 and the 22-character key, 873 characters remain.
            const int64_t room = int64_t(capacity) - 5 - int64_t(key.size()) - int64_t(p);
            if (room < 4)
                continue;
            const int64_t encodedMax = (int64_t(record.size()) + 2) / 3 * 4;
            if (encodedMax > room)
                continue;
            std::string encoded(size_t(encodedMax), '\0');
            // The room is passed instead of the string's size, since base64Encode refuses an exact
            // fit when the record length is divisible by three. It still writes at most encodedMax
            // characters.
            const int n = base64Encode(reinterpret_cast<const uint8_t*>(record.data()), int(record.size()), &encoded[0],
                                       int(std::min<int64_t>(room, INT32_MAX)));
            if (n < 0)
                continue;
            putEntry(key, encoded.data(), size_t(n));
            continue;
        }
        if (item.valueType != TagValueType::Text)
            continue;
        std::string value;
        if (!TagItemList::convertText(static_cast<const wchar_t*>(item.data), TagTextEncoding::Utf8, value))
            continue;
        // i also counts items skipped above, so keys needs a slot for every list item; an empty
        // slot selects the standard key.
        const bool ownKey = keys && size_t(i) < keys->size() && !(*keys)[size_t(i)].empty();
        putEntry(ownKey ? (*keys)[size_t(i)] : std::string(kWriteKeys[item.fieldId]), value.data(), value.size());
    }
    if (kept) {
        // Kept entries are copied whole, without adding a key or equals sign, so malformed ones
        // survive. An empty entry takes just its four length bytes.
        for (const std::string& entry : *kept) {
            const uint64_t l = entry.size();
            if (p + 4 + l > uint64_t(capacity))
                continue;
            setLe32(buffer + p, uint32_t(l));
            std::memcpy(buffer + p + 4, entry.data(), size_t(l));
            p += 4 + l;
            ++count;
        }
    }
    setLe32(buffer + 4 + vendor, count);
    return int(p);
}

// reserved has to cover the entries made from the list, with keys, length fields and base64
// growth, because buildVorbisComment leaves out what does not fit and this still returns true.
// False means that the capacity would be too large.
bool buildVorbisCommentBlock(TagItemList* list, int tagKind, const std::string& vendor, uint64_t reserved,
                             const std::vector<std::string>& kept, std::string& out,
                             const std::vector<std::string>* keys)
{
    uint64_t capacity = reserved + 136 + vendor.size();
    // Four bytes per kept entry pay for its length field.
    for (const std::string& e : kept)
        capacity += e.size() + 4;
    // Keeps the size within int, which buildVorbisComment takes and returns.
    if (capacity > 0x7FFFFFF0u)
        return false;
    std::vector<uint8_t> block(size_t(capacity), 0);
    setLe32(block.data(), uint32_t(vendor.size()));
    std::memcpy(block.data() + 4, vendor.data(), vendor.size());
    int n = buildVorbisComment(list, block.data(), tagKind, int(block.size()), &kept, keys);
    // A failed build, for example with a null list, still produces a valid block: the vendor
    // string and a count of zero, 8 + vendor.size() bytes long.
    if (n <= 0) {
        n = int(8 + vendor.size());
        std::memset(block.data() + 4 + vendor.size(), 0, 4);
    }
    out.assign(reinterpret_cast<const char*>(block.data()), size_t(n));
    return true;
}
