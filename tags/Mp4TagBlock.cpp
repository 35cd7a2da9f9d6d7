/*
 * Reads the tags in the movie box of an MP4 file into a list and splices a rebuilt user data box
 * back into that movie box. parse finds the box, loads it whole and sorts its user data into
 * decoded items with originals, raw items it could not decode, other metadata boxes and other user
 * data. writeTag joins these groups into a new udta box, shifts the chunk offsets through
 * rewriteMetadata when the movie box changes size, and replaces the box in the stream in one step.
 * The offsets and sizes stored by parse must still describe the file when write runs.
 */
#include "tags/Mp4TagBlock.h"

#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <cstring>
#include <cwchar>

using namespace TagBytes;

namespace {

// parse and writeTag both hold the whole movie box in memory, so a larger one is refused.
constexpr int64_t kMaxMovie = 256ll << 20;
// parse compares this with the size of a whole box, writeTag with the bare value.
constexpr uint64_t kMaxItem = 8388616;

struct AtomName
{
    const char* name;
    int field;
    bool written;
};

// Rows with false are extra names that are only read: \xA9aut is listed as field 1 and written
// back as \xA9ART. The split literals are needed because A to F, in either case, would continue
// the hex escape.
const AtomName kAtoms[] = {{"\xA9nam", 0, true},
                           {"\xA9"
                            "ART",
                            1, true},
                           {"\xA9"
                            "alb",
                            2, true},
                           {"\xA9gen", 3, true},
                           {"\xA9"
                            "day",
                            4, true},
                           {"trkn", 5, true},
                           {"\xA9"
                            "cmt",
                            6, true},
                           {"\xA9"
                            "cpy",
                            7, true},
                           {"\xA9lyr", 8, true},
                           {"covr", 9, true},
                           {"aART", 10, true},
                           {"\xA9wrt", 11, true},
                           {"\xA9grp", 12, true},
                           {"disk", 13, true},
                           {"\xA9"
                            "aut",
                            1, false},
                           {"gnre", 3, false},
                           {"\xA9inf", 6, false},
                           {"\xA9"
                            "des",
                            6, false},
                           {"cprt", 7, false}};

int fieldOfAtom(const uint8_t* name)
{
    for (const AtomName& a : kAtoms) {
        if (std::memcmp(a.name, name, 4) == 0)
            return a.field;
    }
    return -1;
}

// Null means no writable name. writeTag copies four bytes from the result, so it relies on
// keepWritableItems having dropped fields without one.
const char* atomOfField(int field)
{
    for (const AtomName& a : kAtoms) {
        if (a.field == field && a.written)
            return a.name;
    }
    return nullptr;
}

// Children of a box held in memory: [begin, end) of each, with 32-bit sizes.
struct Child
{
    // offset counts from the start of the whole string, not from the parent box, and size includes
    // the header. type points into that string, so a Child is valid only until the string is
    // resized or freed.
    size_t offset;
    size_t size;
    const uint8_t* type;
};

// complete, when given, turns false when the boxes do not fill [begin, end).
std::vector<Child> children(const std::string& data, size_t begin, size_t end, bool* complete = nullptr)
{
    std::vector<Child> out;
    const uint8_t* d = reinterpret_cast<const uint8_t*>(data.data());
    size_t pos = begin;
    while (pos + 8 <= end) {
        uint64_t size = be32(d + pos);
        if (size == 1 && pos + 16 <= end)
            size = be64(d + pos + 8);
        // A size below 8 would never advance, and one beyond the rest would read outside the
        // parent. The walk stops there and still returns the boxes before it; only complete tells
        // the caller that something was left over.
        if (size < 8 || size > end - pos)
            break;
        out.push_back({pos, size_t(size), d + pos + 4});
        pos += size_t(size);
    }
    // Four zero bytes may end a list of boxes.
    if (complete && pos != end && !(end - pos == 4 && be32(d + pos) == 0))
        *complete = false;
    return out;
}

bool isType(const Child& c, const char* type)
{
    return std::memcmp(c.type, type, 4) == 0;
}

} // namespace

Mp4TagBlock::Mp4TagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

Mp4TagBlock::~Mp4TagBlock()
{
    close();
}

// Frees the list, so pointers from items() become invalid, and lets go of the stream without
// deleting it.
int Mp4TagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    moovOffset = moovSize = udtaOffset = udtaSize = 0;
    moovLarge = 0;
    hadTags = false;
    unreadable = false;
    originals.clear();
    keptItems.clear();
    keptMeta.clear();
    keptUserData.clear();
    return 0;
}

int Mp4TagBlock::reload()
{
    TagStream* s = stream;
    // parse creates a new list and appends to the kept vectors without emptying them, so the old
    // state has to go first. close clears stream, hence the copy above.
    close();
    return parse(s);
}

// Adds at most one list item for one value and reports nothing back; parse counts the list before
// and after to learn whether it worked.
void Mp4TagBlock::decodeItem(TagItemList* list, const uint8_t* name, int field, const uint8_t* v, int length)
{
    if (length <= 0)
        return;
    auto addText = [&](const uint8_t* text, int n, int fieldId) {
        std::string value(reinterpret_cast<const char*>(text), size_t(n));
        // The stored text has no terminator, so zeros are added before the decoder gets the
        // pointer. A byte order mark selects UTF-16 and is skipped.
        value.append(4, '\0');
        const uint8_t* p = reinterpret_cast<const uint8_t*>(value.data());
        if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF)
            list->addText(TagKind::Mp4, fieldId, TagTextEncoding::Utf16Be, value.data() + 2);
        else if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE)
            list->addText(TagKind::Mp4, fieldId, TagTextEncoding::Utf16Le, value.data() + 2);
        else
            list->addText(TagKind::Mp4, fieldId, TagTextEncoding::Auto, value.data());
    };
    if (name[0] == 0xA9 || std::memcmp(name, "aART", 4) == 0) {
        addText(v, length, field);
    } else if (std::memcmp(name, "gnre", 4) == 0) {
        // The stored number is the ID3 genre index plus one.
        if (length >= 2) {
            // A stored 18 therefore means genre index 17.
            const int number = be16(v);
            list->addGenreIndex(TagKind::Mp4, number - 1);
        }
    } else if (std::memcmp(name, "trkn", 4) == 0 || std::memcmp(name, "disk", 4) == 0) {
        if (length < 4)
            return;
        // The bytes 00 00 00 03 00 0C give 3/12. With a total of zero, or only four bytes, just
        // the 3 is stored.
        const int number = be16(v + 2);
        const int total = length >= 6 ? be16(v + 4) : 0;
        char text[32];
        if (total != 0)
            std::snprintf(text, sizeof text, "%d/%d", number, total);
        else
            std::snprintf(text, sizeof text, "%d", number);
        list->addText(TagKind::Mp4, name[0] == 't' ? TagField::Track : TagField::Disc, TagTextEncoding::EightBit, text);
    } else if (std::memcmp(name, "cprt", 4) == 0) {
        if (length > 2)
            addText(v + 2, length - 2, TagField::Copyright);
    } else if (std::memcmp(name, "covr", 4) == 0) {
        list->addBinary(TagKind::Mp4, TagField::Cover, length, v);
    }
}

// A cheap test of the first eight bytes: only the type at 4 to 7 is compared, and the size is not
// judged. Null or fewer than eight bytes give false.
bool Mp4TagBlock::startsWithKnownBox(const uint8_t* head, int length)
{
    static const char* const firstTypes[] = {"ftyp", "moov", "mdat", "free", "junk", "skip",
                                             "wide", "pnot", "udta", "pict", "uuid", "prfl"};
    if (!head || length < 8)
        return false;
    for (const char* t : firstTypes) {
        if (std::memcmp(head + 4, t, 4) == 0)
            return true;
    }
    return false;
}

// Returns -1 when there is no usable movie box, in which case stream and list are left unset and a
// new block refuses to write. A movie box without tags gives 0 and an empty list.
int Mp4TagBlock::parse(TagStream* source)
{
    if (!source)
        return -1;
    TagBufferedReader reader(source);
    const int64_t fileSize = reader.size();
    uint8_t h[16];
    if (fileSize < 8 || !tagReadAt(&reader, 0, h, 8) || !startsWithKnownBox(h, 8))
        return -1;

    int64_t pos = 0;
    int64_t foundMoov = -1, foundSize = 0;
    uint32_t large = 0;
    while (pos + 8 <= fileSize) {
        if (!tagReadAt(&reader, pos, h, 8))
            break;
        bool printable = true;
        for (int i = 4; i < 8; ++i)
            printable = printable && h[i] >= 0x20 && h[i] < 0x7F;
        if (!printable)
            break;
        // A size of 1 means the real size follows in eight more bytes, and 0 means the box runs to
        // the end of the file. headerExtra remembers the longer header, because the children then
        // start at 16 instead of 8.
        uint64_t size = be32(h);
        uint32_t headerExtra = 0;
        if (size == 1) {
            if (!tagReadExact(&reader, h + 8, 8))
                break;
            size = be64(h + 8);
            headerExtra = 8;
            if (size < 16)
                break;
        } else if (size == 0) {
            size = uint64_t(fileSize - pos);
        }
        // A box that claims more than the file holds ends the search, so a movie box behind it is
        // not found.
        if (size < 8 || size > uint64_t(fileSize - pos))
            break;
        if (std::memcmp(h + 4, "moov", 4) == 0) {
            foundMoov = pos;
            foundSize = int64_t(size);
            large = headerExtra;
            break;
        }
        pos += int64_t(size);
    }
    if (foundMoov < 0 || foundSize > kMaxMovie)
        return -1;
    stream = source;
    list = new TagItemList(20);
    moovOffset = foundMoov;
    moovSize = foundSize;
    moovLarge = large;

    std::string movie(size_t(foundSize), '\0');
    if (!tagReadAt(&reader, foundMoov, &movie[0], foundSize))
        return 0;
    const size_t moovHeader = 8 + large;
    for (const Child& c : children(movie, moovHeader, movie.size())) {
        if (!isType(c, "udta"))
            continue;
        // Stored as a file position; writeTag subtracts moovOffset to get back to a place inside
        // the box.
        udtaOffset = moovOffset + int64_t(c.offset);
        udtaSize = int64_t(c.size);
        const uint8_t* d = reinterpret_cast<const uint8_t*>(movie.data());
        for (const Child& u : children(movie, c.offset + 8, c.offset + c.size)) {
            const std::string whole = movie.substr(u.offset, u.size);
            if (isType(u, "meta") && u.size > 11) {
                hadTags = true;
                // The ISO form has four bytes of version and flags before the
                // children; the QuickTime form starts with them at once.
                size_t first = u.offset + 12;
                // The first child's type shows which form this is. Without the four extra bytes
                // that child starts at 8 and its type stands at 12; with them its size stands
                // there instead.
                if (u.size >= 16 &&
                    (std::memcmp(d + u.offset + 12, "hdlr", 4) == 0 || std::memcmp(d + u.offset + 12, "ilst", 4) == 0 ||
                     std::memcmp(d + u.offset + 12, "keys", 4) == 0))
                    first = u.offset + 8;
                bool whole = true;
                for (const Child& m : children(movie, first, u.offset + u.size, &whole)) {
                    // The handler box is not kept because writeTag makes its own.
                    if (isType(m, "hdlr"))
                        continue;
                    if (!isType(m, "ilst")) {
                        keptMeta.push_back(movie.substr(m.offset, m.size));
                        continue;
                    }
                    // whole is passed here as well, so an item list with leftover bytes blocks
                    // writing just as a damaged meta box does.
                    for (const Child& item : children(movie, m.offset + 8, m.offset + m.size, &whole)) {
                        const int field = fieldOfAtom(item.type);
                        bool used = false;
                        if (field >= 0 && item.size >= 16 && item.size <= kMaxItem) {
                            // Every value of the item (a second cover, say) is its own item.
                            const int before = list->count();
                            const size_t noted = originals.size();
                            bool all = true;
                            // The value follows 16 bytes of header, type code and locale, so a
                            // data box needs at least 17 bytes to hold one.
                            for (const Child& data : children(movie, item.offset + 8, item.offset + item.size, &all)) {
                                const int at = list->count();
                                if (isType(data, "data") && data.size >= 17)
                                    decodeItem(list, item.type, field, d + data.offset + 16, int(data.size - 16));
                                // Each child has to yield exactly one list item. If one does not,
                                // the whole atom is kept raw, since a half-decoded atom would lose
                                // its other values on a rewrite.
                                if (list->count() != at + 1) {
                                    all = false;
                                    break;
                                }
                                // The atom name goes in front of the data box so that writeTag can
                                // split the two at byte 4 and group values by name.
                                noteOriginal(list,
                                             std::string(reinterpret_cast<const char*>(item.type), 4) +
                                                 movie.substr(data.offset, data.size));
                            }
                            used = all && list->count() > before;
                            if (!used) {
                                // Undoes the values already added from this atom. List and
                                // originals must shrink together, or originals would remain for
                                // items that are gone, and the raw atom below would repeat them.
                                while (list->count() > before)
                                    list->removeItem(list->count() - 1);
                                originals.resize(noted);
                            }
                        }
                        if (!used)
                            keptItems.push_back(movie.substr(item.offset, item.size));
                    }
                }
                // A tag whose boxes do not add up is not written over.
                if (!whole)
                    unreadable = true;
                continue;
            }
            const int field = fieldOfAtom(u.type);
            // Text directly in the user data starts after the eight-byte header and four more
            // bytes, so 13 is the smallest box with any text. No original is noted for it.
            if (field >= 0 && u.size >= 13 && u.size <= kMaxItem) {
                hadTags = true;
                decodeItem(list, u.type, field, d + u.offset + 12, int(u.size - 12));
                continue;
            }
            keptUserData.push_back(whole);
        }
        // Only the first user data box is read, and it is the one writeTag replaces.
        break;
    }
    return 0;
}

// Adds delta to the chunk offsets in every stco and co64 table that lie behind boundary. With the
// movie box at 32 and a delta of 120, offset 5000 becomes 5120 while 24 stays. On false some
// entries may already be changed, so the caller must throw the buffer away.
bool Mp4TagBlock::rewriteMetadata(std::string& movie, size_t headerLength, int64_t boundary, int64_t delta)
{
    if (delta == 0)
        return true;
    for (const Child& trak : children(movie, headerLength, movie.size())) {
        if (!isType(trak, "trak"))
            continue;
        for (const Child& mdia : children(movie, trak.offset + 8, trak.offset + trak.size)) {
            if (!isType(mdia, "mdia"))
                continue;
            for (const Child& minf : children(movie, mdia.offset + 8, mdia.offset + mdia.size)) {
                if (!isType(minf, "minf"))
                    continue;
                for (const Child& stbl : children(movie, minf.offset + 8, minf.offset + minf.size)) {
                    if (!isType(stbl, "stbl"))
                        continue;
                    for (const Child& table : children(movie, stbl.offset + 8, stbl.offset + stbl.size)) {
                        const bool wide = isType(table, "co64");
                        if (!wide && !isType(table, "stco"))
                            continue;
                        // Sixteen bytes hold the header, version and flags, and the count. The
                        // subtraction below depends on this check.
                        if (table.size < 16)
                            return false;
                        const uint8_t* d = reinterpret_cast<const uint8_t*>(movie.data());
                        const uint64_t count = be32(d + table.offset + 12);
                        const uint64_t width = wide ? 8 : 4;
                        // The count must agree with the box, never read past it.
                        if (count > (table.size - 16) / width)
                            return false;
                        for (uint64_t i = 0; i < count; ++i) {
                            char* p = &movie[table.offset + 16 + size_t(i * width)];
                            const uint64_t value = wide ? be64(p) : be32(p);
                            if (int64_t(value) <= boundary)
                                continue;
                            const int64_t moved = int64_t(value) + delta;
                            // A 32-bit table cannot hold an offset above 4294967295. The write
                            // fails then, because a wrapped offset would point at the wrong media
                            // data.
                            if (moved < 0 || (!wide && moved > int64_t(0xFFFFFFFFu)))
                                return false;
                            if (wide)
                                setBe64(p, uint64_t(moved));
                            else
                                setBe32(p, uint32_t(moved));
                        }
                    }
                }
            }
        }
    }
    return true;
}

int Mp4TagBlock::write()
{
    if (!stream || !list || unreadable)
        return -1;
    return writeThenReload(list, [this] { return writeTag(); });
}

// Returns 0 when the file was changed, 1 when there is nothing to store and no tag to remove, and
// -1 on failure. The file is touched only by the replacement near the end, so earlier failures
// leave it as it was.
int Mp4TagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    keepWritableItems(list, takes, TagField::Disc);
    // hadTags makes the difference between nothing to do and a tag to be removed: with it set, an
    // empty list goes on and produces a smaller or absent user data box.
    if (list->count() == 0 && keptItems.empty() && unchanged.empty() && !hadTags)
        return 1;

    // Values as (atom name, data box); one atom per name holds them all.
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& u : unchanged)
        values.emplace_back(u.substr(0, 4), u.substr(4));
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        const char* name = atomOfField(item.fieldId);
        std::string value;
        uint32_t type = 1;
        if (item.fieldId == TagField::Cover) {
            const uint8_t* picture = static_cast<const uint8_t*>(item.data);
            const char* mime = sniffPictureFormat(picture, item.size, nullptr, nullptr, nullptr);
            type = std::strcmp(mime, "image/png") == 0 ? 14
                : std::strcmp(mime, "image/gif") == 0  ? 15
                : std::strcmp(mime, "image/bmp") == 0  ? 27
                                                       : 13;
            value.assign(reinterpret_cast<const char*>(picture), size_t(item.size));
        } else if (item.fieldId == TagField::Track || item.fieldId == TagField::Disc) {
            const wchar_t* text = static_cast<const wchar_t*>(item.data);
            const int number = TagItemList::parseNumber(text);
            const wchar_t* slash = std::wcschr(text, L'/');
            const int total = slash ? TagItemList::parseNumber(slash + 1) : 0;
            type = 0;
            // 3/12 becomes 00 00 00 03 00 0C 00 00, the layout decodeItem reads. Each number keeps
            // its low 16 bits, and a missing slash gives a total of zero.
            value.assign(8, '\0');
            value[2] = char(number >> 8);
            value[3] = char(number);
            value[4] = char(total >> 8);
            value[5] = char(total);
        } else {
            if (!TagItemList::convertText(static_cast<const wchar_t*>(item.data), TagTextEncoding::Utf8, value))
                continue;
        }
        if (value.size() > kMaxItem)
            return -1;
        std::string data;
        // The 16 covers size, name, type code and locale, the same bytes that parse skips.
        appendBe32(data, uint32_t(value.size() + 16));
        data += "data";
        appendBe32(data, type);
        appendBe32(data, 0);
        data += value;
        values.emplace_back(std::string(name, 4), std::move(data));
    }
    std::string ilst;
    // Values with equal names are gathered at the place of the first, so an unchanged cover and a
    // new one end up as two data boxes in a single covr atom.
    std::vector<bool> done(values.size(), false);
    for (size_t i = 0; i < values.size(); ++i) {
        if (done[i])
            continue;
        std::string atom;
        for (size_t k = i; k < values.size(); ++k) {
            if (!done[k] && values[k].first == values[i].first) {
                atom += values[k].second;
                done[k] = true;
            }
        }
        if (atom.size() + 8 > 0xFFFFFFFFu)
            return -1;
        appendBe32(ilst, uint32_t(atom.size() + 8));
        ilst += values[i].first;
        ilst += atom;
    }
    // Kept atoms still have their own headers and are appended as they are.
    for (const std::string& atom : keptItems)
        ilst += atom;

    std::string body;
    if (!ilst.empty() || !keptMeta.empty()) {
        std::string meta;
        meta.append(4, '\0');
        // Hex 22 is 34, the length of this handler box: 8 bytes of size and name, 8 zeros, 8
        // letters and 10 zeros. Changing any part means changing that number.
        meta += std::string("\0\0\0\x22hdlr", 8);
        meta.append(8, '\0');
        meta += "mdirappl";
        meta.append(10, '\0');
        appendBe32(meta, uint32_t(ilst.size() + 8));
        meta += "ilst";
        meta += ilst;
        for (const std::string& atom : keptMeta)
            meta += atom;
        appendBe32(body, uint32_t(meta.size() + 8));
        body += "meta";
        body += meta;
    }
    for (const std::string& atom : keptUserData)
        body += atom;
    std::string udta;
    // With nothing left to store udta stays empty, and the splice below removes the old box
    // without putting one in its place.
    if (!body.empty()) {
        appendBe32(udta, uint32_t(body.size() + 8));
        udta += "udta";
        udta += body;
    }
    if (udta.size() > 0x7FFFFFF0u)
        return -1;

    // The box is read from the stream again, as parse does not keep it.
    std::string movie(size_t(moovSize), '\0');
    if (!tagReadAt(stream, moovOffset, &movie[0], moovSize))
        return -1;
    const size_t header = 8 + moovLarge;
    // A movie without user data gets the new box as its last child, with nothing to replace.
    size_t at = movie.size();
    size_t oldLength = 0;
    if (udtaSize > 0) {
        at = size_t(udtaOffset - moovOffset);
        oldLength = size_t(udtaSize);
        if (at + oldLength > movie.size())
            return -1;
    }
    // An old box of 500 bytes and a new one of 620 give a delta of 120.
    const int64_t delta = int64_t(udta.size()) - int64_t(oldLength);
    // Media data behind the movie box moves by the change in its size.
    const int64_t fileSize = stream->size();
    if (fileSize < 0)
        return -1;
    // When the movie box ends the file, or its size stays the same, no media data moves and the
    // offsets remain right.
    if (moovOffset + moovSize < fileSize && delta != 0) {
        // Fragments and their indexes hold absolute offsets this block does not rewrite.
        for (int64_t pos = moovOffset + moovSize; pos + 8 <= fileSize;) {
            uint8_t h[16];
            if (!tagReadAt(stream, pos, h, 8))
                return -1;
            uint64_t size = be32(h);
            if (size == 1) {
                if (!tagReadExact(stream, h + 8, 8))
                    return -1;
                size = be64(h + 8);
            } else if (size == 0) {
                size = uint64_t(fileSize - pos);
            }
            if (std::memcmp(h + 4, "moof", 4) == 0 || std::memcmp(h + 4, "mfra", 4) == 0 ||
                std::memcmp(h + 4, "sidx", 4) == 0)
                return -1;
            if (size < 8)
                break;
            // The step is limited to what is left, so an oversized claim ends the loop instead of
            // overflowing pos.
            pos += int64_t(std::min<uint64_t>(size, uint64_t(fileSize - pos)));
        }
        if (!rewriteMetadata(movie, header, moovOffset, delta))
            return -1;
    }
    // rewriteMetadata overwrites numbers in place and keeps the length, so at and oldLength still
    // mark the old box here.
    movie.replace(at, oldLength, udta);
    const uint64_t newSize = movie.size();
    // The long form keeps the 1 in its first field and stores the size at byte 8. In the short
    // form the size is set outright, which also gives a definite size to a box that was marked as
    // running to the end of the file.
    if (moovLarge)
        setBe64(&movie[8], newSize);
    else if (newSize > 0xFFFFFFFFu)
        return -1;
    else
        setBe32(&movie[0], uint32_t(newSize));
    if (replaceStreamRegion(stream, moovOffset, moovSize, movie.data(), int64_t(movie.size())) < 0)
        return -1;
    // Changed only after the stream accepted the new box, so the positions go on matching the
    // file.
    moovSize = int64_t(newSize);
    udtaOffset = udta.empty() ? 0 : moovOffset + int64_t(at);
    udtaSize = int64_t(udta.size());
    hadTags = !udta.empty();
    return 0;
}
