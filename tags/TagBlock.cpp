#include "tags/TagBlock.h"

#include "tags/TagItemList.h"
#include "tags/VorbisComment.h"

#include <vector>

void TagBlock::keepWritableItems(TagItemList* list, int lastField, int skippedField)
{
    std::vector<bool> seen(size_t(lastField + 1), false);
    for (int i = 0; i < list->count();) {
        const TagItem item = list->getItem(i);
        bool keep = item.fieldId >= 0 && item.fieldId <= lastField && item.fieldId != skippedField && item.size > 0
            && !seen[size_t(item.fieldId)];
        if (keep && item.fieldId == TagField::Cover)
            keep = item.valueType == TagValueType::Binary
                && isKnownPictureFormat(static_cast<const uint8_t*>(item.data), item.size);
        else if (keep)
            keep = item.valueType == TagValueType::Text;
        if (!keep) {
            list->removeItem(i);
            continue;
        }
        seen[size_t(item.fieldId)] = true;
        ++i;
    }
}
