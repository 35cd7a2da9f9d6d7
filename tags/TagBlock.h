#pragma once

class TagItemList;
class TagStream;

// One tag format inside a file. The block keeps a pointer to the stream but
// never owns it; it owns its item list.
class TagBlock {
public:
    virtual ~TagBlock() = default;
    // Discards the items and parses the same stream again; negative on failure.
    virtual int reload() = 0;
    // 0 when the tag was rewritten or removed, 1 when there was nothing to
    // do, negative on failure (the file is then as it was).
    virtual int write() = 0;
    virtual TagItemList* items() = 0;

protected:
    // The filter every writer applies first, so that the list matches the
    // file afterwards: keeps the first non-empty item of each field from 0
    // to lastField other than skippedField (a cover only as a picture of a
    // known format, every other field only as text) and removes the rest.
    static void keepWritableItems(TagItemList* list, int lastField, int skippedField = -1);
};
