/*
 * Reads the tag fields spread over an ASF header and writes them back by building a new header.
 * parse() walks the header objects, turns known fields into list items with their raw bytes noted
 * as originals, and keeps unknown attributes as raw bytes. writeTag() reads the header again,
 * copies the objects that hold no tags, then adds the content description, the extended content
 * and the header extension. That order matters, because values that do not fit one object are
 * passed on to a later one. The stream is changed by one replacement at the very end.
 */
#include "tags/AsfTagBlock.h"

#include "tags/Id3v2TagBlock.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagMemoryStream.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <cstring>
#include <cwchar>

using namespace TagBytes;

namespace {

// The whole header is read into memory, so a recorded size above 64 MiB is refused before the
// buffer is allocated.
constexpr uint64_t kMaxHeader = 64ull << 20;
// A metadata library value above 8 MiB is not decoded; its record is kept as raw bytes.
constexpr uint32_t kMaxValue = 8388608;

const uint8_t kHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t kFilePropertiesGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                         0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kContentGuid[16] = {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                  0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t kExtendedGuid[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                   0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};
const uint8_t kExtensionGuid[16] = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                    0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kLibraryGuid[16] = {0x94, 0x1C, 0x23, 0x44, 0x98, 0x94, 0xD1, 0x49,
                                  0xA1, 0x41, 0x1D, 0x13, 0x4E, 0x45, 0x70, 0x54};
const uint8_t kReservedGuid[16] = {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11,
                                   0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

// Mark the stored form of an original: an extended content descriptor or
// a metadata library record.
const char kDescriptorMark = 'D';
const char kRecordMark = 'L';

// Maps an attribute name to a field id. The field -2 marks a value that is a whole embedded ID3v2
// tag, not a single field. fromZero marks a track number that counts from 0, so a WM/Track of 4
// becomes track 5.
struct AttributeName
{
    const char* name;
    int field;
    bool fromZero;
};

const AttributeName kNames[] = {{"WM/AlbumTitle", 2, false},
                                {"WM/Year", 4, false},
                                {"WM/Track", 5, true},
                                {"WM/TrackNumber", 5, false},
                                {"WM/Genre", 3, false},
                                {"WM/GenreID", 3, false},
                                {"WM/ProviderCopyright", 7, false},
                                {"WM/Lyrics", 8, false},
                                {"WM/Picture", 9, false},
                                {"ID3", -2, false},
                                // Other writers repeat the content description here; kept
                                // as they were they would shadow what is written there.
                                {"Title", 0, false},
                                {"Author", 1, false},
                                {"Copyright", 7, false},
                                {"Description", 6, false}};

// A name of UTF-16LE units matched against an ASCII table entry, ignoring case.
const AttributeName* lookup(const uint8_t* name, size_t bytes)
{
    size_t units = bytes / 2;
    // Stored names may or may not include their terminator: WM/Year is 7 units long, or 8 with the
    // zero, and both must match.
    while (units > 0 && le16(name + 2 * (units - 1)) == 0)
        --units;
    for (const AttributeName& a : kNames) {
        if (std::strlen(a.name) != units)
            continue;
        bool same = true;
        for (size_t i = 0; i < units && same; ++i) {
            uint16_t c = le16(name + 2 * i);
            if (c >= 'a' && c <= 'z')
                c = uint16_t(c - 'a' + 'A');
            char t = a.name[i];
            if (t >= 'a' && t <= 'z')
                t = char(t - 'a' + 'A');
            // Compares the full 16-bit unit, so a non-ASCII character cannot match through its low
            // byte.
            same = c == uint16_t((unsigned char)t);
        }
        if (same)
            return &a;
    }
    return nullptr;
}

// A numeric attribute value: little-endian, of however many of its first four bytes it has.
uint32_t littleEndianValue(const uint8_t* v, int length)
{
    uint32_t n = 0;
    // Longer values give their low 32 bits: an 8-byte 5 still yields 5, and the two bytes 0C 00
    // yield 12.
    for (int i = 0; i < std::min(length, 4); ++i)
        n |= uint32_t(v[i]) << (8 * i);
    return n;
}

// The terminator is part of the result, so its size can go straight into a length field: "Title"
// takes 12 bytes.
std::string utf16z(const wchar_t* text)
{
    std::string out;
    TagItemList::convertText(text, TagTextEncoding::Utf16Le, out);
    out.append(2, '\0');
    return out;
}

// Puts a zero byte after each character, which is valid UTF-16LE just for ASCII. It serves the
// fixed attribute names and the MIME types.
std::string utf16z(const char* ascii)
{
    std::string out;
    for (; *ascii; ++ascii) {
        out += *ascii;
        out += '\0';
    }
    out.append(2, '\0');
    return out;
}

// The size field of an ASF object counts its own 24-byte head of GUID and size: a body of 10 bytes
// is recorded as 34.
std::string object(const uint8_t* guid, const std::string& body)
{
    std::string out(reinterpret_cast<const char*>(guid), 16);
    appendLe64(out, uint64_t(body.size()) + 24);
    return out + body;
}

// The picture type and the zero-terminated description of a stored
// WM/Picture descriptor or record, when it is one.
void pictureAttributes(const std::string& raw, char* type, std::string* description)
{
    if (raw.size() < 2)
        return;
    // Steps over the mark, so the offsets below are those of the stored bytes. With the 22 bytes
    // of a terminated WM/Picture name, the value starts at 2 + 22 + 4 = 28 in a descriptor and at
    // 12 + 22 = 34 in a record.
    const uint8_t* d = reinterpret_cast<const uint8_t*>(raw.data()) + 1;
    const size_t n = raw.size() - 1;
    size_t value = 0;
    if (raw[0] == kDescriptorMark && n >= 2)
        value = 2 + size_t(le16(d)) + 4;
    else if (raw[0] == kRecordMark && n >= 12)
        value = 12 + size_t(le16(d + 4));
    if (value == 0 || value + 5 > n)
        return;
    // The value opens with a type byte and a four-byte data length. Both outputs are set together
    // at the end, so a picture that breaks off early leaves the caller's defaults as they were.
    size_t pos = value + 5;
    // Past the MIME type, then the description.
    while (pos + 2 <= n && le16(d + pos) != 0)
        pos += 2;
    pos += 2;
    const size_t start = pos;
    while (pos + 2 <= n && le16(d + pos) != 0)
        pos += 2;
    if (pos + 2 > n)
        return;
    *type = char(d[value]);
    description->assign(reinterpret_cast<const char*>(d + start), pos + 2 - start);
}

} // namespace

AsfTagBlock::AsfTagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

AsfTagBlock::~AsfTagBlock()
{
    close();
}

// Puts the block back to its unparsed state. The stream is let go without a delete, since the
// block does not own it, and write() returns -1 until the next successful parse().
int AsfTagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    headerLength = tagBytes = 0;
    objectCount = 0;
    rating.clear();
    originals.clear();
    keptDescriptors.clear();
    keptRecords.clear();
    return 0;
}

// parse() adds to the counters and kept lists without clearing them, so close() has to come first,
// or tagBytes would count twice and kept attributes would be written twice. close() also clears
// the stream pointer, hence the copy.
int AsfTagBlock::reload()
{
    TagStream* s = stream;
    close();
    return parse(s);
}

// Decodes one attribute value of the given length into the list. Success is judged by whether the
// list grew, so a value that decodes to nothing counts as unused and the caller can keep its raw
// bytes. Type 0 is UTF-16 text; for track and genre, other types are read as numbers.
bool AsfTagBlock::readExtendedContent(TagItemList* list, const uint8_t* v, int field, int fromZero, int type,
                                      int length, bool embedded)
{
    if (length <= 0)
        return false;
    const int before = list->count();
    if (embedded) {
        // The embedded tag is parsed from its own copy through a memory stream. Both are declared
        // before the tag object, so they outlive it. Its items are relabelled as ASF items before
        // they join the list.
        std::vector<uint8_t> copy(v, v + length);
        TagMemoryStream memory(copy.data(), length);
        int error = 0;
        Id3v2TagBlock tag(&memory, &error);
        if (error == 0 && tag.items()) {
            for (int i = 0; i < tag.items()->count(); ++i) {
                TagItem item = tag.items()->getItem(i);
                item.tagKind = TagKind::Asf;
                list->addItem(item);
            }
        }
        return list->count() > before;
    }
    std::string text(reinterpret_cast<const char*>(v), size_t(length));
    // The value need not be terminated, and the decoder gets no length. Four zero bytes are enough
    // even for an odd length: after 5 bytes, one zero completes the third unit and two more form
    // the terminator.
    text.append(4, '\0');
    if (field == TagField::Track && type != 0) {
        const uint32_t n = littleEndianValue(v, length);
        // The cap lies one below the largest int, so adding 1 for a count from zero cannot
        // overflow.
        list->addNumber(TagKind::Asf, int(std::min<uint32_t>(n, 0x7FFFFFFE)) + (fromZero ? 1 : 0));
    } else if (field == TagField::Track && fromZero) {
        // The same shift for a number stored as text: "4" becomes track 5. The decoded array
        // belongs to this code and is freed below.
        wchar_t* wide = TagItemList::decodeText(text.data(), TagTextEncoding::Utf16Le);
        if (wide)
            list->addNumber(TagKind::Asf, TagItemList::parseNumber(wide) + 1);
        delete[] wide;
    } else if (field == TagField::Genre && type != 0) {
        const uint32_t n = littleEndianValue(v, length);
        // An index above 147 is passed on as -1 and not as a number.
        list->addGenreIndex(TagKind::Asf, n > 147 ? -1 : int(n));
    } else if (field == TagField::Cover) {
        if (length < 5)
            return false;
        const uint32_t dataLength = le32(v + 1);
        int pos = 5;
        // Two zero-terminated UTF-16 strings stand before the picture data, the MIME type and the
        // description; one pass skips each. Running out of bytes inside either one rejects the
        // picture.
        for (int pass = 0; pass < 2; ++pass) {
            for (;;) {
                if (length - pos < 2)
                    return false;
                const bool zero = le16(v + pos) == 0;
                pos += 2;
                if (zero)
                    break;
            }
        }
        const int left = length - pos;
        if (left < 2)
            return false;
        // The recorded length may claim more than is there, so the smaller number wins: 5000
        // recorded with 4000 bytes left gives 4000.
        const int n = int(std::min<uint32_t>(dataLength, uint32_t(left)));
        if (n > 0)
            list->addBinary(TagKind::Asf, TagField::Cover, n, v + pos);
    } else {
        list->addText(TagKind::Asf, field, TagTextEncoding::Utf16Le, text.data());
    }
    return list->count() > before;
}

bool AsfTagBlock::startsWithHeader(const uint8_t* head, int length)
{
    return head && length >= 16 && std::memcmp(head, kHeaderGuid, 16) == 0;
}

// Returns -1, with stream and list not yet set, when the start is no plausible ASF header. Damage
// further in merely ends the walk: what was found so far stays and the result is 0.
// copyOtherObjects() is stricter, because there a skipped object would be lost.
int AsfTagBlock::parse(TagStream* source)
{
    if (!source)
        return -1;
    uint8_t head[30];
    if (!tagReadAt(source, 0, head, 30) || !startsWithHeader(head, 30))
        return -1;
    const uint64_t size = le64(head + 16);
    const uint32_t count = le32(head + 24);
    const int64_t fileSize = source->size();
    if (size < 30 || count == 0 || fileSize < 0 || size > uint64_t(fileSize) || size > kMaxHeader)
        return -1;
    stream = source;
    list = new TagItemList(20);
    headerLength = size;
    objectCount = count;

    std::string header(size_t(size), '\0');
    if (!tagReadAt(source, 0, &header[0], int64_t(size)))
        return 0;
    const uint8_t* d = reinterpret_cast<const uint8_t*>(header.data());
    uint64_t pos = 30;
    for (uint32_t i = 0; i < count; ++i) {
        // An object is accepted only if it fits in size - pos, so pos cannot pass size and this
        // unsigned subtraction cannot wrap.
        if (size - pos < 24)
            break;
        const uint8_t* o = d + pos;
        const uint64_t objectSize = le64(o + 16);
        if (objectSize < 24 || objectSize > size - pos)
            break;
        if (std::memcmp(o, kContentGuid, 16) == 0) {
            tagBytes += objectSize;
            if (objectSize >= 34) {
                // The five lengths stand together ahead of the five strings. The fifth string, the
                // rating, has no list field: its bytes are held in rating and written back
                // unchanged.
                const uint16_t lengths[5] = {le16(o + 24), le16(o + 26), le16(o + 28), le16(o + 30), le16(o + 32)};
                static const int fields[4] = {TagField::Title, TagField::Artist, TagField::Copyright,
                                              TagField::Comment};
                uint64_t at = 34;
                for (int k = 0; k < 5; ++k) {
                    if (at + lengths[k] > objectSize)
                        break;
                    if (k < 4 && lengths[k] > 0) {
                        std::string text(reinterpret_cast<const char*>(o + at), lengths[k]);
                        text.append(4, '\0');
                        // The empty original means there are no raw bytes to put back, as the
                        // description object is built anew on a write. The entry is still needed
                        // to keep originals in step with the list.
                        if (list->addText(TagKind::Asf, fields[k], TagTextEncoding::Utf16Le, text.data()) == 0)
                            noteOriginal(list, std::string());
                    } else if (k == 4) {
                        rating.assign(reinterpret_cast<const char*>(o + at), lengths[k]);
                    }
                    at += lengths[k];
                }
            }
        } else if (std::memcmp(o, kExtendedGuid, 16) == 0) {
            tagBytes += objectSize;
            if (objectSize >= 26) {
                const uint16_t descriptors = le16(o + 24);
                uint64_t at = 26;
                for (uint16_t k = 0; k < descriptors; ++k) {
                    if (at + 2 > objectSize)
                        break;
                    const uint16_t nameLength = le16(o + at);
                    if (at + 2 + nameLength + 4 > objectSize)
                        break;
                    const uint8_t* name = o + at + 2;
                    const uint16_t type = le16(name + nameLength);
                    const uint16_t valueLength = le16(name + nameLength + 2);
                    // A descriptor is name length, name, type, value length and value. WM/Year
                    // with its terminator and a terminated "2001" takes 2 + 16 + 4 + 10 = 32
                    // bytes. The sum is 64-bit, so it cannot wrap.
                    const uint64_t end = at + 2 + nameLength + 4 + valueLength;
                    if (end > objectSize)
                        break;
                    const AttributeName* a = lookup(name, nameLength);
                    bool used = false;
                    const int before = list->count();
                    if (a && valueLength > 0)
                        used = readExtendedContent(list, name + nameLength + 4, a->field, a->fromZero, type,
                                                   valueLength, a->field == -2);
                    // A plain attribute goes back as it was; the items of an
                    // embedded tag are written anew.
                    const std::string raw = used && a->field != -2
                        ? kDescriptorMark + header.substr(size_t(pos + at), size_t(end - at))
                        : std::string();
                    // An embedded tag can add several items from one attribute, so every index
                    // added since the call gets an entry.
                    for (int n = before; used && n < list->count(); ++n)
                        noteOriginal(list, raw, false, n);
                    // Attributes that gave no item go back unchanged on the next write. Embedded
                    // ID3 tags are left out here, since their content is written as ordinary
                    // attributes.
                    if (!used && !(a && a->field == -2))
                        keptDescriptors.push_back(header.substr(size_t(pos + at), size_t(end - at)));
                    at = end;
                }
            }
        } else if (std::memcmp(o, kExtensionGuid, 16) == 0 && objectSize >= 46) {
            // The recorded data size is cut to what the object can hold, which keeps the inner
            // walk inside it.
            const uint64_t dataSize = std::min<uint64_t>(le32(o + 42), objectSize - 46);
            uint64_t at = 46;
            const uint64_t end = 46 + dataSize;
            while (dataSize >= 24 && at + 24 <= end) {
                const uint8_t* e = o + at;
                const uint64_t extSize = le64(e + 16);
                if (extSize < 24 || extSize > end - at)
                    break;
                if (std::memcmp(e, kLibraryGuid, 16) == 0) {
                    tagBytes += extSize;
                    // The record count occupies bytes 24 and 25, so a library object shorter than
                    // 26 bytes counts as empty.
                    const uint16_t records = extSize > 25 ? le16(e + 24) : 0;
                    uint64_t r = 26;
                    for (uint16_t k = 0; k < records; ++k) {
                        if (r + 12 > extSize)
                            break;
                        const uint16_t nameLength = le16(e + r + 4);
                        const uint16_t type = le16(e + r + 6);
                        const uint32_t dataLength = le32(e + r + 8);
                        // A record has a 12-byte head, then name and data. The 32-bit data length
                        // is widened first, so a huge value fails the test below instead of
                        // wrapping round.
                        const uint64_t recordEnd = r + 12 + nameLength + uint64_t(dataLength);
                        if (recordEnd > extSize)
                            break;
                        const AttributeName* a = lookup(e + r + 12, nameLength);
                        bool used = false;
                        const int before = list->count();
                        if (a && dataLength >= 1 && dataLength <= kMaxValue)
                            used = readExtendedContent(list, e + r + 12 + nameLength, a->field, a->fromZero, type,
                                                       int(dataLength), a->field == -2);
                        const std::string raw = used && a->field != -2
                            ? kRecordMark + header.substr(size_t(pos + at + r), size_t(recordEnd - r))
                            : std::string();
                        for (int n = before; used && n < list->count(); ++n)
                            noteOriginal(list, raw, false, n);
                        if (!used && !(a && a->field == -2))
                            keptRecords.push_back(header.substr(size_t(pos + at + r), size_t(recordEnd - r)));
                        r = recordEnd;
                    }
                }
                at += extSize;
            }
        }
        pos += objectSize;
    }
    // Other writers repeat the description in attributes: one item each.
    for (int i = 0; i < list->count() && size_t(i) < originals.size(); ++i) {
        const TagItem a = list->getItem(i);
        for (int k = 0; k < i; ++k) {
            const TagItem b = list->getItem(k);
            if (a.fieldId == b.fieldId && a.size == b.size && std::memcmp(a.data, b.data, size_t(a.size)) == 0) {
                // The earlier of two equal values stays. List and originals lose the same index,
                // and i steps back because the next item has moved into this place: of Title A,
                // Artist B, Title A, the third goes.
                list->removeItem(i);
                originals.erase(originals.begin() + i);
                --i;
                break;
            }
        }
    }
    return 0;
}

int AsfTagBlock::write()
{
    if (!stream || !list)
        return -1;
    return writeThenReload(list, [this] { return writeTag(); });
}

namespace {

// A value too long for its 16-bit length, written to the metadata library.
struct LargeValue
{
    std::string name;
    int type;
    std::string value;
};

} // namespace

// The header being rebuilt, object by object.
struct AsfTagBlock::Rebuild
{
    std::string out;             // the new header so far
    uint32_t count = 0;          // objects in out
    int64_t fileProperties = -1; // where the file properties object starts in out
    bool hadExtension = false;
    std::string extensionHead;    // the old header extension's reserved fields
    std::string extensionObjects; // its objects but the metadata library
    uint64_t tagBytes = 0;        // bytes of the tag objects written
    // Runs parallel to the list: true for an item that addContentDescription() has dealt with,
    // whether it went into the description or, being too long, into largeValues.
    // addExtendedContent() skips those.
    std::vector<bool> inDescription;
    std::vector<LargeValue> largeValues;
};

// Returns 0 when a header was written, 1 when there is nothing to store or remove, and -1 on
// failure. The new header is complete in memory before replaceHeader() touches the stream, so a
// failure in an earlier step leaves the file as it was.
int AsfTagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    keepWritableItems(list, takes, TagField::Cover);
    dropRepeatedValues(takes);
    std::vector<std::string> unchangedDescriptors, unchangedRecords;
    // The first character of a stored original tells which object it came from. It is our own mark
    // and not part of the ASF data, so it is stripped before the bytes go back.
    for (const std::string& u : unchanged)
        (u[0] == kDescriptorMark ? unchangedDescriptors : unchangedRecords).push_back(u.substr(1));
    // With tagBytes above 0 an empty list is still written, since the old tag objects have to go.
    if (list->count() == 0 && tagBytes == 0 && keptDescriptors.empty() && keptRecords.empty() && unchanged.empty())
        return 1;

    // Re-read the header as it is now; a part that cannot be read stops the write.
    const int64_t fileSize = stream->size();
    // The header found by parse() must still fit the stream; a shorter stream no longer matches
    // headerLength.
    if (fileSize < 0 || headerLength > uint64_t(fileSize))
        return -1;
    Rebuild r;
    if (!copyOtherObjects(r))
        return -1;
    // Sized after the repeated values are gone, so an index means the same item here, in the list
    // and in takes.
    r.inDescription.assign(size_t(list->count()), false);
    addContentDescription(r);
    if (!addExtendedContent(r, unchangedDescriptors, takes) || !addHeaderExtension(r, unchangedRecords))
        return -1;
    return replaceHeader(r, fileSize);
}

void AsfTagBlock::dropRepeatedValues(std::vector<const Original*>& takes)
{
    // A value given twice (the description and an embedded tag) is written once.
    for (int i = 0; i < list->count(); ++i) {
        const TagItem a = list->getItem(i);
        for (int k = 0; k < i; ++k) {
            const TagItem b = list->getItem(k);
            if (a.fieldId == b.fieldId && a.size == b.size && std::memcmp(a.data, b.data, size_t(a.size)) == 0) {
                list->removeItem(i);
                // takes is indexed like the list, so both must lose the same entry, or later
                // values would be paired with the wrong original.
                takes.erase(takes.begin() + i);
                --i;
                break;
            }
        }
    }
}

// Starts the new header with the old 30-byte head and copies the objects that are not rebuilt. Any
// object whose size does not fit returns false, because what follows it could not be copied and
// would vanish from the file. The size and count in the copied head are still the old ones until
// replaceHeader() sets them.
bool AsfTagBlock::copyOtherObjects(Rebuild& r) const
{
    std::string old(size_t(headerLength), '\0');
    if (!tagReadAt(stream, 0, &old[0], int64_t(headerLength)) || std::memcmp(old.data(), kHeaderGuid, 16) != 0)
        return false;
    const uint8_t* d = reinterpret_cast<const uint8_t*>(old.data());

    r.out = old.substr(0, 30);
    uint64_t pos = 30;
    for (uint32_t i = 0; i < objectCount; ++i) {
        if (headerLength - pos < 24)
            return false;
        const uint8_t* o = d + pos;
        const uint64_t objectSize = le64(o + 16);
        if (objectSize < 24 || objectSize > headerLength - pos)
            return false;
        if (std::memcmp(o, kContentGuid, 16) == 0 || std::memcmp(o, kExtendedGuid, 16) == 0) {
            // rebuilt from the list
        } else if (std::memcmp(o, kExtensionGuid, 16) == 0) {
            // The new header gets a single header extension, so a second one has no place to go
            // and stops the write.
            if (r.hadExtension || objectSize < 46)
                return false;
            r.hadExtension = true;
            // These 18 bytes are the reserved GUID and the reserved 16-bit field. The data size
            // after them is left out, as it is worked out anew.
            r.extensionHead = old.substr(size_t(pos + 24), 18);
            const uint64_t dataSize = std::min<uint64_t>(le32(o + 42), objectSize - 46);
            uint64_t at = 46;
            while (at + 24 <= 46 + dataSize) {
                const uint64_t extSize = le64(o + at + 16);
                if (extSize < 24 || extSize > 46 + dataSize - at)
                    return false;
                // The metadata library is dropped here because addHeaderExtension() writes a new
                // one from the kept and unchanged records.
                if (std::memcmp(o + at, kLibraryGuid, 16) != 0)
                    r.extensionObjects += old.substr(size_t(pos + at), size_t(extSize));
                at += extSize;
            }
        } else {
            // The file size field takes bytes 40 to 47 of this object, hence the 48. The offset
            // noted is the one in the new header, which differs from the old once a tag object
            // ahead of it has been dropped.
            if (std::memcmp(o, kFilePropertiesGuid, 16) == 0 && objectSize >= 48)
                r.fileProperties = int64_t(r.out.size());
            r.out += old.substr(size_t(pos), size_t(objectSize));
            ++r.count;
        }
        pos += objectSize;
    }
    return true;
}

void AsfTagBlock::addContentDescription(Rebuild& r) const
{
    // The description object holds the first value of its fields; the
    // others go to the metadata library under the same names.
    auto firstText = [&](int field) -> const wchar_t* {
        for (int i = 0; i < list->count(); ++i) {
            if (list->getItem(i).fieldId == field) {
                // Marked at once, even if the value turns out too long, so that
                // addExtendedContent() does not write it a second time.
                r.inDescription[size_t(i)] = true;
                return static_cast<const wchar_t*>(list->getItem(i).data);
            }
        }
        return nullptr;
    };
    static const int fields[4] = {TagField::Title, TagField::Artist, TagField::Copyright, TagField::Comment};
    static const char* const cdNames[4] = {"Title", "Author", "Copyright", "Description"};
    std::string strings[4];
    // A rating alone is enough reason to write the object, or it would be lost when the old
    // description is left out.
    bool any = !rating.empty();
    for (int k = 0; k < 4; ++k) {
        if (const wchar_t* t = firstText(fields[k])) {
            std::string value = utf16z(t);
            // The content description has 16-bit lengths: a longer value
            // goes whole to the metadata library, which readers take
            // under the same name.
            if (value.size() > 65535) {
                // The limit counts bytes with the terminator: 32766 UTF-16 units make 65534 bytes
                // and fit, 32767 make 65536 and do not.
                r.largeValues.push_back({utf16z(cdNames[k]), 0, std::move(value)});
                continue;
            }
            strings[k] = std::move(value);
            any = true;
        }
    }
    if (!any)
        return;
    std::string body;
    // The lengths come first and the strings after them, in the order parse() reads them. A
    // missing field has length 0 and adds no bytes.
    for (int k = 0; k < 4; ++k)
        appendLe16(body, uint32_t(strings[k].size()));
    appendLe16(body, uint32_t(rating.size()));
    for (int k = 0; k < 4; ++k)
        body += strings[k];
    body += rating;
    const std::string cd = object(kContentGuid, body);
    r.out += cd;
    r.tagBytes += cd.size();
    ++r.count;
}

bool AsfTagBlock::addExtendedContent(Rebuild& r, const std::vector<std::string>& unchangedDescriptors,
                                     const std::vector<const Original*>& takes) const
{
    std::string descriptors;
    uint32_t n = 0;
    // Indexed by field id. The gaps are the four fields of the content description, whose further
    // values take their names from the second table.
    static const char* const names[10] = {nullptr,          nullptr, "WM/AlbumTitle", "WM/Genre",  "WM/Year",
                                          "WM/TrackNumber", nullptr, nullptr,         "WM/Lyrics", "WM/Picture"};
    static const char* const descriptionNames[8] = {"Title", "Author", nullptr,       nullptr,
                                                    nullptr, nullptr,  "Description", "Copyright"};
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        if (r.inDescription[size_t(i)])
            continue;
        // Reached by a second value of a description field: with two artists, the first is in the
        // description object and the second goes to the metadata library as "Author", which
        // lookup() maps back to the artist field.
        if (item.fieldId < 8 && descriptionNames[item.fieldId]) {
            r.largeValues.push_back(
                {utf16z(descriptionNames[item.fieldId]), 0, utf16z(static_cast<const wchar_t*>(item.data))});
            continue;
        }
        const char* name = names[item.fieldId];
        if (!name)
            continue;
        std::string value;
        int type = 0;
        if (item.fieldId == TagField::Cover) {
            // A new picture in place of an old one keeps its type and description.
            char pictureType = '\x03';
            // For a picture that replaces none, the defaults stand: type 3, the front cover in the
            // ID3v2 numbering that ASF shares, and an empty description of just the terminator.
            std::string description(2, '\0');
            if (const Original* o = takes[size_t(i)])
                pictureAttributes(o->raw, &pictureType, &description);
            const uint8_t* picture = static_cast<const uint8_t*>(item.data);
            value += pictureType;
            appendLe32(value, uint32_t(item.size));
            value += utf16z(sniffPictureFormat(picture, item.size, nullptr, nullptr, nullptr));
            value += description;
            value.append(reinterpret_cast<const char*>(picture), size_t(item.size));
            // Type 1 is a byte array, type 0 above is UTF-16 text.
            type = 1;
        } else {
            value = utf16z(static_cast<const wchar_t*>(item.data));
        }
        if (value.size() > 65535) {
            // The value length of a descriptor has 16 bits, so a larger value, as most pictures
            // are, is handed to the metadata library, whose length field has 32.
            r.largeValues.push_back({utf16z(name), type, std::move(value)});
            continue;
        }
        const std::string nameBytes = utf16z(name);
        appendLe16(descriptors, uint32_t(nameBytes.size()));
        descriptors += nameBytes;
        appendLe16(descriptors, uint32_t(type));
        appendLe16(descriptors, uint32_t(value.size()));
        descriptors += value;
        ++n;
    }
    for (const std::string& kept : unchangedDescriptors) {
        descriptors += kept;
        ++n;
    }
    for (const std::string& kept : keptDescriptors) {
        descriptors += kept;
        ++n;
    }
    // The count field has 16 bits. The test covers new, unchanged and kept descriptors together,
    // and the stream has not been touched yet.
    if (n > 0xFFFF)
        return false;
    if (n > 0) {
        std::string body;
        appendLe16(body, n);
        const std::string ecd = object(kExtendedGuid, body + descriptors);
        r.out += ecd;
        r.tagBytes += ecd.size();
        ++r.count;
    }
    return true;
}

// Has to run after the other two steps, as it writes the largeValues they collected. Unchanged and
// kept records go first, byte for byte, then the large values, and together they form one metadata
// library behind the extension's other objects.
bool AsfTagBlock::addHeaderExtension(Rebuild& r, const std::vector<std::string>& unchangedRecords) const
{
    std::string records;
    uint32_t n = 0;
    for (const std::string& kept : unchangedRecords) {
        records += kept;
        ++n;
    }
    for (const std::string& kept : keptRecords) {
        records += kept;
        ++n;
    }
    for (const LargeValue& v : r.largeValues) {
        if (v.value.size() > 0xFFFFFFFFu || v.name.size() > 0xFFFF)
            return false;
        // Language index and stream number. Stream 0 means the value applies to the file as a
        // whole.
        appendLe16(records, 0);
        appendLe16(records, 0);
        appendLe16(records, uint32_t(v.name.size()));
        appendLe16(records, uint32_t(v.type));
        appendLe32(records, uint32_t(v.value.size()));
        records += v.name;
        records += v.value;
        ++n;
    }
    std::string extensionBody = r.extensionObjects;
    if (n > 0) {
        if (n > 0xFFFF)
            return false;
        std::string body;
        appendLe16(body, n);
        const std::string library = object(kLibraryGuid, body + records);
        extensionBody += library;
        r.tagBytes += library.size();
    }
    // The header extension is mandatory once present; a new one only when needed.
    if (!r.hadExtension && extensionBody.empty())
        return true;
    if (extensionBody.size() > 0xFFFFFFFFu - 46)
        return false;
    std::string body;
    // An existing extension keeps its reserved fields. A new one gets the GUID and the value 6
    // that the ASF format lays down for them.
    if (r.hadExtension) {
        body = r.extensionHead.substr(0, 18);
    } else {
        body.assign(reinterpret_cast<const char*>(kReservedGuid), 16);
        appendLe16(body, 6);
    }
    appendLe32(body, uint32_t(extensionBody.size()));
    r.out += object(kExtensionGuid, body + extensionBody);
    ++r.count;
    return true;
}

// Sets the size, object count and file size in the finished header, then swaps it for the old one
// at the start of the stream. The file size is old size minus old header plus new header: 1000000
// - 5000 + 5600 = 1000600. Without a file properties object that last field is skipped.
int AsfTagBlock::replaceHeader(Rebuild& r, int64_t fileSize)
{
    const uint64_t newSize = r.out.size();
    setLe64(&r.out[16], newSize);
    setLe32(&r.out[24], r.count);
    // The recorded file size is set to what the file will really be.
    if (r.fileProperties >= 0)
        setLe64(&r.out[size_t(r.fileProperties + 40)], uint64_t(fileSize) - headerLength + newSize);
    if (replaceStreamRegion(stream, 0, int64_t(headerLength), r.out.data(), int64_t(r.out.size())) < 0)
        return -1;
    // Updated after the replacement has succeeded, so that on failure these members still describe
    // the old header.
    headerLength = newSize;
    objectCount = r.count;
    tagBytes = r.tagBytes;
    return 0;
}
