/*
 * Tracks which items of a tag are still as they were read, which are new, and which can be stored
 * at all. During a parse, noteOriginal records an item's value with the bytes it came from. Before
 * a write, splitChanges compares the list with these originals, hands back the bytes of untouched
 * entries and leaves the values to encode in the list; keepWritableItems drops what cannot be
 * stored. copyList and restoreList save the caller's list and put it back, and splitChanges also
 * installs its result through restoreList.
 */
#include "tags/TagBlock.h"

#include "tags/TagItemList.h"
#include "tags/VorbisComment.h"

#include <algorithm>
#include <vector>

namespace {

bool writable(const TagItem& item, int lastField, int skippedField)
{
    if (item.fieldId < 0 || item.fieldId > lastField || item.fieldId == skippedField || item.size <= 0)
        return false;
    if (item.fieldId == TagField::Cover)
        return item.valueType == TagValueType::Binary &&
            isKnownPictureFormat(static_cast<const uint8_t*>(item.data), item.size);
    return item.valueType == TagValueType::Text;
}

} // namespace

void TagBlock::keepWritableItems(TagItemList* list, int lastField, int skippedField, bool onePerField)
{
    std::vector<bool> seen(size_t(lastField + 1), false);
    for (int i = 0; i < list->count();) {
        const TagItem item = list->getItem(i);
        // writable comes first because it limits fieldId to 0 to lastField, which makes the index
        // into seen valid.
        if (!writable(item, lastField, skippedField) || (onePerField && seen[size_t(item.fieldId)])) {
            // i stays where it is, as the next item moves into the freed position.
            list->removeItem(i);
            continue;
        }
        seen[size_t(item.fieldId)] = true;
        ++i;
    }
}

void TagBlock::keepWritableItems(TagItemList* list, std::vector<const Original*>& takes, int lastField,
                                 int skippedField)
{
    for (int i = 0; i < list->count();) {
        if (!writable(list->getItem(i), lastField, skippedField)) {
            list->removeItem(i);
            // Erasing the same index keeps the pairs together: when B leaves the items A, B, C,
            // takes goes from a, b, c to a, c.
            if (size_t(i) < takes.size())
                takes.erase(takes.begin() + i);
            continue;
        }
        ++i;
    }
}

namespace {

// Returns a copy, so the value outlives a later clearing of the list.
std::string bytesOf(const TagItem& item)
{
    if (!item.data || item.size <= 0)
        return std::string();
    return std::string(static_cast<const char*>(item.data), size_t(item.size));
}

} // namespace

void TagBlock::noteOriginal(const TagItemList* list, std::string raw, bool preferred, int index)
{
    if (!list || list->count() == 0)
        return;
    // An index outside the list, such as the default -1, selects the last item.
    if (index < 0 || index >= list->count())
        index = list->count() - 1;
    const TagItem item = list->getItem(index);
    Original o;
    o.tagKind = item.tagKind;
    o.field = item.fieldId;
    o.valueType = item.valueType;
    o.value = bytesOf(item);
    o.raw = std::move(raw);
    o.preferred = preferred;
    originals.push_back(std::move(o));
}

// With a field read as A, B, C and now holding A, X, C, the entries of A and C go to unchanged,
// the list is left with X, and takes[0] points to the original of B.
void TagBlock::splitChanges(TagItemList* list, std::vector<std::string>& unchanged,
                            std::vector<const Original*>& takes) const
{
    takes.clear();
    const size_t n = originals.size();
    std::vector<bool> matched(n, false);
    // Pair each item with an unused original of the same field and value.
    std::vector<bool> fresh(size_t(list->count()), true);
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        const std::string value = bytesOf(item);
        for (size_t k = 0; k < n; ++k) {
            const Original& o = originals[k];
            // An original can be matched once, so of two equal items facing one original the
            // second counts as fresh.
            if (!matched[k] && o.field == item.fieldId && o.valueType == item.valueType && o.value == value) {
                matched[k] = true;
                fresh[size_t(i)] = false;
                break;
            }
        }
    }
    // The fields that hold new values.
    std::vector<int> changedFields;
    for (int i = 0; i < list->count(); ++i) {
        const int f = list->getItem(i).fieldId;
        if (fresh[size_t(i)] && std::find(changedFields.begin(), changedFields.end(), f) == changedFields.end())
            changedFields.push_back(f);
    }
    // Each changed field's new values once, in the caller's order; the
    // preferred unmatched original (else the first) takes the first one.
    std::vector<bool> taken(n, false);
    ListCopy rest;
    std::vector<const Original*> restTakes;
    std::vector<std::string> seenValues;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        if (!fresh[size_t(i)])
            continue;
        const std::string value = bytesOf(item);
        // The field number is part of the key, so the same text in two fields counts as two
        // values.
        const std::string key = std::to_string(item.fieldId) + ':' + value;
        if (std::find(seenValues.begin(), seenValues.end(), key) != seenValues.end())
            continue;
        seenValues.push_back(key);
        const Original* owner = nullptr;
        // The first pass accepts only preferred originals, the second any that is still free. If
        // none is left, owner stays null and the item becomes a new entry.
        for (int pass = 0; pass < 2 && !owner; ++pass) {
            for (size_t k = 0; k < n && !owner; ++k) {
                const Original& o = originals[k];
                if (!matched[k] && !taken[k] && o.field == item.fieldId && (pass == 1 || o.preferred)) {
                    taken[k] = true;
                    owner = &o;
                }
            }
        }
        rest.items.push_back(item);
        rest.data.push_back(value);
        restTakes.push_back(owner);
    }
    // A field the caller shortened lost what is left over; one whose items
    // were all given the new value (as replaceField does) keeps the others.
    auto shortened = [&](int field) {
        // Counts the caller's list, so it must run before restoreList replaces the content. For a
        // field read as A, B, C, the items X, X, X give 3 against 3, and B and C stay; a single X
        // gives 1 against 3, and they go.
        int now = 0, before = 0;
        for (int i = 0; i < list->count(); ++i)
            now += list->getItem(i).fieldId == field;
        for (const Original& o : originals)
            before += o.field == field;
        return now < before;
    };
    unchanged.clear();
    for (size_t k = 0; k < n; ++k) {
        const Original& o = originals[k];
        const bool fieldChanged = std::find(changedFields.begin(), changedFields.end(), o.field) != changedFields.end();
        // An original kept as it was: matched, or left over in a field that
        // got a new value elsewhere.
        const bool keep = matched[k] || (fieldChanged && !taken[k] && !shortened(o.field));
        if (!keep)
            continue;
        if (!o.raw.empty()) {
            unchanged.push_back(o.raw);
            continue;
        }
        // No stored form: written anew from its value.
        TagItem item;
        item.tagKind = o.tagKind;
        item.fieldId = o.field;
        item.valueType = o.valueType;
        // Goes behind the new values and takes itself as owner, so the writer can still use the
        // attributes of the old entry.
        rest.items.push_back(item);
        rest.data.push_back(o.value);
        restTakes.push_back(&o);
    }
    // rest holds its own copies of the values, so it stays intact while the list is cleared.
    restoreList(list, rest);
    // These pointers lead into originals and end with its next change, so a writer must be done
    // with them before the block is parsed again.
    takes = restTakes;
}

TagBlock::ListCopy TagBlock::copyList(const TagItemList* list)
{
    ListCopy copy;
    // A null list gives an empty copy.
    for (int i = 0; list && i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        copy.items.push_back(item);
        copy.data.push_back(bytesOf(item));
    }
    return copy;
}

void TagBlock::restoreList(TagItemList* list, const ListCopy& copy)
{
    list->clear();
    for (size_t i = 0; i < copy.items.size(); ++i) {
        TagItem item = copy.items[i];
        // The pointer saved in the item refers to the list's earlier storage, so data and size are
        // set from the copied bytes before the item is added.
        item.data = copy.data[i].data();
        item.size = int(copy.data[i].size());
        list->addItem(item);
    }
}
