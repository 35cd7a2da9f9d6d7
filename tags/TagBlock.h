#pragma once

#include <string>
#include <vector>

#include "tags/TagItem.h"

class TagItemList;
class TagStream;

// One tag format inside a file. The block keeps a pointer to the stream but
// never owns it; it owns its item list.
class TagBlock
{
public:
    virtual ~TagBlock() = default;
    // Discards the items and parses the same stream again; negative on failure.
    virtual int reload() = 0;
    // 0 when the tag was rewritten or removed, 1 when there was nothing to
    // do, negative on failure (the file is then as it was).
    virtual int write() = 0;
    virtual TagItemList* items() = 0;
    // False when a tag is there but could not be read: write then refuses.
    virtual bool understood() const { return true; }

protected:
    // An item as it was read, with the entry that held it in the form the
    // writer stores (empty when the writer has to build it anew).
    struct Original
    {
        int tagKind = -1;
        int field = -1;
        int valueType = -1;
        std::string value;
        std::string raw;
        // The item of its field that takes a new value first (a comment
        // without description).
        bool preferred = false;
    };

    // The filter every writer applies first: keeps the non-empty items of
    // each field from 0 to lastField other than skippedField (a cover only
    // as a picture of a known format, every other field only as text) and
    // removes the rest; onePerField keeps only the first of each field.
    static void keepWritableItems(TagItemList* list, int lastField, int skippedField = -1, bool onePerField = true);

    // keepWritableItems for a list after splitChanges, keeping takes in step.
    static void keepWritableItems(TagItemList* list, std::vector<const Original*>& takes, int lastField,
                                  int skippedField = -1);

    // Records the list's item at index (the last one when -1) as read from raw.
    void noteOriginal(const TagItemList* list, std::string raw, bool preferred = false, int index = -1);
    // Before a write: items the caller left as they were read leave the
    // list and their entries go to unchanged, to be written byte for byte.
    // The list then holds only new values; takes[i] is the original whose
    // attributes item i inherits, or null for a new entry. Within a changed
    // field the preferred (else the first) original takes the new value and
    // the other originals stay, unless the caller left the field fewer
    // items than it had; a field with no items left loses them all.
    void splitChanges(TagItemList* list, std::vector<std::string>& unchanged,
                      std::vector<const Original*>& takes) const;

    struct ListCopy
    {
        std::vector<TagItem> items;
        std::vector<std::string> data;
    };
    static ListCopy copyList(const TagItemList* list);
    static void restoreList(TagItemList* list, const ListCopy& copy);

    // What write does around a format's writeTag: on success the block
    // reads the file back, on failure the list is put back as it was, so
    // the caller's edits are not lost. list is read again after the write.
    template <class WriteTag>
    int writeThenReload(TagItemList* const& list, WriteTag writeTag)
    {
        const ListCopy saved = copyList(list);
        const int r = writeTag();
        if (r == 0)
            reload();
        else if (list)
            restoreList(list, saved);
        return r;
    }

    std::vector<Original> originals;
};
