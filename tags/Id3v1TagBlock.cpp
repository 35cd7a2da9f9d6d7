/*
 * Reads the 128-byte trailer at the end of a stream into an item list and builds a new one from
 * that list. parse fills the list and also remembers each text field's value next to its raw
 * bytes. write compares items with those values, reuses the raw bytes where nothing changed and
 * encodes the rest as Latin-1. It then overwrites, appends or removes the trailer, depending on
 * whether one exists and whether items are left.
 */
#include "tags/Id3v1TagBlock.h"

#include "tags/TagItemList.h"
#include "tags/TagStream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Copies at most width bytes, never ending inside a double-byte character.
int fitEightBit(const char* text, int width)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int n = 0;
    while (p[n]) {
        // With width 30, 29 ASCII bytes and then a double-byte character, the next step would
        // reach 31, so the result is 29.
        const int step = (p[n] >= 0x80 && p[n + 1]) ? 2 : 1;
        if (n + step > width)
            break;
        n += step;
    }
    return n;
}

} // namespace

bool Id3v1TagBlock::hasTrailer(TagStream* stream, int64_t size)
{
    char magic[3];
    return size >= 128 && tagReadAt(stream, size - 128, magic, 3) && std::memcmp(magic, "TAG", 3) == 0;
}

Id3v1TagBlock::Id3v1TagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

Id3v1TagBlock::~Id3v1TagBlock()
{
    close();
}

void Id3v1TagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
}

// No close is needed first: parse frees the old list and clears the remembered values itself.
int Id3v1TagBlock::reload()
{
    TagStream* s = stream;
    return parse(s);
}

int Id3v1TagBlock::parse(TagStream* stream_)
{
    if (!stream_)
        return -1;
    delete list;
    stream = stream_;
    list = new TagItemList(20);
    for (int f = 0; f < 7; ++f) {
        readValue[f].clear();
        readBytes[f].clear();
    }

    const int64_t size = stream->size();
    unsigned char tag[128];
    // A stream without a trailer is not an error: the list stays empty, and items added to it can
    // make write append one.
    if (size < 128 || !tagReadAt(stream, size - 128, tag, 128) || std::memcmp(tag, "TAG", 3) != 0)
        return 0;

    auto addText = [&](int field, const char* text) {
        const int before = list->count();
        // Text that is not GBK is read as Latin-1, as the format was meant, rather than lost.
        if (list->addText(TagKind::Id3v1, field, TagTextEncoding::EightBit, text) < 0) {
            std::wstring latin1;
            for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
                latin1 += wchar_t(*p);
            list->addText(TagKind::Id3v1, field, TagTextEncoding::Utf32, latin1.c_str());
        }
        // The list may have taken nothing, so the value is remembered only when an item was really
        // added.
        if (list->count() > before) {
            const TagItem item = list->getItem(list->count() - 1);
            readValue[field].assign(static_cast<const char*>(item.data), size_t(item.size));
            readBytes[field] = text;
        }
    };
    auto addField = [&](int offset, int width, int field) {
        // One byte more than the widest field, so a field that fills all 30 bytes still ends in a
        // zero.
        char buf[31] = {};
        std::memcpy(buf, tag + offset, size_t(width));
        if (buf[0])
            addText(field, buf);
    };
    addField(3, 30, TagField::Title);
    addField(33, 30, TagField::Artist);
    addField(63, 30, TagField::Album);
    addField(93, 4, TagField::Year);

    // A zero at 125 marks the ID3v1.1 layout: the comment shrinks to 28 bytes and byte 126 is the
    // track, so 00 07 there means track 7. A zero at 126 gives no track item.
    const bool v11 = tag[125] == 0;
    char comment[31] = {};
    const int width = v11 ? 28 : 30;
    std::memcpy(comment, tag + 97, size_t(width));
    for (int i = width - 1; i >= 0 && (comment[i] == 0 || comment[i] == ' '); --i)
        comment[i] = 0;
    if (comment[0])
        addText(TagField::Comment, comment);
    if (v11 && tag[126] != 0)
        list->addNumber(TagKind::Id3v1, tag[126]);
    list->addGenreIndex(TagKind::Id3v1, tag[127]);
    return 0;
}

int Id3v1TagBlock::write()
{
    if (!stream || !list)
        return -1;
    const int64_t size = stream->size();
    if (size < 0)
        return -1;
    const bool trailer = hasTrailer(stream, size);

    unsigned char tag[128] = {};
    std::memcpy(tag, "TAG", 3);
    // The space means "no track so far"; a Track item that fits turns it into zero, which the
    // Comment width below depends on.
    tag[125] = ' ';
    tag[127] = 0xFF;

    keepWritableItems(list, TagField::Comment);
    const int kept = list->count();
    for (int i = 0; i < kept; ++i) {
        const TagItem item = list->getItem(i);
        const wchar_t* text = static_cast<const wchar_t*>(item.data);
        if (item.fieldId == TagField::Genre) {
            const int g = TagItemList::findGenre(text);
            tag[127] = (unsigned char)(g < 0 ? 12 : g);
            continue;
        }
        if (item.fieldId == TagField::Track) {
            const int n = TagItemList::parseNumber(text);
            // The track has a single byte, so 300 is not stored and the comment keeps its full 30
            // bytes.
            if (n >= 0 && n <= 255) {
                tag[126] = (unsigned char)n;
                tag[125] = 0;
            }
            continue;
        }
        // Both tables are indexed by fieldId, which must be below 7 here. Genre and Track have
        // left the loop before this point.
        static const int offsets[] = {3, 33, 63, 0, 93, 0, 97};
        static const int widths[] = {30, 30, 30, 0, 4, 0, 30};
        int width = widths[item.fieldId];
        // If Comment comes before Track it is written 30 wide, and Track then overwrites its last
        // two bytes, so either order ends with a 28-byte comment.
        if (item.fieldId == TagField::Comment && tag[125] == 0)
            width = 28;
        const std::string value(static_cast<const char*>(item.data), size_t(item.size));
        std::string bytes;
        int n = 0;
        if (!readValue[item.fieldId].empty() && value == readValue[item.fieldId]) {
            bytes = readBytes[item.fieldId];
            n = fitEightBit(bytes.c_str(), width);
        } else {
            // Latin-1, as the format defines it: a character it cannot hold
            // becomes "?" instead of emptying the field.
            for (const wchar_t* c = text; *c; ++c)
                bytes += *c > 0 && *c <= 0xFF ? char(*c) : '?';
            n = std::min<int>(int(bytes.size()), width);
        }
        unsigned char* field = tag + offsets[item.fieldId];
        // Comments are padded with spaces so that byte 125 is not zero when there is no track.
        // "Live" is then read back at full width and trimmed, not taken for ID3v1.1.
        std::memset(field, item.fieldId == TagField::Comment ? ' ' : 0, size_t(width));
        std::memcpy(field, bytes.data(), size_t(n));
        if (n < width && item.fieldId != TagField::Comment)
            field[n] = 0;
    }
    // True only when neither a comment nor a track was stored; the starting space is then cleared.
    if (tag[124] == 0 && tag[125] == ' ' && tag[126] == 0)
        tag[125] = 0;

    // An empty list removes the trailer; if there is none, 1 reports that nothing was written.
    if (kept == 0) {
        if (!trailer)
            return 1;
        return replaceStreamRegion(stream, size - 128, 128, nullptr, 0) < 0 ? -1 : 0;
    }
    if (trailer)
        return replaceStreamRegion(stream, size - 128, 128, tag, 128) < 0 ? -1 : 0;
    // Replacing zero bytes at the end of the stream appends the trailer.
    return replaceStreamRegion(stream, size, 0, tag, 128) < 0 ? -1 : 0;
}
