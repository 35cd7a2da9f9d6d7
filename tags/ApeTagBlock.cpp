/*
 * Reads an APE tag from the end of a stream into a list of items and writes the changed list back
 * as a version 2.0 tag. parse() finds the footer in front of any ID3v1 trailer, checks it against
 * the header, and sorts the items into known fields and raw leftovers in kept. write() puts
 * untouched items back byte for byte, then new values, then the leftovers, and replaces the old
 * tag region in one call. tagStart and tagLength tie the two halves together: they say which bytes
 * a write replaces.
 */
#include "tags/ApeTagBlock.h"

#include "tags/Id3v1TagBlock.h"
#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <cstring>

using namespace TagBytes;

namespace {

// Compared with the footer's size field, which counts the items and the 32-byte footer but not the
// header.
constexpr uint32_t kMaxTagSize = 0x1000020;
constexpr uint32_t kMaxValue = 8388608;

// Indexed by field id, so the order must match TagField. The last key serves for writing; reading
// matches covers by prefix.
const char* const kKeys[10] = {"Title", "Artist",  "Album",     "Genre",  "Year",
                               "Track", "Comment", "Copyright", "Lyrics", "Cover Art (front)"};

bool equalsIgnoringCase(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters alone, so the result does not depend on the locale.
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (low(a[i]) != low(b[i]))
            return false;
    }
    return true;
}

int fieldOfKey(const std::string& key)
{
    for (int i = 0; i < 9; ++i) {
        if (equalsIgnoringCase(key, kKeys[i]))
            return i;
    }
    // Accepts variants such as "Cover Art (back)", but not "Cover Artist", whose tenth character
    // is a letter.
    if (key.size() >= 9 && equalsIgnoringCase(key.substr(0, 9), "Cover Art") &&
        (key.size() == 9 || key[9] == ' ' || key[9] == '('))
        return TagField::Cover;
    return -1;
}

struct Footer
{
    uint32_t version, size, count, flags;
};

bool readFooter(const unsigned char* p, Footer& f)
{
    if (std::memcmp(p, "APETAGEX", 8) != 0)
        return false;
    f.version = le32(p + 8);
    f.size = le32(p + 12);
    f.count = le32(p + 16);
    f.flags = le32(p + 20);
    // A size of at least 32 is what lets parse() subtract the footer without going negative.
    return f.version <= 2000 && f.size >= 32 && f.size <= kMaxTagSize && f.count <= 65536;
}

// Where the audio ends: before any ID3v1 trailer.
int64_t audioEnd(TagStream* stream, int64_t size)
{
    return Id3v1TagBlock::hasTrailer(stream, size) ? size - 128 : size;
}

} // namespace

ApeTagBlock::ApeTagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

ApeTagBlock::~ApeTagBlock()
{
    close();
}

// The stream pointer is dropped but not deleted, since the block does not own it. write() returns
// -1 until the next parse().
void ApeTagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    tagStart = 0;
    tagLength = 0;
    kept.clear();
}

int ApeTagBlock::reload()
{
    TagStream* s = stream;
    return parse(s);
}

int ApeTagBlock::parse(TagStream* stream_)
{
    if (!stream_)
        return -1;
    delete list;
    stream = stream_;
    list = new TagItemList(20);
    tagStart = 0;
    tagLength = 0;
    unreadable = false;
    kept.clear();
    originals.clear();

    TagBufferedReader reader(stream);
    const int64_t size = reader.size();
    if (size < 0)
        return 0;
    const int64_t end = audioEnd(&reader, size);
    if (end < 32)
        return 0;
    unsigned char raw[32];
    Footer footer;
    // Bit 29 marks a header, so a block carrying it cannot be the footer. Finding no tag is a
    // normal result, 0 with an empty list.
    if (!tagReadAt(&reader, end - 32, raw, 32) || !readFooter(raw, footer) || (footer.flags & (1u << 29)))
        return 0;
    const bool hasHeader = (footer.flags & (1u << 31)) != 0;
    // Bit 31 says a header exists, which the size field leaves out: size 132 with a header takes
    // 164 bytes.
    const int64_t whole = int64_t(footer.size) + (hasHeader ? 32 : 0);
    if (whole > end)
        return 0;
    Footer used = footer;
    if (hasHeader) {
        Footer header;
        if (!tagReadAt(&reader, end - whole, raw, 32) || !readFooter(raw, header) || !(header.flags & (1u << 29)))
            return 0;
        // The footer decides where the tag is; the header must agree on its size.
        if (header.size != footer.size)
            return 0;
        used = header;
    }
    tagStart = end - whole;
    tagLength = int32_t(whole);

    const int64_t itemsLength = int64_t(footer.size) - 32;
    std::string items(size_t(itemsLength), '\0');
    if (itemsLength > 0 && !tagReadAt(&reader, end - footer.size, &items[0], itemsLength)) {
        // Makes write() refuse, as a write would otherwise drop the items that could not be read.
        unreadable = true;
        return -1;
    }
    size_t pos = 0;
    for (uint32_t i = 0; i < used.count; ++i) {
        // The smallest item is 9 bytes: value length, flags and the zero that ends an empty key.
        if (items.size() - pos < 9)
            break;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(items.data()) + pos;
        const uint32_t valueLength = le32(p);
        const size_t keyStart = pos + 8;
        const size_t zero = items.find('\0', keyStart);
        if (zero == std::string::npos)
            break;
        const size_t valueStart = zero + 1;
        // Subtracting from the remaining bytes avoids a sum that a huge length could overflow.
        if (valueLength > items.size() - valueStart)
            break;
        // The key is cut to 32 characters for the lookup alone; the raw item keeps it whole.
        const std::string key = items.substr(keyStart, std::min<size_t>(zero - keyStart, 32));
        const size_t next = valueStart + valueLength;
        const int field = fieldOfKey(key);
        bool used_ = false;
        // An item with an empty value goes neither into the list nor into kept, so the next write
        // leaves it out.
        if (field >= 0 && valueLength > 0 && valueLength <= kMaxValue) {
            if (field == TagField::Cover) {
                // A cover value is a file name, a zero byte and then the picture. At least one
                // picture byte must follow inside this item.
                const size_t nameEnd = items.find('\0', valueStart);
                if (nameEnd != std::string::npos && nameEnd + 1 < next)
                    used_ = list->addBinary(TagKind::Ape, TagField::Cover, int(next - nameEnd - 1),
                                            items.data() + nameEnd + 1) == 0;
            } else {
                std::string value = items.substr(valueStart, valueLength);
                // APE values carry no terminator and addText() gets no length, so the end has to
                // be marked.
                value.append(1, '\0');
                used_ = list->addText(TagKind::Ape, field,
                                      used.version < 2000 ? TagTextEncoding::Auto : TagTextEncoding::Utf8,
                                      value.data()) == 0;
            }
        }
        // A 1.0 text is not always UTF-8, which the 2.0 tag written holds:
        // it is written anew.
        if (used_)
            noteOriginal(
                list, used.version < 2000 && field != TagField::Cover ? std::string() : items.substr(pos, next - pos));
        else if (valueLength > 0)
            kept.push_back(items.substr(pos, next - pos));
        pos = next;
    }
    return 0;
}

int ApeTagBlock::write()
{
    if (!stream || !list || unreadable)
        return -1;
    // The copy is put back for any result but 0, including 1 for nothing to write, so the caller's
    // list survives a failed attempt.
    const ListCopy saved = copyList(list);
    const int r = writeTag();
    if (r == 0)
        reload();
    else
        restoreList(list, saved);
    return r;
}

int ApeTagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    keepWritableItems(list, takes, TagField::Cover);
    // Keys are unique in a tag: an item's key is taken once, by the first
    // value that has it.
    std::vector<std::string> keys;
    // The key starts after the 8 bytes of length and flags. An item without a proper key yields an
    // empty string.
    auto keyOf = [](const std::string& item) {
        const size_t zero = item.find('\0', 8);
        return item.size() > 8 && zero != std::string::npos ? item.substr(8, zero - 8) : std::string();
    };
    auto taken = [&](const std::string& key) {
        for (const std::string& k : keys) {
            if (equalsIgnoringCase(k, key.c_str()))
                return true;
        }
        return false;
    };
    // Keys of items that go back as raw bytes are claimed first, so a list value cannot add a
    // second item under one of them.
    for (const std::string& item : unchanged)
        keys.push_back(keyOf(item));
    for (const std::string& item : kept)
        keys.push_back(keyOf(item));
    if (list->count() == 0 && kept.empty() && unchanged.empty()) {
        if (tagLength == 0)
            return 1;
        // Nothing is left to store, so the old tag is cut out whole, header and footer included.
        if (replaceStreamRegion(stream, tagStart, tagLength, nullptr, 0) < 0)
            return -1;
        tagStart = 0;
        tagLength = 0;
        return 0;
    }

    std::string body;
    uint32_t count = 0;
    for (const std::string& item : unchanged) {
        body += item;
        ++count;
    }
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        // A new value goes under the key of the item it replaces.
        const Original* o = takes[size_t(i)];
        // A replaced "Cover Art (back)" therefore stays a back cover. Without raw bytes the
        // standard key of the field is used.
        const std::string key = o && !o->raw.empty() ? keyOf(o->raw) : std::string(kKeys[item.fieldId]);
        if (key.empty() || taken(key))
            continue;
        keys.push_back(key);
        if (item.fieldId == TagField::Cover) {
            const uint8_t* picture = static_cast<const uint8_t*>(item.data);
            const char* mime = sniffPictureFormat(picture, item.size, nullptr, nullptr, nullptr);
            const char* name = std::strcmp(mime, "image/png") == 0 ? "conver.png"
                : std::strcmp(mime, "image/gif") == 0              ? "conver.gif"
                : std::strcmp(mime, "image/bmp") == 0              ? "conver.bmp"
                                                                   : "conver.jpg";
            // The 11 is a ten-character file name plus its zero byte, and the name is appended
            // with that zero. The flags value 2 marks the item as binary.
            appendLe32(body, uint32_t(item.size) + 11);
            appendLe32(body, 2);
            body += key;
            body += '\0';
            body.append(name, 11);
            body.append(reinterpret_cast<const char*>(picture), size_t(item.size));
        } else {
            std::string value;
            if (!TagItemList::convertText(static_cast<const wchar_t*>(item.data), TagTextEncoding::Utf8, value))
                continue;
            appendLe32(body, uint32_t(value.size()));
            appendLe32(body, 0);
            body += key;
            body += '\0';
            body += value;
        }
        ++count;
        if (body.size() > kMaxTagSize)
            return -1;
    }
    for (const std::string& item : kept) {
        body += item;
        ++count;
    }
    // Larger tags would not be read back by this block or its peers.
    if (body.size() + 32 > kMaxTagSize)
        return -1;
    // Counts the footer but not the header: a body of 100 bytes gives size 132 and a tag of 164
    // bytes.
    const uint32_t size = uint32_t(body.size() + 32);
    auto frame = [&](uint32_t flags) {
        std::string f("APETAGEX", 8);
        appendLe32(f, 2000);
        appendLe32(f, size);
        appendLe32(f, count);
        appendLe32(f, flags);
        f.append(8, '\0');
        return f;
    };
    // Both frames carry bit 31 for "has a header"; the first adds bit 29 for "is the header".
    // parse() tests for exactly these bits.
    const std::string tag = frame(0xA0000000u) + body + frame(0x80000000u);

    int64_t start = tagStart;
    int64_t oldLength = tagLength;
    // Without an old tag the new one is inserted, replacing zero bytes, so an ID3v1 trailer stays
    // last in the stream.
    if (tagLength == 0) {
        const int64_t total = stream->size();
        if (total < 0)
            return -1;
        start = audioEnd(stream, total);
        oldLength = 0;
    }
    if (replaceStreamRegion(stream, start, oldLength, tag.data(), int64_t(tag.size())) < 0)
        return -1;
    tagStart = start;
    tagLength = int32_t(tag.size());
    return 0;
}
