#pragma once

#include "tags/TagItem.h"

#include <cstdint>
#include <string>

namespace TagTextEncoding {
enum Value
{
    Auto = 0,
    EightBit = 1,
    Utf8 = 2,
    Utf16Le = 3,
    Utf16Be = 4,
    Utf32 = 5,
    Utf16BeIn32 = 6
};
}

// The items of one tag block; owns every item's data. Also the one place
// where text is converted between the formats' encodings and UTF-32.
class TagItemList
{
public:
    explicit TagItemList(int capacity);
    virtual ~TagItemList();
    TagItemList(const TagItemList&) = delete;
    TagItemList& operator=(const TagItemList&) = delete;

    int clear();
    int count() const { return itemCount; }
    int capacitySlots() const { return capacity; }
    TagItem getItem(int index) const;
    int setItem(int index, const TagItem& item);
    int addItem(const TagItem& item);
    int addItem(int tagKind, int fieldId, int valueType, int size, const void* data);
    int addText(int tagKind, int fieldId, int encoding, const void* text);
    int addBinary(int tagKind, int fieldId, int size, const void* data);
    int addGenreIndex(int tagKind, int index);
    int addNumber(int tagKind, int number);
    int addNumber(int tagKind, int number, int total);
    int removeItem(int index);
    // Moves the item at from to index to, the items between shifting by one.
    int moveItem(int from, int to);

    // A new zero-terminated buffer (free with delete[]), or null.
    static char* convertText(const wchar_t* text, int encoding);
    // The same bytes, without the terminator, into out; false when the
    // conversion fails.
    static bool convertText(const wchar_t* text, int encoding, std::string& out);
    // Bytes of a converted text without its terminator; -1 for null.
    static int convertedLength(const char* converted, int encoding);
    static int findGenre(const wchar_t* name);
    static const wchar_t* genreName(int index);
    static int parseNumber(const wchar_t* text);
    static const char* localeLanguageCode();
    static wchar_t* expandGenreText(const wchar_t* text);
    // The UTF-32 text of a zero-terminated input, or null.
    static wchar_t* decodeText(const void* text, int encoding);
    // True when the zero-terminated bytes are well-formed UTF-8, four-byte
    // sequences included (unlike Auto detection).
    static bool isWellFormedUtf8(const char* text);

private:
    bool storeInto(TagItem& slot, const TagItem& item);

    TagItem* entries = nullptr;
    int itemCount = 0;
    int capacity = 0;
};
